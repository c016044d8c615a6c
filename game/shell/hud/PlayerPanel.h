/*
 * Reads the name and photo once, when the panel starts; from then on the name alone follows
 * changes, through OnUpdatePlayerNameSignal, whose forward declaration spares this header the name
 * editor's.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

struct OnUpdatePlayerNameSignal;

/// Shows the player's photo and, given a label, the name.
class PlayerPanel : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* playerName MEMBER playerName)
    Q_PROPERTY(Engine::Picture* playerPhoto MEMBER playerPhoto REQUIRED)

public:
    void UpdatePlayerName(const std::string& text);

private:
    void Start() override;

    Task<> LoadProfile();
    void OnPlayerName(const OnUpdatePlayerNameSignal& signal);

    QPointer<Label> playerName;
    QPointer<Picture> playerPhoto;
};

} // namespace Zarvex
