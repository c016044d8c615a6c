/*
 * Runs one attempt to show an interstitial, from the game's request to the closing callback.
 * ShowAd fixes the location, SelectAd weighs the available ad against the show criteria, and Show
 * drives the network and records the outcome. The preload manager owns the loading and gets the
 * load criteria, while the show criteria stay here. Init must come before any ad can show; until
 * then, and after Shutdown, a request ends at once with its callback.
 */
#include "ads/mediation/interstitial/InterstitialMediator.h"

#include "ads/mediation/ActualLocation.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore::Ads {

// The comma expression checks two further arguments for null without moving from them. The body
// relies on this, as it uses the load manager straight away.
InterstitialMediator::InterstitialMediator(std::unique_ptr<Mediation::Loading::IPreLoadManager> loadManager,
                                           std::shared_ptr<IMediatorInfoState> history,
                                           std::shared_ptr<const IInterstitialCriteriaFactory> criteria,
                                           std::shared_ptr<IAdsAnalytics> analytics)
    : sharedMediatorInfoState((Extensions::ThrowIfNull(criteria.get(), "criteriaFactory"),
                               Extensions::ThrowIfNull(loadManager.get(), "loadManager"),
                               Extensions::ThrowIfNull(std::move(history), "sharedMediatorInfoState"))),
      criteriaFactory(std::move(criteria)), adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics")),
      preLoadManager(std::move(loadManager))
{
    // Passes the manager's changes on unaltered, so listeners need only know the mediator.
    preLoadManager->AvailabilityChanged.Add(
        this, [this](const AvailabilityChangedEventArgs& change) { AdAvailabilityChanged.Raise(change); });
}

void InterstitialMediator::Init(const AdTypeMediationConfig& config,
                                const NetworkList<IInterstitialNetwork>& adNetworks)
{
    auto criteria = criteriaFactory->CreateInterstitialCriteria(config);
    preLoadManager->Init(config, {adNetworks.begin(), adNetworks.end()}, std::move(criteria.load));
    showAdCriteria = std::move(criteria.show);
    registeredNetworks = adNetworks;
    // Set last, so if a step of the first Init throws, the mediator still counts as not
    // initialized.
    initialized = true;
}

void InterstitialMediator::Shutdown()
{
    // Cleared before the manager shuts down, so a call that arrives during the shutdown already
    // finds the mediator closed.
    initialized = false;
    preLoadManager->Shutdown();
}

void InterstitialMediator::ShowAd(const AdLocation& gameLocation, std::function<void()> whenClosed)
{
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the paths below need no check.
    if (!whenClosed)
        whenClosed = [] {};
    if (!initialized)
        return whenClosed();

    const AdLocation actualLocation = GetActualLocation(this, gameLocation, preLoadManager->IsConfigured(gameLocation));
    // The same impression, with its one unique string, goes into every analytics call of this
    // attempt, which lets the events be matched.
    const AdImpression impression{gameLocation, actualLocation, AdType::Interstitial,
                                  VNAnalytics::GenerateUniqueString()};
    const std::optional<AvailableAd> ad = SelectAd(impression);
    if (!ad)
        return whenClosed();

    Show(impression, ad->rank, std::move(whenClosed));
    const AdShowCounts counts = sharedMediatorInfoState->GetShowCounts(AdType::Interstitial, gameLocation);
    adsAnalytics->LogAdImpression(impression, ad->rank, counts, ad->loadRequestId);
}

std::optional<AvailableAd> InterstitialMediator::SelectAd(const AdImpression& impression)
{
    if (!preLoadManager->IsConfigured(impression.actualLocation)) {
        Extensions::LogError(this, "no QueueGenerator for adLocation {0}", impression.actualLocation);
        adsAnalytics->LogAdLostImpression(impression);
        return std::nullopt;
    }

    // The ad is looked up before the criteria are judged, so that a denial can report whether an
    // ad was there. If the criteria refuse and there is no ad either, only the denial is logged,
    // not a lost impression.
    auto ad = preLoadManager->TryGetNetworkWithAvailableAd(impression.actualLocation);
    const ShowCriteriaResults results = IsCriteriaSatisfied(impression.gameLocation, impression.actualLocation);
    if (!results.AllPassed()) {
        adsAnalytics->LogAdImpressionDenied(impression, ad.has_value(), results);
        return std::nullopt;
    }
    if (!ad)
        adsAnalytics->LogAdLostImpression(impression);
    return ad;
}

// The parameters are taken by value because the coroutine can be suspended after ShowAd has
// returned, when references to its locals would dangle.
Task<> InterstitialMediator::Show(AdImpression impression, RankedNetwork rank, std::function<void()> whenClosed)
{
    // Init hands the same networks to the preload manager and to this list, which is why the
    // rank's id is expected to be found here.
    const auto network = *std::ranges::find(registeredNetworks, rank.networkId, &INetwork::NetworkInstanceId);
    try {
        // The listener lives only within the try block, so it is gone before the closing callback
        // runs. The click handler refers to the coroutine's own parameters.
        const ShowListener listener;
        network->AdClicked.Add(&listener, [&] { adsAnalytics->LogAdImpressionClicked(impression, rank); });
        co_await network->ShowAd(impression.actualLocation);
        // Reached only if the network's ShowAd ended without an exception, so a failed attempt
        // neither counts towards a cap nor starts a cut-off.
        sharedMediatorInfoState->UpdateAdShowInfo(AdType::Interstitial, impression.gameLocation);
        adsAnalytics->LogAdImpressionCompleted(impression, rank, true);
    } catch (const std::exception& error) {
        Extensions::LogError(this, "The network {0} could not show an ad at {1}: {2}", rank.networkId,
                             impression.actualLocation, error.what());
        adsAnalytics->LogAdImpressionNetworkError(impression, rank, &error);
    }
    // Placed after the catch so that success and failure both get here, and the callback runs once
    // either way. The next load is scheduled after it.
    RunLogged(whenClosed);
    preLoadManager->ScheduleLoadAffectedLocation(impression.actualLocation, *network);
}

bool InterstitialMediator::HasAvailableAd(const AdLocation& gameLocation)
{
    // The order matters: the manager is not asked at all before Init, nor for an ad at a location
    // that is not configured. Show criteria play no part in this answer.
    return initialized && preLoadManager->IsConfigured(gameLocation) &&
           preLoadManager->TryGetNetworkWithAvailableAd(gameLocation);
}

ShowCriteriaResults InterstitialMediator::IsCriteriaSatisfied(const AdLocation& gameLocation,
                                                              const AdLocation& actualLocation) const
{
    ShowCriteriaResults results;
    // The loop does not stop at a refusal, so the results can name every criterion that refused
    // and not just the first.
    for (const auto& criterion : showAdCriteria)
        results.Check(criterion->Type,
                      [&] { return criterion->CanShowAd(gameLocation, actualLocation, *sharedMediatorInfoState); });
    return results;
}

} // namespace VNCore::Ads
