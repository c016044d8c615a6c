/*
 * Plays the part of an ad network's stock: slots are loaded, emptied by a show and refilled, as
 * the settings direct.
 */
#include "platform/ads/standin/SampleAds.h"

#include "engine/device/Settings.h"
#include "platform/ads/standin/SampleAdScreen.h"

namespace Platform {
namespace {

// Shared by all slots of a run, so that one event can empty them together.
struct AllSlots {
    Event<> dropped;
};

// The network's own value wins over the general one, and that over the fallback. With
// sampleAds.fill false and sampleAds.networks.AdMob.fill true, only AdMob finds ads.
template <class T>
T Scripted(std::string_view network, std::string_view key, T fallback)
{
    const T forAll = Settings::Get(fmt::format("sampleAds.{}", key), fallback);
    return Settings::Get(fmt::format("sampleAds.networks.{}.{}", network, key), forAll);
}

} // namespace

SampleAdSlot::SampleAdSlot(std::string network) : networkName(std::move(network))
{
    RunState<AllSlots>().dropped.Add(this, &SampleAdSlot::Clear);
}

Task<> SampleAdSlot::Load(std::function<void(bool)> done)
{
    co_await RealSeconds(Scripted(networkName, "latency", 0.0));
    // An ad already held stays, and the load succeeds even if `fill` is now false.
    hasAd = hasAd || Scripted(networkName, "fill", true);
    done(hasAd);
}

void SampleAdSlot::KeepStocked(std::function<void()> filled)
{
    if (!restocking)
        restocking = Restock(std::move(filled));
}

Task<> SampleAdSlot::Restock(std::function<void()> filled)
{
    while (true) {
        // Wakes after a show and after dropped ads alike.
        co_await Until([this] { return !hasAd; });
        co_await Load([](bool) {});
        if (hasAd)
            filled();
    }
}

Task<> SampleAdSlot::Show(SampleAdViewer viewer)
{
    // Taken before the first wait, so the ad counts as used even if the show then fails.
    const bool hadAd = std::exchange(hasAd, false);
    co_await NextFrame();

    const auto script = Scripted<std::string>(networkName, "show", "play");
    if (!hadAd || script == "error") {
        viewer.ended(AdEnding::Failed);
        co_return;
    }

    viewer.opened();
    bool isCompleted = script == "reward";
    if (script == "reward" || script == "skip")
        co_await NextFrame();
    else
        isCompleted =
            co_await SampleAdScreen::Open(networkName, Scripted(networkName, "seconds", 5.0f), viewer.clicked);
    viewer.ended(isCompleted ? AdEnding::Completed : AdEnding::Skipped);
}

SampleAdSlot& SampleAdNetwork::operator[](const std::string& placement)
{
    // Unknown placements get an empty slot. A map never moves its entries, so the slot's address
    // stays valid for its callbacks.
    return slots.try_emplace(placement, networkName).first->second;
}

void SampleAdNetwork::Note(std::string_view call) const
{
    Log::Info("[Sample ads] {}: {}", networkName, call);
}

void DropSampleAds()
{
    RunState<AllSlots>().dropped.Raise();
}

} // namespace Platform
