/*
 * Lets the game's ad code run without a real network, by sending its loads and shows to sample ad
 * slots and answering in the events, callbacks or message strings of one SDK. Most networks keep a
 * slot for each placement id, while an AdMob or Audience ad object owns a slot of its own. A load
 * answers whether the slot was filled. A show uses the ad up, then reports the opening, the clicks
 * and one ending, which each class turns into rewards and closings in its own order; a show that
 * fails goes straight to the ending. InstallAdStandIns puts one object for each network behind its
 * interface.
 */
#include "platform/ads/standin/AdStandIns.h"

#include "platform/ads/sdks/AdColonySdk.h"
#include "platform/ads/sdks/AdMobSdk.h"
#include "platform/ads/sdks/ApplovinSdk.h"
#include "platform/ads/sdks/ChartboostSdk.h"
#include "platform/ads/sdks/FanSdk.h"
#include "platform/ads/sdks/IronSourceSdk.h"
#include "platform/ads/sdks/KestrelAdsSdk.h"
#include "platform/ads/sdks/VungleSdk.h"
#include "platform/ads/standin/SampleAds.h"

#include <thread>

// Each class here only translates the sample ads into the calls and callbacks of one SDK.

namespace Platform {
namespace {

// The reward that the networks report for an ad watched to its end. The AppLovin message
// "REWARDAPPROVEDINFO|1|coins" spells out the same name and amount by hand, so a change here has
// to be made there too.
constexpr auto RewardName = "coins";
constexpr int RewardAmount = 1;
constexpr auto NoFill = "No fill";

// One ad object with a slot of its own. It has to be owned by a shared_ptr, because Show calls
// shared_from_this, which throws std::bad_weak_ptr otherwise.
class AdMobAdStandIn : public AdMobAd, public std::enable_shared_from_this<AdMobAdStandIn> {
public:
    explicit AdMobAdStandIn(bool rewarded) : isRewarded(rewarded) {}

    void SetListener(AdMobListener value) override { listener = std::move(value); }
    bool IsLoaded() const override { return slot.HasAd(); }

    void Load(const std::string&) override
    {
        // Cancelling first keeps the answer of an earlier load from reaching the listener next to
        // that of the new one. Clearing matters because a slot that still holds an ad answers
        // "filled" whatever the settings say, so without it a repeated load could never fail.
        loading.Cancel();
        slot.Clear();
        loading = slot.Load([this](bool filled) {
            if (filled)
                Tell(listener.loaded);
            else
                Tell(listener.failedToLoad, NoFill);
        });
    }

    void Show() override
    {
        // The ending holds a shared_ptr, so an ad that its user lets go during the show lives
        // until the listener has heard of the closing. The other two callbacks hold a plain `this`
        // and rely on that, since all three are kept together for the length of the show.
        slot.Show({.opened = [this] { Open(); },
                   .clicked = [this] { Tell(listener.leavingApplication); },
                   .ended = [self = shared_from_this()](AdEnding ending) { self->End(ending); }});
    }

private:
    /// Calls from another thread as the SDK does, but waits for it so that a seeded run still replays.
    template <class Callback, class... Args>
    static void Tell(const Callback& callback, Args... args)
    {
        // An unset callback is skipped, as a listener need not fill in each one. The join blocks
        // the caller until the callback returns, so a callback that waits for the calling thread
        // would hang both.
        if (callback)
            std::thread(callback, args...).join();
    }

    void Open()
    {
        // A rewarded ad tells two things in a row, opening and then started; an interstitial tells
        // only the first.
        Tell(listener.opening);
        if (isRewarded)
            Tell(listener.started);
    }

    void End(AdEnding ending)
    {
        // The reward comes before the closing, so a listener can settle the outcome when it hears
        // `closed`. A skipped ad tells only `closed`, and so does a failed one, which then arrives
        // without any `opening` before it.
        if (isRewarded && ending == AdEnding::Completed)
            Tell(listener.rewarded, RewardName, RewardAmount);
        Tell(listener.closed);
    }

