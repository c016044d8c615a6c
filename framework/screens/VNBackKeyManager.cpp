/*
 * Keeps the handlers as a stack in one shared instance, which the static methods change and Update
 * reads. On a press, TakeAction first settles the stack and hands back a copy of the action, and
 * only then does Update call it, so a handler may itself register or remove handlers.
 */
#include "framework/screens/VNBackKeyManager.h"

#include "engine/device/Input.h"

namespace VNCore {

static void WarnOfEmptyStack()
{
    VNDebug::LogWarning("VNBackKeyManager: No registered actions");
}

void VNBackKeyManager::RegisterBackKeyEvent(Action newBackAction, bool shouldPopAutomatically)
{
    Instance()->contextStack.push_back({std::move(newBackAction), shouldPopAutomatically});
}

void VNBackKeyManager::RegisterRecurringBackKeyEvent(Action newBackAction)
{
    RegisterBackKeyEvent(std::move(newBackAction), false);
}

void VNBackKeyManager::DeRegisterBackKeyEvent()
{
    // Screens deregister as they are destroyed, which at the end of a run must not create a manager.
    if (Exists() && !Instance()->contextStack.empty())
        Instance()->contextStack.pop_back();
    else
        WarnOfEmptyStack();
}

void VNBackKeyManager::SetDefaultAction(Action newDefaultAction, bool useDefaultAction)
{
    Instance()->defaultBackKeyAction = std::move(newDefaultAction);
    EnableDefaultAction(useDefaultAction);
}

void VNBackKeyManager::EnableDefaultAction(bool value)
{
    Instance()->usesDefaultAction = value;
}

void VNBackKeyManager::EnableHandleBackKey(bool value)
{
    Instance()->isHandlingBackKey = value;
}

void VNBackKeyManager::Update()
{
    if (!isHandlingBackKey || !Input::KeyWentDown(Input::BackKey))
        return;

    if (const Action action = TakeAction())
        action();
    else
        VNDebug::LogWarning("VNBackKeyManager: no defaultBackKeyAction registered");
}

VNBackKeyManager::Action VNBackKeyManager::TakeAction()
{
    if (contextStack.empty()) {
        WarnOfEmptyStack();
    } else {
        // A copy, because pop_back destroys the entry while its action is still needed.
        const VNBackKeyAction top = contextStack.back();
        if (top.shouldPopAutomatically)
            contextStack.pop_back();
        // An entry without an action falls through to the default, yet one that pops automatically
        // has still used up its turn.
        if (top.action)
            return top.action;
    }
    // Null becomes an empty Action, which Update tests for before it calls.
    return usesDefaultAction ? defaultBackKeyAction : nullptr;
}

} // namespace VNCore
