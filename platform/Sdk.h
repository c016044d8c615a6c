#pragma once

#include "engine/Engine.h"
#include "engine/core/RunState.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

/// The contracts of outside SDKs, and the stand-ins that answer them on this computer.
namespace Platform {

using namespace Engine;

template <class Contract>
struct SdkSlot {
    std::shared_ptr<Contract> implementation;
};

/// Puts an implementation behind a contract for this run, in place of any earlier one.
template <class Contract>
void Install(std::type_identity_t<std::shared_ptr<Contract>> implementation)
{
    RunState<SdkSlot<Contract>>().implementation = std::move(implementation);
}

template <class Contract>
bool IsInstalled()
{
    return RunState<SdkSlot<Contract>>().implementation != nullptr;
}

/// What stands behind a contract. Throws when nothing was installed.
template <class Contract>
Contract& Sdk()
{
    if (!IsInstalled<Contract>())
        throw std::logic_error(std::string("No SDK is installed for ") + typeid(Contract).name());
    return *RunState<SdkSlot<Contract>>().implementation;
}

} // namespace Platform
