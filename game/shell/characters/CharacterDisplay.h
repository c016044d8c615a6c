#pragma once

#include "game/core/Zarvex.h"

namespace Zarvex {

struct OnUpdateCharacterSignal;

/// Base of the behaviours that show which character is selected for as long as they are enabled.
class CharacterDisplay : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only the base of character displays")

protected:
    void OnEnable() override;
    void OnDisable() override;

    void FollowSelection();
    void ShowCurrentSelection();
    virtual void ShowSelection(const std::string& selectedId) = 0;

private:
    void OnUpdateCharacter(const OnUpdateCharacterSignal& signal);
};

} // namespace Zarvex
