#pragma once

#include "framework/VNCore.h"
#include "framework/logging/StackTraceSanitizer.h"
#include "framework/logging/VNDebug.h"
#include "framework/utilities/Errors.h"
#include "framework/utilities/VNException.h"

#include <algorithm>
#include <filesystem>
#include <random>

/// The helpers that every module uses: logging on behalf of an object, guards, paths and promises.
namespace VNCore::Extensions {

/// Takes anything that tests false when absent, and hands it back: `auth(ThrowIfNull(std::move(auth), "auth"))`.
template <class T>
T ThrowIfNull(T argument, const std::string& argumentName)
{
    if (!argument)
        throw ArgumentNullException(argumentName);
    return argument;
}

void ThrowIfNullOrEmpty(std::string_view argument, const std::string& argumentName);

/// The object on whose behalf a line is logged; pass `this`. The name of its class becomes the record's source.
struct LogSource {
    template <class T>
    LogSource(const T* object)
    {
        ThrowIfNull(object, "logSource");
        name = ShortTypeName(typeid(*object));
    }

    std::string name;
};

/// Fills "{0}" placeholders; a message without parameters is never used as a format.
template <class... Params>
std::string GetFormattedMessage(std::string_view message, const Params&... params)
{
    return sizeof...(params) > 0 ? FormatInvariant(message, params...) : std::string(message);
}

/// "Error: CODE. message", and only a blank before the message when the code is UNDEFINED.
std::string WithErrorCode(VNStatusCode errorCode, std::string_view message);

template <class... Params>
void Log(const LogSource& source, std::string_view message, SourceTypes srcType, const Params&... params)
{
    VNDebug::Log(GetFormattedMessage(message, params...), source.name, srcType);
}

template <class... Params>
void Log(const LogSource& source, std::string_view message, const Params&... params)
{
    VNDebug::Log(GetFormattedMessage(message, params...), source.name);
}

void LogColor(const LogSource& source, std::string_view message, std::string_view hexColor,
              SourceTypes srcType = SourceTypes::Undefined);

template <class... Params>
void LogInfo(const LogSource& source, std::string_view message, SourceTypes srcType = SourceTypes::Undefined,
             const Params&... params)
{
    VNDebug::LogInfo(GetFormattedMessage(message, params...), source.name, srcType);
}

template <class... Params>
void LogWarning(const LogSource& source, std::string_view message, SourceTypes srcType, const Params&... params)
{
    VNDebug::LogWarning(GetFormattedMessage(message, params...), source.name, srcType);
}

template <class... Params>
void LogWarning(const LogSource& source, std::string_view message, const Params&... params)
{
    VNDebug::LogWarning(GetFormattedMessage(message, params...), source.name);
}

// A crash report starts at the caller of the error levels' calls (see LoggingCall).
template <class... Params>
[[gnu::noinline]] void LogError(const LogSource& source, std::string_view message, const Params&... params)
{
    const LoggingCall call(__builtin_return_address(0));
    VNDebug::LogError(GetFormattedMessage(message, params...), source.name);
}

template <class... Params>
[[gnu::noinline]] void LogError(const LogSource& source, std::string_view message, VNStatusCode errorCode,
                                const Params&... params)
{
    const LoggingCall call(__builtin_return_address(0));
    VNDebug::LogError(FormatInvariant("Error: {0}. {1}", errorCode, GetFormattedMessage(message, params...)),
                      source.name);
}

template <class... Params>
[[gnu::noinline]] void LogError(const LogSource& source, std::string_view message, VNStatusCode errorCode,
                                SourceTypes srcType, const Params&... params)
{
    const LoggingCall call(__builtin_return_address(0));
    VNDebug::LogError(WithErrorCode(errorCode, GetFormattedMessage(message, params...)), source.name, srcType);
}

template <class... Params>
[[gnu::noinline]] void LogCritical(const LogSource& source, std::string_view message,
                                   VNStatusCode errorCode = VNStatusCode::UNDEFINED,
                                   SourceTypes srcType = SourceTypes::Undefined, const Params&... params)
{
    const LoggingCall call(__builtin_return_address(0));
    VNDebug::LogCritical(WithErrorCode(errorCode, GetFormattedMessage(message, params...)), source.name, srcType);
}

bool EqualsOrdinal(std::string_view first, std::string_view second);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);

/// The value under a key, which is created when there is none.
template <class Map, class Create>
typename Map::mapped_type& Ensure(Map& dictionary, const typename Map::key_type& desiredKey, Create createFunction)
{
    auto entry = dictionary.find(desiredKey);
    if (entry == dictionary.end())
        entry = dictionary.emplace(desiredKey, createFunction()).first;
    return entry->second;
}

/// Draws from a generator of its own, so it leaves the shared sequence alone.
template <std::ranges::random_access_range List>
void Shuffle(List& list)
{
    std::ranges::shuffle(list, std::mt19937_64(Time::UtcNow().time_since_epoch().count()));
}

std::string RemoveInvalidFileNameCharacters(std::string fileName);
/// Compares whole components of the normalised paths; a folder is not under itself.
bool IsUnderDirectory(const std::filesystem::path& filePath, const std::filesystem::path& directoryPath);
std::filesystem::path MakeRelativeTo(const std::filesystem::path& originalFilePath,
                                     const std::filesystem::path& parentDirectory);
std::filesystem::path EnsureAbsolute(const std::filesystem::path& relativeFilePath,
                                     const std::filesystem::path& defaultParentDirectory);

/// Rejects with a VNException of the code ERROR_OPERATION.
template <class T>
void Reject(const Promise<T>& promise, const std::string& errorMessage)
{
    if (promise)
        promise.Reject(VNException(errorMessage, VNStatusCode::ERROR_OPERATION));
}

/// Rejects the promise unless the task has succeeded, and tells whether it did.
template <class T, class U>
bool TryRejectPromise(const Task<T>& task, const std::string& taskDescription, const Promise<U>& equivalentPromise)
{
    if (task.Succeeded())
        return false;

    const std::string prefix = taskDescription.empty() ? "The task" : "The task [" + taskDescription + "]";
    if (task.Failed())
        task.Catch([&](const std::exception&) { equivalentPromise.Reject(std::current_exception()); });
    else if (task.IsDone())
        equivalentPromise.Reject(VNException(prefix + " has been cancelled", VNStatusCode::OPERATION_CANCELLED));
    else
        Reject(equivalentPromise, prefix + " failed with an inconsistent state");
    return true;
}

/// A promise that settles as the task does, and is rejected when the task is cancelled.
template <class T>
Promise<T> ToPromise(const Task<T>& task, std::string taskDescription = {})
{
    const Promise<T> promise;
    task.WhenEnded([promise, description = std::move(taskDescription)](const Task<T>& ended) {
        if (TryRejectPromise(ended, description, promise))
            return;
        VNDebug::Log("Task completed. Converting to promise.");
        if constexpr (std::is_void_v<T>)
            promise.Resolve();
        else
            promise.Resolve(ended.Result());
    });
    return promise;
}

} // namespace VNCore::Extensions