    bool isRewarded;
    AdMobListener listener;
    SampleAdSlot slot{"AdMob"};
    Task<> loading;
};

// Interstitials are made anew at each call, each with its own slot and listener. The rewarded
// video is one object for the whole life of the SDK, so everyone who asks for it shares its ad,
// and the listener set last replaces the one before.
class AdMobStandIn : public AdMobSdk {
public:
    void SetPausesAppOnIos(bool pauses) override { ads.Note(fmt::format("pauses the app {}", pauses)); }
    void Initialize(const std::string& appId) override { ads.Note("started with " + appId); }
    std::shared_ptr<AdMobAd> CreateInterstitial() override { return std::make_shared<AdMobAdStandIn>(false); }
    std::shared_ptr<AdMobAd> RewardedVideo() override { return rewardedVideo; }

private:
    SampleAdNetwork ads{"AdMob"};
    std::shared_ptr<AdMobAd> rewardedVideo = std::make_shared<AdMobAdStandIn>(true);
};

class AdColonyStandIn : public AdColonySdk, public Owner {
public:
    void Configure(const std::string& appId, const AdColonyOptions& options,
                   const std::vector<std::string>& zoneIds) override
    {
        ads.Note("started with " + appId);
        ads.Note(fmt::format("consent {}, required {}", options.gdprConsentString, options.gdprRequired));
        // The answer waits for the end of the frame, so ConfigurationCompleted is raised after
        // Configure has returned and the caller has had time to subscribe.
        CompleteConfiguration(zoneIds);
    }

    void RequestInterstitialAd(const std::string& zoneId) override
    {
        ads[zoneId].Load([this, zoneId](bool filled) {
            // The counter runs across all zones, so the first ad served gets the id "1" and the
            // next "2", even when they belong to different zones. A failed request uses up no
            // number.
            if (filled)
                RequestSucceeded.Raise({zoneId, std::to_string(++adsServed)});
            else
                RequestFailed.Raise(zoneId);
        });
    }

    void ShowAd(const AdColonyAd& ad) override
    {
        // RewardGranted is raised for every ending, and its flag tells whether the reward was
        // earned: true for a completed ad, false for a skipped or failed one. Closed follows in
        // each case, so a failed show is heard as a refused reward and a closing, without Opened.
        const auto ended = [this, ad](AdEnding ending) {
            RewardGranted.Raise(ad.zoneId, ending == AdEnding::Completed, RewardName, RewardAmount);
            Closed.Raise(ad);
        };
        ads[ad.zoneId].Show({[this, ad] { Opened.Raise(ad); }, [this, ad] { Clicked.Raise(ad); }, ended});
    }

private:
    // Takes the zone ids by value because it goes on after Configure has returned, when a
    // reference to the caller's list might no longer be valid.
    Task<> CompleteConfiguration(std::vector<std::string> zoneIds)
    {
        co_await EndOfFrame();
        ConfigurationCompleted.Raise(zoneIds);
    }

    SampleAdNetwork ads{"AdColony"};
    int adsServed = 0;
};

// Reports everything as text through the single event MessageSent, addressed to the receiver's
// name. The messages do not name the zone, so a listener has to remember which zone it asked for.
// Interstitials and rewarded ads draw on the same slots, so one zone id used for both would share
// one ad.
class ApplovinStandIn : public ApplovinSdk {
public:
    void SetReceiver(const std::string& name) override { receiver = name; }
    void SetSdkKey(const std::string&) override {}
    void Initialize() override { ads.Note("started"); }
    void SetHasUserConsent(const std::string& consent) override { ads.Note("consent " + consent); }

    bool HasPreloadedInterstitial(const std::string& zoneId) override { return ads[zoneId].HasAd(); }
    void PreloadInterstitial(const std::string& zoneId) override { Load(zoneId, Interstitial); }
    void ShowInterstitial(const std::string& zoneId) override { Show(zoneId, Interstitial); }

    bool IsRewardedReady(const std::string& zoneId) override { return ads[zoneId].HasAd(); }
    void LoadRewarded(const std::string& zoneId) override { Load(zoneId, Rewarded); }
    void ShowRewarded(const std::string& zoneId) override { Show(zoneId, Rewarded); }

private:
    // The words for one kind of ad. An empty entry means that this kind has nothing to say at that
    // point, and Send leaves it out.
    struct Messages {
        std::string_view loaded, failed, displayed, hidden, completed, skipped;
    };

    static constexpr Messages Interstitial{"LOADEDINTER", "LOADINTERFAILED", "DISPLAYEDINTER", "HIDDENINTER", "", ""};
    static constexpr Messages Rewarded{"LOADEDREWARDED", "LOADREWARDEDFAILED",         "DISPLAYEDREWARDED",
                                       "HIDDENREWARDED", "REWARDAPPROVEDINFO|1|coins", "USERCLOSEDEARLY"};

    void Load(const std::string& zoneId, const Messages& say)
    {
        ads[zoneId].Load([this, say](bool filled) { Send({filled ? say.loaded : say.failed}); });
    }

    void Show(const std::string& zoneId, const Messages& say)
    {
        // A rewarded ad watched to its end sends VIDEOSTOPPED, REWARDAPPROVEDINFO|1|coins and
        // HIDDENREWARDED in that order; a skipped one has USERCLOSEDEARLY in the middle. For an
        // interstitial the middle entry is empty, which leaves VIDEOSTOPPED and HIDDENINTER. A
        // failed show sends the same message as a failed load and no hidden message.
        const auto ended = [this, say](AdEnding ending) {
            if (ending == AdEnding::Failed)
                Send({say.failed});
            else
                Send({"VIDEOSTOPPED", ending == AdEnding::Completed ? say.completed : say.skipped, say.hidden});
        };
        ads[zoneId].Show({[this, say] { Send({say.displayed, "VIDEOBEGAN"}); }, [this] { Send({"CLICKED"}); }, ended});
    }

    // Raises the messages one by one in the order given. The receiver is looked up at this moment,
    // so a name set after a load began still gets that load's answer.
    void Send(std::initializer_list<std::string_view> messages)
    {
        for (const std::string_view message : messages) {
            if (!message.empty())
                MessageSent.Raise(receiver, std::string(message));
        }
    }

    SampleAdNetwork ads{"AppLovin"};
    std::string receiver;
};

class VungleStandIn : public VungleSdk {
public:
    void Initialize(const std::string& appId) override { ads.Note("started with " + appId); }
    void SetPaused(bool paused) override { ads.Note(paused ? "paused" : "resumed"); }
    void SetLogging(bool enabled) override { ads.Note(fmt::format("logging {}", enabled)); }
    bool IsAdAvailable(const std::string& placementId) override { return ads[placementId].HasAd(); }

    void SetConsentStatus(VungleConsent status, const std::string& messageVersion) override
    {
        ads.Note(fmt::format("consent {}, version {}", static_cast<int>(status), messageVersion));
    }

    void LoadAd(const std::string& placementId) override
    {
        // AdPlayable is raised for a load that found nothing too, with false, so it has to be read
        // together with its flag.
        ads[placementId].Load([this, placementId](bool filled) { AdPlayable.Raise(placementId, filled); });
    }

    void PlayAd(const std::string& placementId) override
    {
        // Clears the click of the previous ad, which would otherwise count for this one. The flag
        // is shared by all placements, which holds as long as one ad plays at a time.
        wasClicked = false;
        const auto ended = [this, placementId](AdEnding ending) {
            // The click is known only now, as the viewer may press the link at any time during the
            // show; it is therefore reported with the ending and not when it happens.
            AdFinished.Raise(placementId, {wasClicked, ending == AdEnding::Completed});
        };
        ads[placementId].Show(
            {[this, placementId] { AdStarted.Raise(placementId); }, [this] { wasClicked = true; }, ended});
    }

private:
    SampleAdNetwork ads{"Vungle"};
    bool wasClicked = false;
};

class IronSourceStandIn : public IronSourceSdk {
public:
    void SetClientSideCallbacks(bool enabled) override { ads.Note(fmt::format("client callbacks {}", enabled)); }
    void SetConsent(bool hasConsented) override { ads.Note(fmt::format("consent {}", hasConsented)); }
    void SetPaused(bool paused) override { ads.Note(paused ? "paused" : "resumed"); }
    void ValidateIntegration() override { ads.Note("integration validated"); }
    std::string GetAdvertiserId() override { return "00000000-0000-0000-0000-000000000000"; }

    void InitISDemandOnly(const std::string& appKey, const std::vector<IronSourceAdUnits>&) override
    {
        ads.Note("started with " + appKey);
    }

    void LoadISDemandOnlyInterstitial(const std::string& id) override
    {
        ads[id].Load([this, id](bool filled) {
            if (filled)
                Interstitial.Ready.Raise(id);
            else
                Interstitial.LoadFailed.Raise(id, {1, NoFill});
        });
    }

    bool IsISDemandOnlyInterstitialReady(const std::string& id) override { return ads[id].HasAd(); }

