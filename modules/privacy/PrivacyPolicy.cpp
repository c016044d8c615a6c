/*
 * Keeps the player's answer on data processing across runs and opens the legal pages. Initialize
 * reads the stored answer; if there is none and the game has a solver, the module stays
 * uninitialized until AskForConsent has finished waiting. The solver's result carries no answer,
 * so a new one comes in through SetConsent, which stores, logs and reports it. Both pages go
 * through OpenPage, which fills in the app and the language.
 */
#include "modules/privacy/PrivacyPolicy.h"

#include "engine/device/Settings.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/Utils.h"
#include "modules/localization/LocalizationCultureInfo.h"

namespace VNCore {

constexpr auto LogSource = "PrivacyPolicy";
// Names the stored answer; under another key, earlier answers would not be found and players would
// be asked again.
constexpr auto PRIVACY_POLICY_CONSENT_STATE_KEY = "_VN_PrivacyPolicyConsentState";

static std::string BuiltInTemplate(std::string_view host)
{
    return Settings::Host(host) + "?app={0}&locale={1}";
}

PrivacyPolicy::PrivacyPolicy(std::shared_ptr<IUserConsentSolver> solver, std::shared_ptr<IVNObjectSerializer> store,
                             std::shared_ptr<IPrivacyPolicyAnalytics> reporter, std::shared_ptr<IWebRequests> webUtils,
                             std::shared_ptr<IPrivacyPolicyCustomUrl> customUrl)
    : serializer(Extensions::ThrowIfNull(std::move(store), "serializer")), userConsentSolver(std::move(solver)),
      analytics(Extensions::ThrowIfNull(std::move(reporter), "analytics")),
      webRequests(Extensions::ThrowIfNull(std::move(webUtils), "webUtils")),
      privacyPolicyCustomUrl(std::move(customUrl))
{
}

void PrivacyPolicy::Initialize()
{
    initialized = false;
    // A damaged answer must not keep the app from ever starting.
    consentState = serializer->ReadAndDeserialize<UserConsentState>(PRIVACY_POLICY_CONSENT_STATE_KEY);

    // Without a solver the start goes on with the question open, and HasConsented stays false.
    if (consentState == UserConsentState::NotAnswered && userConsentSolver)
        AskForConsent();
    else
        initialized = true;
}

Task<> PrivacyPolicy::AskForConsent()
{
    try {
        co_await userConsentSolver->SolveConsent();
    } catch (const std::exception& error) {
        VNDebug::LogError(error.what(), LogSource);
    }
    // Also reached after the solver has failed, since the start would otherwise wait for good.
    initialized = true;
}

void PrivacyPolicy::SetConsent(bool agree)
{
    // The exchange hands back the old state as it sets the new one. Repeating an answer still
    // saves and reports it, for example as Accepted to Accepted.
    const UserConsentState previous =
        std::exchange(consentState, agree ? UserConsentState::Accepted : UserConsentState::Declined);
    serializer->SerializeAndSave(PRIVACY_POLICY_CONSENT_STATE_KEY, consentState);
    VNDebug::Log(FormatInvariant("Consent changed. Previous: {0} New: {1}", previous, consentState), LogSource);
    analytics->LogPrivacyConsentChanged(previous, consentState);
}

void PrivacyPolicy::OpenPrivacyPolicy()
{
    OpenPage(privacyPolicyCustomUrl ? privacyPolicyCustomUrl->PRIVACY_POLICY_URL()
                                    : BuiltInTemplate("libraryPrivacyPolicy"));
    analytics->LogPrivacyPolicyOpened();
}

void PrivacyPolicy::OpenTermsOfService()
{
    OpenPage(privacyPolicyCustomUrl ? privacyPolicyCustomUrl->TERMS_OF_SERVICE_URL()
                                    : BuiltInTemplate("libraryTermsOfService"));
    analytics->LogTermsOfServiceOpened();
}

void PrivacyPolicy::OpenPage(const std::string& addressTemplate) const
{
    // The locale is the language's full name, such as Portuguese, or Unknown when there is no
    // current language.
    const LocalizationCultureInfo* language = LocalizationCultureInfo::Current();
    webRequests->OpenURL(
        FormatInvariant(addressTemplate, Utils::AppIdentifier(), language ? language->FullName : "Unknown"));
}

} // namespace VNCore
