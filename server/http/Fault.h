#pragma once

#include "server/Options.h"

#include <limits>
#include <string>

namespace Server {

/// Misbehaviour that a test asks of the next requests whose path contains a text.
struct Fault {
    enum class Kind {
        /// Answers with `status` and `body` instead of doing the work.
        Error,
        /// Does the work at once and answers after `delay`.
        Delay,
        /// Neither does the work nor answers.
        Silence,
        /// Answers 200 with something that is not JSON, instead of doing the work.
        Garbage,
        /// Does the work, sends half of the answer and then nothing.
        Stall,
    };

    static constexpr int Always = std::numeric_limits<int>::max();

    std::string path;
    Kind kind = Kind::Error;
    int count = 1;
    int status = 500;
    /// Empty gives the usual error body.
    std::string body;
    Duration delay{};
    /// Empty matches every method.
    std::string method;
};

} // namespace Server
