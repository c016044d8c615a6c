#pragma once

#include "ads/mediation/Ads.h"
#include "ads/mediation/service/AdsService.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNAppLifecycleManager.h"
#include "framework/signals/GameServices.h"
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

/// The real mediation and the game's ad service, without the rest of the app.
template <class SomeHarness = Harness>
class AdsFixture : public HarnessTest<SomeHarness> {
protected:
    const AdLocation City = AdLocation::Default();
    const AdLocation Hurry{"PawnShopHurryTimer"};

    /// Takes the place of any mediation that runs.
    void StartAds(std::unique_ptr<IJsonFileProvider> source, NetworkInitializers networks)
    {
        const auto adsAnalytics = std::make_shared<AdsAnalytics>(analytics);
        ServiceLocator::GameServices::RegisterService<GameSignals::SignalDispatcher>(
            std::make_shared<GameSignals::SignalDispatcher>());
        ServiceLocator::GameServices::RegisterService<IAds>(
            std::make_shared<Ads>(std::make_unique<AdsConfigProvider>(std::move(source), adsAnalytics, build),
                                  NetworkFactory(std::move(networks), consent, proxy),
                                  MediatorFactory(gameCriteria, adsAnalytics), session, *proxy));
        ServiceLocator::GameServices::RegisterService<Zarvex::IAdsService>(std::make_shared<Zarvex::Ads::AdsService>());
    }

    void StartAds(const std::string& config, NetworkInitializers networks)
    {
        StartAds(std::make_unique<TextProvider>(config), std::move(networks));
    }

    static IAds& GetAds() { return *ServiceLocator::GameServices::GetService<IAds>(); }
    static Zarvex::IAdsService& Service() { return *ServiceLocator::GameServices::GetService<Zarvex::IAdsService>(); }

    void ShowVideo(const AdLocation& location)
    {
        Service().ShowRewardedVideo(location, [this](bool rewarded) { answers.push_back(rewarded); });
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
    /// What the game was told of its videos.
    std::vector<bool> answers;
};

} // namespace VNCore::Ads
