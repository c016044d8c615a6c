/*
 * Matches requests for rewarded ads with loaded ads and keeps at most one request per actual
 * location. GetRewardedAdRequest files a request, and ProcessRequest weighs it at once, then again
 * when availability changes there or a criterion's time runs out. When the game shows a ready
 * request, its event starts Show, which awaits Play, answers the game and has the affected
 * locations loaded again. Init must run first, since it supplies the criteria and networks that
 * the later steps use.
 */
#include "ads/mediation/rewarded/RewardedMediator.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {
namespace {

/// After which a criterion that threw is asked again.
constexpr std::chrono::seconds DEFAULT_RETRY_TIME(5);

} // namespace

// The comma chain sits on the first member to be initialised, so timers, criteria and loadManager
// are checked before they are moved into their members.
RewardedMediator::RewardedMediator(std::unique_ptr<Mediation::Loading::IPreLoadManager> loadManager,
                                   std::shared_ptr<IMediatorInfoState> history,
                                   std::shared_ptr<const IRewardedCriteriaFactory> criteria,
                                   std::shared_ptr<IAdsAnalytics> analytics, std::shared_ptr<ITimerFactory> timers)
    : sharedMediatorInfoState((Extensions::ThrowIfNull(timers.get(), "timerFactory"),
                               Extensions::ThrowIfNull(criteria.get(), "criteriaFactory"),
                               Extensions::ThrowIfNull(loadManager.get(), "preLoadManager"),
                               Extensions::ThrowIfNull(std::move(history), "sharedMediatorInfoState"))),
      criteriaFactory(std::move(criteria)), adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics")),
      timerFactory(std::move(timers)), preLoadManager(std::move(loadManager))
{
}

void RewardedMediator::Init(const AdTypeMediationConfig& config, const NetworkList<IRewardedNetwork>& adNetworks)
{
    auto criteria = criteriaFactory->CreateRewardedCriteria(config);
    preLoadManager->Init(config, {adNetworks.begin(), adNetworks.end()}, std::move(criteria.load));
    // Gains and losses alike lead to a new evaluation; it asks the load manager for the current ad
    // instead of relying on the event.
    preLoadManager->AvailabilityChanged.Add(
        this, [this](const AvailabilityChangedEventArgs& change) { ProcessRequest(change.Location); });
    showAdCriteria = std::move(criteria.show);
    registeredNetworks = adNetworks;
    // Set last, so that requests get dummies until the criteria and networks are in place.
    initialized = true;
}

void RewardedMediator::Shutdown()
{
    // Cleared first, so that a finish callback that asks for another ad gets a dummy and files
    // nothing.
    initialized = false;
    preLoadManager->Shutdown();
    // The map is emptied before the first Cancel, because a request that finishes erases its entry
    // through ForgetFinishedRequest, which would otherwise disturb this loop.
    for (const auto& [location, live] : std::exchange(requestsByLocation, {}))
        live.request->Cancel();
}

std::shared_ptr<IRewardedAdRequest> RewardedMediator::GetRewardedAdRequest(const AdLocation& gameLocation,
                                                                           WhenValid whenValid,
                                                                           std::function<void()> whenInvalidated,
                                                                           std::function<void()> whenFinished)
{
    if (!initialized)
        return RewardedAdRequest::DummyAdRequest();

    const AdLocation actualLocation = GetActualLocation(gameLocation);
    // Fails only when the default location itself is not configured, since GetActualLocation
    // returns any other location only after this same test.
    if (!preLoadManager->IsConfigured(actualLocation)) {
        Extensions::LogError(this, "no QueueGenerator for adLocation {0}", actualLocation);
        return RewardedAdRequest::DummyAdRequest();
    }

    const auto finish = Guard([this, actualLocation, whenFinished = std::move(whenFinished)] {
        // The entry goes before the game hears of the end, so the game may ask for the next ad
        // from its callback without meeting the finished request.
        ForgetFinishedRequest(actualLocation);
        if (whenFinished)
            whenFinished();
    });
    const auto request = std::make_shared<RewardedAdRequest>(gameLocation, actualLocation, std::move(whenValid),
                                                             std::move(whenInvalidated), finish);
    request->ShowAdRequestedEvent.Add(this, &RewardedMediator::OnShowRequested);
    // Must precede ProcessRequest, which finds the request through the map.
    ReplaceRequest(request);

    adsAnalytics->LogAdImpressionRequested(request->Impression());
    // With an ad already loaded, whenValid may run in here, before the caller holds the returned
    // request.
    ProcessRequest(actualLocation);
    return request;
}

