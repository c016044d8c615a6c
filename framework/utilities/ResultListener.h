/*
 * Lets an operation report success with a value, or failure with a code and a message, through one
 * interface. The adapter forwards each outcome to a callback of its own.
 */
#pragma once

#include "framework/utilities/Extensions.h"

#include <functional>

namespace VNCore {

/// Hears how an operation ended.
template <class T>
class IVNResultListener {
public:
    virtual ~IVNResultListener() = default;

    virtual void OnSuccess(T result) = 0;
    virtual void OnFail(VNStatusCode result, const std::string& errorMessage) = 0;
};

/// A result listener made of two callbacks.
template <class T>
class ActionResultListener final : public IVNResultListener<T> {
public:
    // Both callbacks are required. An empty one throws ArgumentNullException here, where the
    // listener is made, and not later when the operation ends.
    ActionResultListener(std::function<void(T)> onSuccess, std::function<void(VNStatusCode, const std::string&)> onFail)
        : successCallback(Extensions::ThrowIfNull(std::move(onSuccess), "successCallback")),
          errorCallback(Extensions::ThrowIfNull(std::move(onFail), "errorCallback"))
    {
    }

    void OnSuccess(T result) override { successCallback(std::move(result)); }
    // The message is passed by reference, so a callback that needs it later must copy it.
    void OnFail(VNStatusCode result, const std::string& errorMessage) override { errorCallback(result, errorMessage); }

private:
    std::function<void(T)> successCallback;
    std::function<void(VNStatusCode, const std::string&)> errorCallback;
};

} // namespace VNCore
