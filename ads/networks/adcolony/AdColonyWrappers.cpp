#include "ads/networks/adcolony/AdColonyWrappers.h"

namespace VNCore::Ads::Networks::AdColonyNetwork {

using Platform::AdColonySdk;

void CommonAdColonyWrapper::Enable()
{
    if (std::exchange(enabled, true))
        return;

    auto& sdk = Platform::Sdk<AdColonySdk>();
    sdk.RequestSucceeded.Add(this, &CommonAdColonyWrapper::OnRequestSucceeded);
    sdk.RequestFailed.Add(this, &CommonAdColonyWrapper::OnRequestFailed);
    sdk.Expiring.Add(this, &CommonAdColonyWrapper::OnExpiring);
    sdk.RewardGranted.Add(this, &CommonAdColonyWrapper::OnRewardGranted);
    sdk.LeftApplication.Add(this, [this](const Ad& ad) {
        if (ad == preparedAd || ad == showingAd)
            Log("OnLeftApplication {0}", SourceTypes::Ads, zoneId);
    });
    ListenToShows(sdk);
    Log("Enabled: {0}", SourceTypes::Ads, enabled);
}

void CommonAdColonyWrapper::ListenToShows(AdColonySdk& sdk)
{
    const auto whileShowing = [this](Event<const Ad&>& event, auto handler) {
        event.Add(this, [this, handler](const Ad& ad) {
            if (ad == showingAd)
                handler();
        });
    };
    whileShowing(sdk.Opened, [this] {
        Log("OnOpened zoneId: {0} location: {1}", zoneId, showingLocation);
        AdOpened.Raise();
        AdStarted.Raise();
    });
    whileShowing(sdk.Closed, [this] {
        Log("OnClosed zoneId: {0} location: {1}", zoneId, showingLocation);
        const AdEventArgs shown{*showingLocation};
        AdEnded.Raise(shown);
        AdClosed.Raise(shown);
        showingAdPromise.Resolve();
    });
    whileShowing(sdk.Clicked, [this] {
        Log("OnClicked zoneId: {0} location: {1}", zoneId, showingLocation);
        AdClicked.Raise();
    });
    whileShowing(sdk.AudioStarted, [this] { Log("OnAudioStarted {0}", SourceTypes::Ads, zoneId); });
    whileShowing(sdk.AudioStopped, [this] { Log("OnAudioStopped {0}", SourceTypes::Ads, zoneId); });
}

Task<> CommonAdColonyWrapper::PrepareAd(const AdLocation& location)
{
    if (!enabled)
        return Promise<>::Rejected(std::runtime_error("AdColony Wrapper not initialized"));

    preparedLocations.insert(location);
    if (preparedAd) {
        Log("Ad already prepared. Adding location {0}", location);
        return AlreadyLoaded(location);
    }
    if (loadingAdPromise.IsPending()) {
        Log("Already preparing. Adding location to list. Location: {0}", location);
        return loadingAdPromise.Pending();
    }

    Log("Requesting an ad for zoneId: {0}", zoneId);
    const Task<> loading = loadingAdPromise.Renew();
    Platform::Sdk<AdColonySdk>().RequestInterstitialAd(zoneId);
    return loading;
}

Task<> CommonAdColonyWrapper::ShowAd(const AdLocation& location)
{
    if (!enabled) {
        Extensions::LogWarning(this, "Wrapper not initialized", SourceTypes::Ads);
        return Promise<>::Rejected(std::runtime_error("Not initialized"));
    }
    if (!preparedAd) {
        // The locations that wait for a load still want its ad.
        Extensions::LogWarning(this, "No ad was available yet.");
        return Promise<>::Rejected(std::runtime_error("No ad was available yet"));
    }

    UseUpAd(location);
    showingLocation = location;
    showingAd = std::exchange(preparedAd, std::nullopt);
    Log("Invoking adcolony native showad. Ad ID: {0} Ad ZoneId: {1}", showingAd->id, showingAd->zoneId);
    const Task<> showing = showingAdPromise.Renew();
    Platform::Sdk<AdColonySdk>().ShowAd(*showingAd);
    return showing;
}

AdLocations CommonAdColonyWrapper::GetAffectedLocations(const AdLocation& location) const
{
    Log("Affected locations invoked", SourceTypes::Ads);
    return NetworkWrapper::GetAffectedLocations(location);
}

void CommonAdColonyWrapper::OnRequestSucceeded(const Ad& ad)
{
    if (ad.zoneId != zoneId)
        return;

    Log("OnRequestInterstitial Ad ID: {0} Ad ZoneID: {1}", SourceTypes::Ads, ad.id, ad.zoneId);
    preparedAd = ad;
    AnnounceAll(preparedLocations, true);
    if (!loadingAdPromise.IsPending())
        LogError("Request finished without an active promise");
    loadingAdPromise.Resolve();
}

void CommonAdColonyWrapper::OnRequestFailed(const std::string& zone)
{
    if (zone != zoneId)
        return;

    Log("RequestInterstitialFailed for zoneId: {0}", zone);
    if (!loadingAdPromise.IsPending())
        return LogError("Failed a request without an active promise.");
    preparedAd.reset();
    loadingAdPromise.Reject(VNException("Failed to prepare ad.", VNStatusCode::ERROR_OPERATION));
}

void CommonAdColonyWrapper::OnExpiring(const Ad& ad)
{
    if (ad != preparedAd)
        return;

    Log("OnExpiring zoneId: {0} location: {1}", SourceTypes::Ads, zoneId, showingLocation);
    preparedAd.reset();
    AnnounceAll(std::exchange(preparedLocations, {}), false);
}

void CommonAdColonyWrapper::OnRewardGranted(const std::string& zone, bool success, const std::string&, int)
{
    if (zone != zoneId)
        return;

    Extensions::LogInfo(this, "OnRewardedGranted zoneId {0} {1} {2}", SourceTypes::Ads, zone, success, showingLocation);
    if (success && showingLocation)
        Reward({*showingLocation});
}

} // namespace VNCore::Ads::Networks::AdColonyNetwork
