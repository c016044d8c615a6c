#pragma once

#include "framework/VNCore.h"

#include <concepts>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace GameSignals {

/// Base of everything that travels on the dispatcher. Signals are plain records: `Dispatch(OnBid{.value = 5})`.
struct Signal {};

/// What a sender needs of the bus.
class ISignalDispatcher {
public:
    virtual ~ISignalDispatcher() = default;

    /// Delivers the signal to the listeners of exactly its type.
    template <std::derived_from<Signal> T>
    void Dispatch(const T& signal)
    {
        Dispatch(typeid(T), signal);
    }

    /// Signals are plain records, so their type travels beside them.
    virtual void Dispatch(std::type_index type, const Signal& signal) = 0;
};

/// A synchronous bus that delivers signals by their exact type, in the order of subscription.
///
/// A listener is a member function of an Owner and ends with it. It takes `const T&` or nothing; one that takes
/// `const T*` also hears, as null, the dispatches that carry no object. A coroutine takes T by value.
class SignalDispatcher final : public ISignalDispatcher {
public:
    using ISignalDispatcher::Dispatch;

    /// A listener that already hears T stays subscribed once.
    template <std::derived_from<Signal> T, class Listener, class Method>
    void AddListener(Listener* listener, Method method)
    {
        Add(typeid(T), {HandlerId(listener, method), listener->GetLifetime(), [listener, method](const Signal* signal) {
                            const T* typed = static_cast<const T*>(signal);
                            if constexpr (std::is_invocable_v<Method, Listener*>)
                                (listener->*method)();
                            else if constexpr (std::is_invocable_v<Method, Listener*, const T*>)
                                (listener->*method)(typed);
                            else
                                (listener->*method)(typed ? *typed : throw std::logic_error("The signal has no data"));
                        }});
    }

    template <std::derived_from<Signal> T, class Method>
    void RemoveListener(const Owner* listener, Method method)
    {
        Remove(typeid(T), HandlerId(listener, method));
    }

    /// A listener added meanwhile is called too, and one that throws is logged and stops no other.
    void Dispatch(std::type_index type, const Signal& signal) override { Deliver(type, &signal); }

    template <std::derived_from<Signal> T>
    void Dispatch()
    {
        Deliver(typeid(T), nullptr);
    }

    void Clear();

private:
    struct Subscription {
        HandlerId id;
        /// Reset on removal, since the list must keep its length while it is being walked.
        Lifetime lifetime;
        std::function<void(const Signal*)> call;
    };

    struct Channel {
        std::vector<Subscription> subscriptions;
        int dispatchDepth = 0;

        Subscription* Find(const HandlerId& id);
        void Compact();
    };

    void Add(std::type_index type, Subscription subscription);
    void Remove(std::type_index type, const HandlerId& id);
    void Deliver(std::type_index type, const Signal* signal);

    std::map<std::type_index, Channel> channels;
};

} // namespace GameSignals
