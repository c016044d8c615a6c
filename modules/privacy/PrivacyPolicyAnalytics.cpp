/*
 * Turns changes of consent into events with true or false fields for the analytics hub.
 */
#include "modules/privacy/PrivacyPolicyAnalytics.h"

#include "framework/utilities/Extensions.h"

namespace VNCore {

PrivacyPolicyAnalytics::PrivacyPolicyAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

void PrivacyPolicyAnalytics::LogPrivacyConsentChanged(UserConsentState previousConsent,
                                                      UserConsentState newConsent) const
{
    // NotAnswered would go out as false below and pass for Declined.
    if (newConsent == UserConsentState::NotAnswered)
        throw ArgumentException("newStatus can not be NotAnswered.");

    AnalyticsParameters parameters{{"new_status", newConsent == UserConsentState::Accepted}};
    // Without previous_status the event marks a first answer; a change from Declined to Accepted
    // sends false here and true as new_status.
    if (previousConsent != UserConsentState::NotAnswered)
        parameters.emplace_back("previous_status", previousConsent == UserConsentState::Accepted);
    analytics->SendEvent("vn_privacy_consent_changed", parameters);
}

} // namespace VNCore
