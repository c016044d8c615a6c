#pragma once

#include "framework/text/EnumNames.h"

namespace VNCore {

enum class UserConsentState { NotAnswered = 0, Declined = 1, Accepted = 2 };

inline EnumNames<UserConsentState> NamesOf(UserConsentState)
{
    return {"NotAnswered", "Declined", "Accepted"};
}

/// The player's consent to data processing, and the legal pages.
class IPrivacyPolicy {
public:
    virtual ~IPrivacyPolicy() = default;

    virtual bool HasConsented() const = 0;
    virtual void SetConsent(bool agree) = 0;
    /// These open the system's browser.
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenTermsOfService() = 0;
};

} // namespace VNCore
