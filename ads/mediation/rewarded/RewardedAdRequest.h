#pragma once

#include "ads/mediation/loading/PreLoadManager.h"
#include "ads/mediation/rewarded/IRewardedAds.h"

namespace VNCore::Ads {

enum class RequestState { StandBy, Ready, Showing, Invalidated, Finished };

inline EnumNames<RequestState> NamesOf(RequestState)
{
    return {"StandBy", "Ready", "Showing", "Invalidated", "Finished"};
}

/// The life of one request for a rewarded ad. Each transition changes the state before it calls back.
class RewardedAdRequest : public IRewardedAdRequest,
                          public IRewardedObject,
                          public std::enable_shared_from_this<RewardedAdRequest> {
public:
    /// A request that nobody ever answers.
    static std::shared_ptr<RewardedAdRequest> DummyAdRequest();

    RewardedAdRequest(AdLocation gameLocation, AdLocation actualLocation, IRewardedAds::WhenValid ready,
                      std::function<void()> invalidated, std::function<void()> finished);

    RequestState CurrentState() const { return state; }
    bool IsWaitingToShow() const { return state == RequestState::StandBy || state == RequestState::Ready; }
    const AdImpression& Impression() const { return impression; }
    /// The ad that it would show. There is none before it is ready.
    const AvailableAd& Ad() const { return ad.value(); }
    void SetNetworkToRequest(AvailableAd available) { ad = std::move(available); }

    void ChangeStateToReady(AvailableAd available);
    /// A request that still waits for its ad is never invalidated.
    bool TryChangeStateToInvalidated();
    void ShowAd(std::function<void(bool)> callback) override;
    void Cancel() override { ChangeStateToFinish(); }
    void Shutdown();

    /// With the game's callback. The request finishes as soon as the handlers have started the show.
    Event<const RewardedAdRequest&, const std::function<void(bool)>&> ShowAdRequestedEvent;

private:
    void ChangeStateToFinish();
    void WarnOfTransition(std::string_view target) const;

    AdImpression impression;
    IRewardedAds::WhenValid whenReady;
    std::function<void()> whenInvalidated;
    std::function<void()> whenFinished;
    RequestState state = RequestState::StandBy;
    std::optional<AvailableAd> ad;
};

} // namespace VNCore::Ads
