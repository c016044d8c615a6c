/*
 * Declares a screen whose widgets are handed over by QML and whose coroutines share one client.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "game/shell/social/FacebookUserUI.h"

namespace Zarvex {

// A forward declaration is enough here, because the class holds the client only through a shared
// pointer.
class FacebookClient;

/// The developers' test screen for the social network: it logs in and lists the user's friends.
class FacebookLoginPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* loginButton MEMBER loginButton REQUIRED)
    Q_PROPERTY(Engine::Label* loginStatus MEMBER loginStatus REQUIRED)
    Q_PROPERTY(Engine::Picture* loginUserPhoto MEMBER loginUserPhoto REQUIRED)
    Q_PROPERTY(QQmlListProperty<Zarvex::FacebookUserUI> facebookUserUi READ facebookUserUi)

public:
    Q_INVOKABLE void Close() { Scenes::Remove(Scenes::NameOf(Object())); }

private:
    void Start() override;

    Task<> LogIn();
    Task<> ShowUser();
    Task<> ShowFriends();

    QPointer<Button> loginButton;
    QPointer<Label> loginStatus;
    QPointer<Picture> loginUserPhoto;
    // The rows come from the scene, so their number limits how many friends can be shown.
    SceneList<FacebookUserUI> facebookUserUi{this};
    // Null until Start creates it, which happens before the button is given its listener.
    std::shared_ptr<FacebookClient> facebookClient;
};

} // namespace Zarvex
