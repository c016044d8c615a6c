/*
 * Turns the selected character into toggle states on the child cards, starting one frame after
 * enabling and again on each selection signal.
 */
#include "game/shell/characters/CharacterSelectScreen.h"

namespace Zarvex {

void CharacterSelectScreen::OnEnable()
{
    characterPanels = Object().GetAllInChildren<CharacterSelectionIndicator>();
    FollowSelection();
    ShowSelectionNextFrame();
}

Task<> CharacterSelectScreen::ShowSelectionNextFrame()
{
    co_await NextFrame();
    ShowCurrentSelection();
}

void CharacterSelectScreen::ShowSelection(const std::string& selectedId)
{
    const auto selected = std::ranges::find(characterPanels, selectedId, &CharacterSelectionIndicator::CharacterId);
    if (selected == characterPanels.end())
        return;

    // The toggles change silently, and then the selected one alone raises OnValueChanged, so that
    // its listeners run even if it was already on.
    for (const auto& panel : characterPanels)
        panel->GetToggle()->SetOnWithoutNotify(panel == *selected);
    (*selected)->GetToggle()->OnValueChanged.Raise(true);
}

} // namespace Zarvex
