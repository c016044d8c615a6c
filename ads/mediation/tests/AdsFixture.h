#pragma once

#include "ads/mediation/Ads.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNAppLifecycleManager.h"
#include "framework/signals/GameServices.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/timers/TimeService.h"
#include "modules/appevents/ISession.h"
#include "modules/privacy/IPrivacyPolicy.h"

namespace VNCore::Ads {

/// Keeps every event that the mediation reports.
class RecordingAnalytics : public IAnalytics {
public:
    void SetUserProperty(const std::string&, const std::string&) override {}
    void IncrementUserProperty(const std::string&, int) override {}
    void SetScreen(const std::string&) override {}
    void LogPurchase(const std::string&, float, const std::string&, bool) override {}

    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override
    {
        Json values = Json::object();
        for (const AnalyticsParameter& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.parameterKey] = value; }, parameter.parameterValue);
        events[name].push_back(values);
    }

    /// For each event of that name, the values of these parameters: "a 1", with "-" for a missing one.
    std::vector<std::string> Sent(const std::string& name, const std::vector<std::string>& keys)
    {
        std::vector<std::string> lines;
        for (const Json& event : events[name]) {
            std::vector<std::string> words;
            for (const std::string& key : keys) {
                const Json value = event.value(key, Json("-"));
                words.push_back(value.is_string() ? value.get<std::string>()
                                                  : fmt::format("{:.0f}", value.get<double>()));
            }
            lines.push_back(fmt::format("{}", fmt::join(words, " ")));
        }
        return lines;
    }

    std::map<std::string, std::vector<Json>> events;
};

/// Delivers the text that a test gives it.
struct TextProvider : IJsonFileProvider {
    explicit TextProvider(std::string json) : text(std::move(json)) {}

    Task<std::optional<std::string>> GetJsonContent(const BuildConfig&) override
    {
        return Promise<std::optional<std::string>>::Resolved(text);
    }

    std::string text;
};

/// An answer to the question of consent.
struct GivenConsent : IPrivacyPolicy {
    bool HasConsented() const override { return hasConsented; }
    void SetConsent(bool agree) override { hasConsented = agree; }
    void OpenPrivacyPolicy() override {}
    void OpenTermsOfService() override {}

    bool hasConsented = true;
};

/// Keeps one rewarded video ready for each location that it was asked for, as a game does, and asks again for a
/// location whose video was lost.
class Videos : public Owner {
public:
    void RequestVideoAd(const AdLocation& location)
    {
        IRewardedAds* const mediator = ServiceLocator::GameServices::GetService<IAds>()->Rewarded();
        if (CanShowVideoAd(location) || !mediator)
            return;

        struct Heard {
            std::weak_ptr<IRewardedObject> video;
            bool isInvalidated = false;
        };
        const auto heard = std::make_shared<Heard>();
        const auto whenValid = [this, location, heard](std::shared_ptr<IRewardedObject> video) {
            heard->video = video;
            ready.insert_or_assign(location, std::move(video));
            cached.push_back(location);
        };
        const auto whenFinished = [this, location, heard] {
            if (const auto video = ready.find(location); video != ready.end() && video->second == heard->video.lock())
                ready.erase(video);
            if (heard->isInvalidated)
                RequestVideoAd(location);
        };
        mediator->GetRewardedAdRequest(
            location, Guard(whenValid), [heard] { heard->isInvalidated = true; }, Guard(whenFinished));
    }

    bool CanShowVideoAd(const AdLocation& location) const { return ready.contains(location); }

    void ShowRewardedVideo(const AdLocation& location, std::function<void(bool)> callback)
    {
        const auto video = ready.extract(location);
        if (video)
            video.mapped()->ShowAd(std::move(callback));
    }

    /// The locations in the order in which their videos became ready.
    std::vector<AdLocation> cached;

private:
    std::map<AdLocation, std::shared_ptr<IRewardedObject>> ready;
};

/// The real mediation, without the rest of the app.
template <class SomeHarness = Harness>
class AdsFixture : public HarnessTest<SomeHarness> {
protected:
    const AdLocation City = AdLocation::Default();
    const AdLocation Hurry{"PawnShopHurryTimer"};

    /// Takes the place of any mediation that runs.
    void StartAds(std::unique_ptr<IJsonFileProvider> source, NetworkInitializers networks)
    {
        const auto adsAnalytics = std::make_shared<AdsAnalytics>(analytics);
        ServiceLocator::GameServices::RegisterService<IAds>(
            std::make_shared<Ads>(std::make_unique<AdsConfigProvider>(std::move(source), adsAnalytics, build),
                                  NetworkFactory(std::move(networks), consent, proxy),
                                  std::make_unique<MediatorFactory>(gameCriteria, adsAnalytics), session, *proxy));
        videos.emplace();
    }

    void StartAds(const std::string& config, NetworkInitializers networks)
    {
        StartAds(std::make_unique<TextProvider>(config), std::move(networks));
    }

    static IAds& GetAds() { return *ServiceLocator::GameServices::GetService<IAds>(); }

    /// Asks for a video at each of the game's two locations.
    void RequestVideos()
    {
        videos->RequestVideoAd(City);
        videos->RequestVideoAd(Hurry);
    }

    void ShowVideo(const AdLocation& location)
    {
        videos->ShowRewardedVideo(location, [this](bool rewarded) { answers.push_back(rewarded); });
    }

    /// Lets a long time pass in few frames.
    void Fly(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            Application::Current().Step(1);
            proxy->UpdateEvent.Raise();
        }
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    BuildConfig build;
    GameCriteria gameCriteria;
    GivenConsent consent;
    std::shared_ptr<ISession> session = std::make_shared<ISession>();
    std::shared_ptr<IKestrelEventProxy> proxy = std::make_shared<IKestrelEventProxy>();
    std::shared_ptr<ITimeService> clock = NativeTimeService::Instance();
    std::shared_ptr<IVNObjectSerializer> store = VNObjectSerializer::Instance();
    /// The game's side of the rewarded videos, new with every mediation.
    std::optional<Videos> videos;
    /// What the game was told of its videos.
    std::vector<bool> answers;
};

} // namespace VNCore::Ads
