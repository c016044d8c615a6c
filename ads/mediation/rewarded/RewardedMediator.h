/*
 * Declares the mediator between the game's requests and the networks that show rewarded ads. New
 * requests, availability changes and countdowns all meet in ProcessRequest, which works on the map
 * of live requests and acts on a Verdict. Showing runs apart from that, in the coroutines Show and
 * Play, which hold copies of what they need and so do not depend on the request.
 */
#pragma once

#include "ads/mediation/criteria/CriteriaFactory.h"
#include "ads/mediation/criteria/IReadOnlyMediatorInfoState.h"
#include "ads/mediation/rewarded/RewardedAdRequest.h"
#include "framework/timers/ITimer.h"

namespace VNCore::Ads {

/// Answers requests for rewarded ads once one is loaded and may be shown, and sees each show to its end.
class RewardedMediator final : public IRewardedMediator, public Owner {
public:
    // None of the pointers may be null.
    RewardedMediator(std::unique_ptr<Mediation::Loading::IPreLoadManager> loadManager,
                     std::shared_ptr<IMediatorInfoState> history,
                     std::shared_ptr<const IRewardedCriteriaFactory> criteria, std::shared_ptr<IAdsAnalytics> analytics,
                     std::shared_ptr<ITimerFactory> timers);

    void Init(const AdTypeMediationConfig& config, const NetworkList<IRewardedNetwork>& adNetworks) override;
    // Cancels the live requests. Later ones are dummies until Init runs again.
    void Shutdown() override;
    // Empty before Init; Shutdown leaves the list as it is.
    NetworkList<IRewardedNetwork> AdNetworks() const override { return registeredNetworks; }

    /// Before Init, and where no location is configured that could serve, the request is never answered.
    std::shared_ptr<IRewardedAdRequest> GetRewardedAdRequest(const AdLocation& gameLocation, WhenValid whenValid,
                                                             std::function<void()> whenInvalidated,
                                                             std::function<void()> whenFinished) override;

private:
    // ReplaceRequest fills in the request as soon as it creates an entry, so the other methods use
    // it without a null check. The countdown goes when the entry does.
    struct LiveRequest {
        std::shared_ptr<RewardedAdRequest> request;
        /// Runs until the answer of the criteria may have changed.
        std::optional<Countdown> criterionTimer;
    };

    struct Verdict {
        ShowCriteriaResults results;
        // Counted from the moment of the check. Empty when no relevant criterion named a time, and
        // then no countdown is started.
        std::optional<TimeSpan> expiry;
    };

    AdLocation GetActualLocation(const AdLocation& gameLocation) const;
    void ReplaceRequest(std::shared_ptr<RewardedAdRequest> request);
    void ForgetFinishedRequest(const AdLocation& actualLocation);
    void ProcessRequest(AdLocation actualLocation);
    Verdict IsCriteriaSatisfied(const AdImpression& impression) const;
    void OnShowRequested(const RewardedAdRequest& request, const std::function<void(bool)>& callback);
    Task<> Show(AdImpression impression, AvailableAd ad, std::function<void(bool)> callback);
    Task<bool> Play(AdImpression impression, RankedNetwork rank, std::shared_ptr<IRewardedNetwork> network);

    std::shared_ptr<IMediatorInfoState> sharedMediatorInfoState;
    std::shared_ptr<const IRewardedCriteriaFactory> criteriaFactory;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    std::shared_ptr<ITimerFactory> timerFactory;
    std::unique_ptr<Mediation::Loading::IPreLoadManager> preLoadManager;
    CriterionList<IExpirableShowAdCriterion> showAdCriteria;
    NetworkList<IRewardedNetwork> registeredNetworks;
    /// By actual location.
    std::map<AdLocation, LiveRequest> requestsByLocation;
    // True from the end of Init to the start of Shutdown.
    bool initialized = false;
};

} // namespace VNCore::Ads
