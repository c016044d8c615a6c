#pragma once

#include "engine/core/Owner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Tells handlers apart by object and member function.
class HandlerId {
public:
    HandlerId() = default;
    explicit HandlerId(const Owner* object) : owner(object) {}

    template <class Method>
    HandlerId(const Owner* object, Method member)
        : owner(object), method(reinterpret_cast<const char*>(&member), sizeof member)
    {
    }

    bool BelongsTo(const Owner* object) const { return owner == object; }
    bool operator==(const HandlerId&) const = default;

private:
    const Owner* owner = nullptr;
    std::string method;
};

/// A list of handlers, called in the order of subscription and as the list stood when raising began.
/// A handler may leave out all the arguments, and may be a coroutine. It is dropped when its owner is gone.
template <class... Args>
class Event {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method)
    {
        Append({HandlerId(owner, method), owner->GetLifetime(), Adapt(std::bind_front(method, owner))});
    }

    template <class F>
    void Add(const Owner* owner, F handler)
    {
        Append({HandlerId(owner), owner->GetLifetime(), Adapt(std::move(handler))});
    }

    /// Subscribes for as long as the event exists, so the handler must not refer to anything that ends sooner.
    template <class F>
    void Add(F handler)
    {
        Append({HandlerId(), std::nullopt, Adapt(std::move(handler))});
    }

    /// Removes the latest subscription of this member function.
    template <class Method>
    void Remove(const Owner* owner, Method method)
    {
        const auto found =
            std::ranges::find(handlers.rbegin(), handlers.rend(), HandlerId(owner, method), &Handler::id);
        if (found != handlers.rend())
            handlers.erase(std::next(found).base());
    }

    /// Removes every handler of this owner.
    void Remove(const Owner* owner)
    {
        std::erase_if(handlers, [owner](const Handler& handler) { return handler.id.BelongsTo(owner); });
    }

    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return std::ranges::all_of(handlers, &Handler::IsOrphaned); }

    /// An exception from a handler skips the remaining ones and reaches the caller.
    void Raise(Args... args) const
    {
        for (const Handler& handler : std::vector(handlers)) {
            if (!handler.IsOrphaned())
                (*handler.call)(args...);
        }
    }

private:
    using Function = std::function<void(Args...)>;

    struct Handler {
        HandlerId id;
        std::optional<Lifetime> lifetime;
        std::shared_ptr<Function> call;

        bool IsOrphaned() const { return lifetime && lifetime->expired(); }
    };

    template <class F>
    static std::shared_ptr<Function> Adapt(F handler)
    {
        if constexpr (std::is_invocable_v<F&, Args...>)
            return std::make_shared<Function>(std::move(handler));
        else
            return std::make_shared<Function>([handler = std::move(handler)](Args...) mutable { handler(); });
    }

    void Append(Handler handler)
    {
        // Handlers of owners that are gone are swept whenever the list has grown to twice what the last sweep left, so
        // that subscribing costs the same however many handlers an event holds.
        if (handlers.size() >= sweepAt) {
            std::erase_if(handlers, std::mem_fn(&Handler::IsOrphaned));
            sweepAt = 2 * handlers.size();
        }
        handlers.push_back(std::move(handler));
    }

    std::vector<Handler> handlers;
    std::size_t sweepAt = 0;
};

} // namespace Engine
