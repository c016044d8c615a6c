#pragma once

#include "framework/app/IVNAppComponent.h"
#include "modules/cloudsave/ICloudSaveServices.h"
#include "modules/login/IVNLogin.h"
#include "modules/social/SocialAnalytics.h"

namespace VNCore {

/// The login module, which keeps the social network, the identity module and the cloud save's user in step.
class VNLogin : public IVNLogin, public IVNAppComponent, public Owner {
public:
    VNLogin(std::shared_ptr<IAuthProvider> auth, std::shared_ptr<ISocialNetwork> social,
            std::shared_ptr<ICloudSaveServices> cloudSave, std::shared_ptr<ISocialAnalytics> analytics);

    void Initialize() override;
    void NotifyAppResume() override { CheckConnection(); }
    void NotifyGotFocus() override { CheckConnection(); }

    const std::optional<VNLoginUser>& LoggedUser() const override { return loggedUser; }
    void Login(IVNLoginResult callback, Providers provider) override;
    void Logout(IVNLoginResult callback, Providers provider) override;
    bool IsLoggedIntoSocial() const override { return socialNetwork->IsLoggedIn(); }
    Task<bool> RestoreGameUser() override;

private:
    /// What a social logout does with an anonymous game user.
    enum class Guest { Keep, Replace };

    struct Outcome {
        bool success;
        std::string message;
    };

    /// A social login stores three users one after the other: the social login, the cross-app user and then the
    /// account's game user, and each may be lost on its own, as a file that cannot be read is. It counts when all three
    /// are there; anything less is undone at the start, and the game user, a guest unless the account's was stored,
    /// stays.
    void UndoPartialSignIn();
    Task<> RestoreLoggedUser();
    Task<> LoginWithInstallation(IVNLoginResult callback);
    Task<> LoginWithFacebook(IVNLoginResult callback);
    Task<Outcome> Attempt(Task<> login, std::string providerName);
    Task<> SendLoginAnalytics();
    Task<> LogoutFromFacebook(IVNLoginResult callback, Guest guest);
    Task<> CheckConnection();

    void UpdateCloudSaveUserId();
    void Finish(const decltype(OnLogin)& event, const IVNLoginResult& callback, const Outcome& outcome,
                Providers provider);

    std::shared_ptr<IAuthProvider> authProvider;
    std::shared_ptr<ISocialNetwork> socialNetwork;
    std::shared_ptr<ICloudSaveServices> cloudSaveServices;
    std::shared_ptr<ISocialAnalytics> socialAnalytics;
    bool isRefreshingLoginStatus = false;
    bool isInitialized = false;
    /// A resume or focus came before the initialisation, which then checks the connection.
    bool isCheckDue = false;
    std::optional<VNLoginUser> loggedUser;
};

} // namespace VNCore
