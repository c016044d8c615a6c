#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/app/VNArguments.h"
#include "framework/storage/VNObjectSerializer.h"
#include "framework/web/WebRequests.h"
#include "modules/privacy/PrivacyPolicyAnalytics.h"

namespace VNCore {

/// The privacy module. While the question is open, it holds up the start until the game's solver has settled.
class PrivacyPolicy : public IPrivacyPolicy, public IVNAppComponent, public Owner {
public:
    /// The solver and the game's own addresses may be null.
    PrivacyPolicy(std::shared_ptr<IUserConsentSolver> solver, std::shared_ptr<IVNObjectSerializer> store,
                  std::shared_ptr<IPrivacyPolicyAnalytics> reporter, std::shared_ptr<IWebRequests> webUtils,
                  std::shared_ptr<IPrivacyPolicyCustomUrl> customUrl);

    void Initialize() override;
    void Shutdown() override { initialized = false; }
    bool Initialized() const override { return initialized; }

    bool HasConsented() const override { return consentState == UserConsentState::Accepted; }
    void SetConsent(bool agree) override;
    void OpenPrivacyPolicy() override;
    void OpenTermsOfService() override;

private:
    Task<> AskForConsent();
    void OpenPage(const std::string& addressTemplate) const;

    bool initialized = false;
    UserConsentState consentState = UserConsentState::NotAnswered;
    std::shared_ptr<IVNObjectSerializer> serializer;
    std::shared_ptr<IUserConsentSolver> userConsentSolver;
    std::shared_ptr<IPrivacyPolicyAnalytics> analytics;
    std::shared_ptr<IWebRequests> webRequests;
    std::shared_ptr<IPrivacyPolicyCustomUrl> privacyPolicyCustomUrl;
};

} // namespace VNCore
