/*
 * Keeps a list of subscriptions for each signal type and walks it on delivery. Removing a listener
 * only expires its entry, and Compact erases such entries once no delivery is walking the list.
 */
#include "framework/signals/SignalDispatcher.h"

#include <algorithm>

namespace GameSignals {

SignalDispatcher::Subscription* SignalDispatcher::Channel::Find(const HandlerId& id)
{
    // Expired entries do not count, so a listener removed during a delivery can subscribe again
    // before its old entry is erased.
    const auto found = std::ranges::find_if(
        subscriptions, [&](const Subscription& entry) { return entry.id == id && !entry.lifetime.expired(); });
    return found == subscriptions.end() ? nullptr : &*found;
}

void SignalDispatcher::Channel::Compact()
{
    if (dispatchDepth == 0)
        std::erase_if(subscriptions, [](const Subscription& entry) { return entry.lifetime.expired(); });
}

void SignalDispatcher::Add(std::type_index type, Subscription subscription)
{
    Channel& channel = channels[type];
    channel.Compact();
    if (!channel.Find(subscription.id))
        channel.subscriptions.push_back(std::move(subscription));
}

void SignalDispatcher::Remove(std::type_index type, const HandlerId& id)
{
    if (Subscription* subscription = channels[type].Find(id))
        subscription->lifetime.reset();
}

void SignalDispatcher::Deliver(std::type_index type, const Signal* signal)
{
    Channel& channel = channels[type];
    ++channel.dispatchDepth;
    // Walks by index and reads the size anew each time, because a listener added during a call can
    // reallocate the list.
    for (std::size_t i = 0; i < channel.subscriptions.size(); ++i) {
        // A copy, because the listener may make the list grow.
        const Subscription subscription = channel.subscriptions[i];
        if (!subscription.lifetime.expired())
            RunLogged([&] { subscription.call(signal); });
    }
    // Deliveries of one type can nest, and only the outermost brings the depth back to 0 and lets
    // Compact erase.
    --channel.dispatchDepth;
    channel.Compact();
}

void SignalDispatcher::Clear()
{
    for (auto& [type, channel] : channels) {
        // Expiring the entries first also silences those that a delivery in progress has yet to
        // reach.
        for (Subscription& subscription : channel.subscriptions)
            subscription.lifetime.reset();
        channel.Compact();
    }
}

} // namespace GameSignals
