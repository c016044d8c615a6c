#pragma once

#include "framework/VNCore.h"

namespace AsyncTools {

/// `co_await` goes on at once when the check holds, and else at the first of the periodic checks that does.
class ConditionalAwaiter : public Wait {
public:
    using IsDoneCheck = std::function<bool()>;

    /// The delay is in real milliseconds.
    explicit ConditionalAwaiter(IsDoneCheck isDoneCheck, int doneCheckDelay = 100);
};

} // namespace AsyncTools

namespace VNCore::YieldInstructionExtension {

/// Polls something like a WaitForSignal, which must outlast the wait, every 100 ms.
template <class Instruction>
AsyncTools::ConditionalAwaiter GetAwaiter(const Instruction& instruction)
{
    return AsyncTools::ConditionalAwaiter([&instruction] { return !instruction.KeepWaiting(); });
}

} // namespace VNCore::YieldInstructionExtension
