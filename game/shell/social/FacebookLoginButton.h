#pragma once

#include "game/core/Zarvex.h"
#include "modules/localization/TextLocalize.h"

namespace Zarvex {

/// Makes its button log the player into the social network, after which the game starts anew for that identity.
class FacebookLoginButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// What fills the button's caption.
    Q_PROPERTY(VNCore::TextLocalize* text MEMBER text REQUIRED)
    /// The key of the caption for a player who is logged in.
    Q_PROPERTY(QString loggedText MEMBER loggedText)
    /// Removes the button for such a player instead.
    Q_PROPERTY(bool shouldDisableButton MEMBER shouldDisableButton)

private:
    void Start() override;

    void OnClick();

    QPointer<TextLocalize> text;
    QString loggedText = "Logged";
    bool shouldDisableButton = true;
    bool isLoggingIn = false;
};

} // namespace Zarvex
