#pragma once

#include "framework/app/IVNAppComponent.h"
#include "modules/identity/IAuthProvider.h"

#include <map>

namespace VNCore {
namespace PushNotifications {

/// A source of push tokens and messages.
class IPushNotificationsProvider {
public:
    virtual ~IPushNotificationsProvider() = default;

    virtual void Initialize() = 0;

    Event<const std::string&> TokenReceived;
    Event<const std::map<std::string, std::string>&> MessageReceived;
};

} // namespace PushNotifications

/// The provider of a build without a messaging service: its token is empty.
class VNPushNotificationsDummy : public IPushNotificationsProvider {
public:
    void Initialize() override { TokenReceived.Raise(""); }
};

namespace PushNotifications {

/// Tells the push backend which token belongs to the game user, unless it has told it so before.
class VNPushNotifications : public IVNAppComponent, public Owner {
public:
    VNPushNotifications(std::shared_ptr<IPushNotificationsProvider> provider, std::shared_ptr<IAuthProvider> auth);

    void Initialize() override;
    void Shutdown() override;

private:
    void OnTokenReceived(const std::string& token);
    void SendTokenIfNeeded();
    Task<> Register(std::string gameUserId);
    void EndSending();
    void Save() const;

    std::shared_ptr<IPushNotificationsProvider> notificationProvider;
    std::shared_ptr<IAuthProvider> authProvider;
    std::string currentToken;
    std::string tokenBeingSent;
    /// Kept in memory only: the registration in flight ends with the app.
    std::string userBeingSent;
    /// Of the last registration that succeeded.
    std::string lastSentToken;
    std::string lastGameUserId;
};

} // namespace PushNotifications

namespace VNPushNotificationsFactory {
std::shared_ptr<VNPushNotifications> Create(std::shared_ptr<IAuthProvider> authProvider);
}

} // namespace VNCore