    void ShowISDemandOnlyInterstitial(const std::string& id) override
    {
        // ShowSucceeded follows Opened at once, so both tell of the start of the show and neither
        // says that the ad was watched.
        const auto opened = [this, id] {
            Interstitial.Opened.Raise(id);
            Interstitial.ShowSucceeded.Raise(id);
        };
        ads[id].Show({opened, [this, id] { Interstitial.Clicked.Raise(id); },
                      [this, id](AdEnding ending) { End(Interstitial, id, ending); }});
    }

    // The first question about an id also starts its stocking, and usually answers false because
    // that load has yet to finish. Later calls start nothing new, so asking often is cheap.
    // AvailabilityChanged is raised with true at each refill, but never with false when the ad is
    // used up.
    bool IsISDemandOnlyRewardedVideoAvailable(const std::string& id) override
    {
        // The real SDK learns of its instances from its own server.
        videos[id].KeepStocked([this, id] { RewardedVideo.AvailabilityChanged.Raise(id, true); });
        return videos[id].HasAd();
    }

    void ShowISDemandOnlyRewardedVideo(const std::string& id) override
    {
        const IronSourcePlacement placement{"sample", RewardName, RewardAmount};
        // The reward comes after the closing here: a completed video raises Closed and then
        // Rewarded. A listener must therefore not take Closed as proof that no reward was earned.
        const auto ended = [this, id, placement](AdEnding ending) {
            End(RewardedVideo, id, ending);
            if (ending == AdEnding::Completed)
                RewardedVideo.Rewarded.Raise(id, placement);
        };
        videos[id].Show({[this, id] { RewardedVideo.Opened.Raise(id); },
                         [this, id, placement] { RewardedVideo.Clicked.Raise(id, placement); }, ended});
    }

private:
    // Raises exactly one of two events, ShowFailed or Closed, for interstitials and videos alike.
    static void End(const IronSourceEvents& events, const std::string& id, AdEnding ending)
    {
        if (ending == AdEnding::Failed)
            events.ShowFailed.Raise(id, {2, "The ad could not be shown"});
        else
            events.Closed.Raise(id);
    }

    // Two sets of slots under one name: both follow the same settings, yet an id used for an
    // interstitial and for a video keeps a separate ad for each.
    SampleAdNetwork ads{"IronSource"};
    SampleAdNetwork videos{"IronSource"};
};

class ChartboostAdsStandIn : public ChartboostAds {
public:
    explicit ChartboostAdsStandIn(bool rewarded) : isRewarded(rewarded) {}

    bool Has(const CBLocation& location) override { return ads[location.name].HasAd(); }

    void Cache(const CBLocation& location) override
    {
        ads[location.name].Load([this, location](bool filled) {
            if (filled)
                DidCache.Raise(location);
            else
                DidFailToLoad.Raise(location, {"NoAdFound"});
        });
    }

    void Show(const CBLocation& location) override
    {
        // A veto leaves the ad in its slot and raises nothing, so whoever refuses in ShouldDisplay
        // must not wait for a closing.
        if (ShouldDisplay && !ShouldDisplay(location))
            return;
        // The slot calls the opening callback without checking it, and calling an empty
        // std::function throws; hence the lambda that does nothing.
        ads[location.name].Show({[] {}, [this, location] { DidClick.Raise(location); },
                                 [this, location](AdEnding ending) { End(location, ending); }});
    }

private:
    void End(const CBLocation& location, AdEnding ending)
    {
        // A show that fails is reported through the event for failed loads, and neither DidDismiss
        // nor DidClose follows. A listener has to take this event as the end of a show as well.
        if (ending == AdEnding::Failed)
            return DidFailToLoad.Raise(location, {"Internal"});
        if (isRewarded && ending == AdEnding::Completed)
            DidComplete.Raise(location, RewardAmount);
        DidDismiss.Raise(location);
        DidClose.Raise(location);
    }

    bool isRewarded;
    SampleAdNetwork ads{"Chartboost"};
};

class ChartboostStandIn : public ChartboostSdk, public Owner {
public:
    void SetAutoCacheAds(bool enabled) override { ads.Note(fmt::format("auto cache {}", enabled)); }
    void SetPIDataUseConsent(int consent) override { ads.Note(fmt::format("consent {}", consent)); }
    bool IsInitialized() const override { return isInitialized; }
    ChartboostAds& Interstitials() override { return interstitials; }
    ChartboostAds& RewardedVideos() override { return rewardedVideos; }

    void CreateWithAppId(const std::string& appId, const std::string&) override
    {
        ads.Note("started with " + appId);
        CompleteStart();
    }

private:
    Task<> CompleteStart()
    {
        // Waits a frame so that DidInitialize comes after CreateWithAppId has returned. The flag
        // is set before the event, so a handler that asks IsInitialized gets true.
        co_await NextFrame();
        isInitialized = true;
        DidInitialize.Raise(true);
    }

    SampleAdNetwork ads{"Chartboost"};
    ChartboostAdsStandIn interstitials{false};
    ChartboostAdsStandIn rewardedVideos{true};
    bool isInitialized = false;
};

class FanAdStandIn : public FanAd, public std::enable_shared_from_this<FanAdStandIn> {
public:
    explicit FanAdStandIn(bool rewarded) : isRewarded(rewarded) {}

    void Register(SceneObject) override {}
    void Dispose() override { slot.Clear(); }

    void LoadAd() override
    {
        // The callback shares ownership of the ad, so one that is let go during a load lives until
        // its answer has been raised.
        slot.Load([self = shared_from_this()](bool filled) {
            if (filled)
                self->DidLoad.Raise();
            else
                self->DidFailWithError.Raise(NoFill);
        });
    }

    void Show() override
    {
        slot.Show({[this] { WillLogImpression.Raise(); }, [this] { DidClick.Raise(); },
                   [self = shared_from_this()](AdEnding ending) { self->End(ending); }});
    }

private:
    // A completed rewarded ad raises Complete, DidSucceed, WillClose, DidClose and
    // ActivityDestroyed. A skipped ad starts at WillClose, and a failed one raises
    // ActivityDestroyed alone, the only event common to all three endings.
    void End(AdEnding ending)
    {
        if (isRewarded && ending == AdEnding::Completed) {
            Complete.Raise();
            DidSucceed.Raise();
        }
        if (ending != AdEnding::Failed) {
            WillClose.Raise();
            DidClose.Raise();
        }
        ActivityDestroyed.Raise();
    }

    bool isRewarded;
    SampleAdSlot slot{"Audience"};
};

// Each call makes a new ad with its own empty slot, whatever the placement id, so an ad loaded
// through one object is not available through another.
class FanStandIn : public FanSdk {
public:
    std::shared_ptr<FanAd> InterstitialAd(const std::string&) override { return std::make_shared<FanAdStandIn>(false); }
    std::shared_ptr<FanAd> RewardedVideoAd(const std::string&) override { return std::make_shared<FanAdStandIn>(true); }
};

class KestrelAdsStandIn : public KestrelAdsSdk {
public:
    std::string Version() const override { return "2.0.8"; }
    bool IsSupported() const override { return true; }

    void Initialize(const std::string& gameId, bool testMode) override
    {
        ads.Note(fmt::format("started with {}, test mode {}", gameId, testMode));
    }

    bool IsReady(const std::string& placementId) override
    {
        // The real SDK learns of its placements from its own server.
        ads[placementId].KeepStocked();
        return ads[placementId].HasAd();
    }

    void Show(const std::string& placementId, const KestrelAdsShowOptions& options) override
    {
        // Only the ending is passed on. The options are copied into the callback because the show
        // outlasts this call, and resultCallback is called unchecked, so it has to be set.
        ads[placementId].Show({[] {}, [] {}, [options](AdEnding ending) { options.resultCallback(ResultOf(ending)); }});
    }

private:
    static KestrelAdsResult ResultOf(AdEnding ending)
    {
        if (ending == AdEnding::Failed)
            return KestrelAdsResult::Failed;
        return ending == AdEnding::Completed ? KestrelAdsResult::Finished : KestrelAdsResult::Skipped;
    }

    SampleAdNetwork ads{"KestrelAds"};
};

} // namespace

// The classes above are visible only in this file, so naming the interface in each Install is what
// lets the rest of the program find them.
void InstallAdStandIns()
{
    Install<AdMobSdk>(std::make_shared<AdMobStandIn>());
    Install<AdColonySdk>(std::make_shared<AdColonyStandIn>());
    Install<ApplovinSdk>(std::make_shared<ApplovinStandIn>());
    Install<VungleSdk>(std::make_shared<VungleStandIn>());
    Install<IronSourceSdk>(std::make_shared<IronSourceStandIn>());
    Install<ChartboostSdk>(std::make_shared<ChartboostStandIn>());
    Install<FanSdk>(std::make_shared<FanStandIn>());
    Install<KestrelAdsSdk>(std::make_shared<KestrelAdsStandIn>());
}

} // namespace Platform