AdLocation RewardedMediator::GetActualLocation(const AdLocation& gameLocation) const
{
    if (preLoadManager->IsConfigured(gameLocation))
        return gameLocation;

    Extensions::Log(this, "No configured adLocation for: {0} in AdsConfig. Using default instead: {1}.", gameLocation,
                    AdLocation::Default());
    return AdLocation::Default();
}

// Two game locations that both fall back to the default share one slot, so the later request
// displaces the earlier one.
void RewardedMediator::ReplaceRequest(std::shared_ptr<RewardedAdRequest> request)
{
    // A copy, because request is moved into the map before the impression is last used.
    const AdImpression impression = request->Impression();
    LiveRequest& live = requestsByLocation[impression.actualLocation];
    live.criterionTimer.reset();
    const auto old = std::exchange(live.request, std::move(request));
    if (!old)
        return;

    Extensions::LogError(this,
                         "{0} / {1} already has a request. Make sure to cancel before submitting another request. Old "
                         "request with {2} / {3}.",
                         impression.gameLocation, impression.actualLocation, old->Impression().gameLocation,
                         old->Impression().actualLocation);
    old->Shutdown();
}

// By now the location may hold a successor, for instance one asked for by the callback of a show
// that failed at once. The check of the state leaves that one in place.
void RewardedMediator::ForgetFinishedRequest(const AdLocation& actualLocation)
{
    const auto live = requestsByLocation.find(actualLocation);
    if (live != requestsByLocation.end() && live->second.request->CurrentState() == RequestState::Finished)
        requestsByLocation.erase(live);
}

// The location is taken by value, because the countdown that calls this may be replaced below,
// together with the lambda that holds its copy.
void RewardedMediator::ProcessRequest(AdLocation actualLocation)
{
    const auto live = requestsByLocation.find(actualLocation);
    if (live == requestsByLocation.end() || !live->second.request->IsWaitingToShow())
        return;

    // Keeps the request and its impression alive if a callback during a transition leads to the
    // entry being erased.
    const auto request = live->second.request;
    const AdImpression& impression = request->Impression();
    const std::optional<AvailableAd> ad = preLoadManager->TryGetNetworkWithAvailableAd(actualLocation);
    const Verdict verdict = IsCriteriaSatisfied(impression);
    // Started before any transition, while live is still sure to point to an entry. An expiry of 5
    // seconds, for example, brings the location back here after 5.0 seconds.
    if (verdict.expiry) {
        const double seconds = std::chrono::duration<double>(*verdict.expiry).count();
        live->second.criterionTimer
            .emplace(*timerFactory, seconds, [this, actualLocation] { ProcessRequest(actualLocation); })
            .Start();
    }

    // A request in StandBy stays there and is weighed again at the next change or countdown; one
    // that was Ready is invalidated.
    if (!ad || !verdict.results.AllPassed()) {
        adsAnalytics->LogAdImpressionDenied(impression, ad.has_value(), verdict.results);
        request->TryChangeStateToInvalidated();
    } else if (request->CurrentState() == RequestState::Ready) {
        // The network that made it ready may have lost its ad meanwhile.
        request->SetNetworkToRequest(*ad);
    } else {
        // Counted by game location, the same key under which Play records a show.
        const AdShowCounts counts = sharedMediatorInfoState->GetShowCounts(AdType::Rewarded, impression.gameLocation);
        adsAnalytics->LogAdImpressionAvailable(impression, ad->rank, counts);
        request->ChangeStateToReady(*ad);
    }
}

