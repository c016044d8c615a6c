/*
 * Lets a test play the part of two ad networks under the real mediation. Mediate builds a
 * configuration for one ad type, wraps "a" and "b" in initializers and starts the mediation with
 * them. From then on the test raises availability, reward and close events itself and settles the
 * promises that PrepareAd and ShowAd left behind.
 */
#pragma once

#include "ads/mediation/tests/AdsFixture.h"

namespace VNCore {

/// A full-screen network that does only what its test tells it to.
struct FakeNetwork : IRewardedNetwork, IInterstitialNetwork {
    explicit FakeNetwork(NetworkId name) : id(std::move(name)) {}

    NetworkId NetworkInstanceId() const override { return id; }
    AdLocations GetAffectedLocations(const AdLocation&) const override { return {}; }

    Task<> PrepareAd(const AdLocation& location) override
    {
        askedAt.push_back(location.Name());
        // The member shares its state with the returned task, so a test can settle the load later.
        // Another call replaces it, and then only the newest load can be settled.
        return loading = Promise<>();
    }

    Task<> ShowAd(const AdLocation& location) override
    {
        ++shows;
        // The ad is used up before the outcome is known, so a show that throws leaves none
        // available either.
        Lose(location);
        if (throwsOnShow)
            throw std::runtime_error("broken");
        return showing = Promise<>();
    }

    void Offer(const AdLocation& location = AdLocation::Default()) { AdAvailabilityChanged.Raise({location, true}); }
    void Lose(const AdLocation& location = AdLocation::Default()) { AdAvailabilityChanged.Raise({location, false}); }
    void FailLoad() { loading.Reject(std::runtime_error("no fill")); }

    // The reward must come before the close, which ends the show and its handlers. Both events
    // name the default location, whichever one is showing.
    void Close(bool rewarded = true)
    {
        if (rewarded)
            AdRewarded.Raise({AdLocation::Default()});
        AdClosed.Raise({AdLocation::Default()});
        showing.Resolve();
    }

    NetworkId id;
    std::vector<std::string> askedAt;
    int shows = 0;
    bool throwsOnShow = false;
    Promise<> loading;
    Promise<> showing;
};

/// Hands out wrappers that exist already.
struct FakeInitializer : INetworkInitializer {
    FakeInitializer(std::string name, NetworkWrappers given) : id(std::move(name)), wrappers(std::move(given)) {}

    std::string NetworkId() const override { return id; }
    NetworkWrappers Initialize(const NetworkSetup&) override { return wrappers; }

    std::string id;
    NetworkWrappers wrappers;
};

/// The mediation of one ad type over the networks "a" and "b", asked in that order.
class MediationTest : public AdsFixture<> {
protected:
    /// The arguments are the JSON of the type's members under "types" and "configs".
    static std::string Config(AdType type, const std::string& locations, const std::string& settings = "{}")
    {
        const std::string name = AdTypeConverter::AdTypeToString(type);
        // Doubled braces become single ones in the result. An interstitial type is keyed by its
        // own name under "configs" but by "interstitials" under "types".
        return fmt::format(R"({{"configs": {{"{0}": {1}}}, "types": {{"{2}": {3}}},
                               "networks": [{{"name": "a", "type": ["{0}"]}}, {{"name": "b", "type": ["{0}"]}}]}})",
                           name, settings, type == AdType::Interstitial ? "interstitials" : name, locations);
    }

    void Mediate(AdType type, const std::string& locations = "{}", const std::string& settings = "{}")
    {
        const auto initializer = [](const std::shared_ptr<FakeNetwork>& network) {
            return std::make_shared<FakeInitializer>(
                network->id.Id(), NetworkWrappers{.RewardedWrappers = {network}, .InterstitialWrappers = {network}});
        };
        // Reads both members at this moment, so a test that swaps a network must do so earlier.
        StartAds(Config(type, locations, settings), {initializer(a), initializer(b)});
    }

    std::shared_ptr<FakeNetwork> a = std::make_shared<FakeNetwork>("a");
    std::shared_ptr<FakeNetwork> b = std::make_shared<FakeNetwork>("b");
};

} // namespace VNCore
