#pragma once

#include "framework/instances/VNSingleton.h"

#include <functional>

namespace VNCore {

/// Gives the back key to the handler that was registered last, or else to a default action.
class VNBackKeyManager : public Engine::Behaviour, public VNSingleton<VNBackKeyManager> {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    /// One that pops automatically answers a single press.
    static void RegisterBackKeyEvent(Action newBackAction, bool shouldPopAutomatically);
    static void RegisterRecurringBackKeyEvent(Action newBackAction);
    /// Removes the latest handler, whoever registered it.
    static void DeRegisterBackKeyEvent();

    static void SetDefaultAction(Action newDefaultAction, bool useDefaultAction);
    static void EnableDefaultAction(bool value);
    static void EnableHandleBackKey(bool value);

private:
    struct VNBackKeyAction {
        Action action;
        bool shouldPopAutomatically;
    };

    void Awake() override { BecomeInstance(); }
    void Update() override;
    Action TakeAction();

    std::vector<VNBackKeyAction> contextStack;
    Action defaultBackKeyAction;
    bool usesDefaultAction = true;
    bool isHandlingBackKey = true;
};

} // namespace VNCore