// While all criteria pass, the earliest expiry matters, since that answer may turn first. Once
// some refuse, the latest expiry among the refusals matters, since the others clearing sooner
// would not help. With a pass for 10 seconds and refusals for 30 and 60, the result is 60; with
// passes for 10 and 20, it is 10.
RewardedMediator::Verdict RewardedMediator::IsCriteriaSatisfied(const AdImpression& impression) const
{
    ShowCriteriaResults results;
    std::optional<TimeSpan> firstChange;
    std::optional<TimeSpan> lastRefusal;
    for (const auto& criterion : showAdCriteria) {
        std::optional<TimeSpan> expiry;
        const std::optional<bool> answer = results.Check(criterion->Type, [&] {
            return criterion->CanShowAd(impression.gameLocation, impression.actualLocation, expiry,
                                        *sharedMediatorInfoState);
        });
        // No answer means that the criterion threw. This replaces whatever expiry it may have set
        // before that.
        if (!answer.has_value())
            expiry = DEFAULT_RETRY_TIME;

        if (expiry)
            firstChange = std::min(firstChange.value_or(*expiry), *expiry);
        // True for a refusal and for a missing answer. An empty optional compares as smaller than
        // any time, so a refusal without an expiry leaves the maximum as it was.
        if (answer != true)
            lastRefusal = std::max(lastRefusal, expiry);
    }
    return {results, results.AllPassed() ? firstChange : lastRefusal};
}

void RewardedMediator::OnShowRequested(const RewardedAdRequest& request, const std::function<void(bool)>& callback)
{
    // Show takes copies, because the request finishes once this handler returns while the show may
    // still be running. The returned task is dropped and the show goes on without it.
    Show(request.Impression(), request.Ad(), callback);
}

Task<> RewardedMediator::Show(AdImpression impression, AvailableAd ad, std::function<void(bool)> callback)
{
    // Relies on the ad coming from a registered network; Init gave the load manager the same list.
    const auto network = *std::ranges::find(registeredNetworks, ad.rank.networkId, &INetwork::NetworkInstanceId);
    const AdShowCounts counts = sharedMediatorInfoState->GetShowCounts(AdType::Rewarded, impression.gameLocation);
    adsAnalytics->LogAdImpression(impression, ad.rank, counts, ad.loadRequestId);

    bool giveReward = false;
    std::exception_ptr failure;
    try {
        // If Play throws, the assignment does not happen, so a failed show answers false even when
        // a reward was reported before the error.
        giveReward = co_await Play(impression, ad.rank, network);
        adsAnalytics->LogAdImpressionCompleted(impression, ad.rank, giveReward);
    } catch (const std::exception&) {
        // Kept for later, so that success and failure share the callback and the reload below.
        failure = std::current_exception();
    }
    RunLogged([&] { callback(giveReward); });
    preLoadManager->ScheduleLoadAffectedLocation(impression.actualLocation, *network);
    if (!failure)
        co_return;

    // A failed show is reported once the game has been called back and the locations load again.
    try {
        // Thrown again to get back the exception object, which the analytics take by pointer.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        adsAnalytics->LogAdImpressionNetworkError(impression, ad.rank, &error);
        Extensions::LogError(this, "The network {0} could not show an ad at {1}: {2}", ad.rank.networkId,
                             impression.actualLocation, error.what());
    }
}

Task<bool> RewardedMediator::Play(AdImpression impression, RankedNetwork rank,
                                  std::shared_ptr<IRewardedNetwork> network)
{
    // The first of a close and an error ends the show, and with it these handlers.
    const ShowListener listener;
    const Promise<> ended;
    // The handlers hold this by reference. It lives in the coroutine's frame, as does the listener
    // whose end removes them.
    bool giveReward = false;
    network->AdRewarded.Add(&listener, [&] { giveReward = true; });
    network->AdClosed.Add(&listener, [ended] { ended.Resolve(); });
    network->AdClicked.Add(&listener, [&] { adsAnalytics->LogAdImpressionClicked(impression, rank); });

    // A network may settle its task after the close, and the show still counts.
    const auto count = [this, location = impression.gameLocation] {
        // May run after Play has returned, hence the copied location instead of a reference to the
        // impression.
        sharedMediatorInfoState->UpdateAdShowInfo(AdType::Rewarded, location);
    };
    // Success of this task only counts the show and does not end it; AdClosed does. A rejection
    // ends it as a failure, unless the close came first.
    Ask(*network, &INetwork::ShowAd, impression.actualLocation)
        .Then(Guard([count] { RunLogged(count); }))
        .Catch([ended](const std::exception&) { ended.Reject(std::current_exception()); });

    co_await ended;
    co_return giveReward;
}

} // namespace VNCore::Ads
