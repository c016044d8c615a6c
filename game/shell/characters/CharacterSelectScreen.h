#pragma once

#include "game/shell/characters/CharacterSelectionIndicator.h"

namespace Zarvex {

/// Switches on the toggle of the selected character's card, and off those of the others.
class CharacterSelectScreen : public Zarvex::CharacterDisplay {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void ShowSelection(const std::string& selectedId) override;

    Task<> ShowSelectionNextFrame();

    std::vector<QPointer<CharacterSelectionIndicator>> characterPanels;
};

} // namespace Zarvex
