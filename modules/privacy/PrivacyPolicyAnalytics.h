#pragma once

#include "modules/analytics/IAnalytics.h"
#include "modules/privacy/IPrivacyPolicy.h"

#include <memory>

namespace VNCore {

/// Where the player's consent, and their visits to the legal pages, are reported.
class IPrivacyPolicyAnalytics {
public:
    virtual ~IPrivacyPolicyAnalytics() = default;

    /// Throws when the new state is no answer.
    virtual void LogPrivacyConsentChanged(UserConsentState previousConsent, UserConsentState newConsent) const = 0;
    virtual void LogTermsOfServiceOpened() const = 0;
    virtual void LogPrivacyPolicyOpened() const = 0;
};

/// Reports them to the analytics hub.
class PrivacyPolicyAnalytics final : public IPrivacyPolicyAnalytics {
public:
    explicit PrivacyPolicyAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogPrivacyConsentChanged(UserConsentState previousConsent, UserConsentState newConsent) const override;
    void LogTermsOfServiceOpened() const override { analytics->SendEvent("vn_opened_tos", {}); }
    void LogPrivacyPolicyOpened() const override { analytics->SendEvent("vn_opened_pp", {}); }

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore
