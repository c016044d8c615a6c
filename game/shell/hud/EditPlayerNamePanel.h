#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

class PlayerProfile;

/// The player has chosen a name, which the server may not have yet.
struct OnUpdatePlayerNameSignal : Signal {
    std::string PlayerName;
};

/// Lets the player change the name.
class EditPlayerNamePanel : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextField* editPlayerNameField MEMBER editPlayerNameField REQUIRED)
    /// The warning about an empty name.
    Q_PROPERTY(Engine::Label* alertText MEMBER alertText REQUIRED)
    /// The warning that the name could not be saved.
    Q_PROPERTY(Engine::Label* failureText MEMBER failureText REQUIRED)
    Q_PROPERTY(Engine::Button* button MEMBER button REQUIRED)

public:
    Task<> CheckPlayerName();
    /// Leaves without saving.
    Q_INVOKABLE void Close();

private:
    void Awake() override;
    void Start() override;

    Task<> ShowCurrentName();

    QPointer<TextField> editPlayerNameField;
    QPointer<Label> alertText;
    QPointer<Label> failureText;
    QPointer<Button> button;
    std::shared_ptr<PlayerProfile> playerProfile;
};

} // namespace Zarvex
