#pragma once

#include "modules/analytics/IAnalytics.h"
#include "modules/privacy/IPrivacyPolicy.h"

#include <memory>

namespace VNCore {

/// Reports the player's consent, and their visits to the legal pages.
class PrivacyPolicyAnalytics {
public:
    explicit PrivacyPolicyAnalytics(std::shared_ptr<IAnalytics> hub);

    /// Throws when the new state is no answer.
    void LogPrivacyConsentChanged(UserConsentState previousConsent, UserConsentState newConsent) const;
    void LogTermsOfServiceOpened() const { analytics->SendEvent("vn_opened_tos", {}); }
    void LogPrivacyPolicyOpened() const { analytics->SendEvent("vn_opened_pp", {}); }

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore
