/*
 * Writes the lot counter once at start from the room, and again from the signal whenever a lot
 * starts.
 */
#include "game/auction/screens/bidding/CurrentLotTextUI.h"

#include "engine/widgets/Label.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

void CurrentLotTextUI::Awake()
{
    dispatcher->AddListener<OnLotStartedSignal>(this, &CurrentLotTextUI::OnLotStarted);
}

void CurrentLotTextUI::Start()
{
    // Covers a lot that was already up before this object began to listen.
    UpdateLotCounter(Room().GetCurrentLotIndex(), Room().GetLotCount());
}

void CurrentLotTextUI::UpdateLotCounter(int lotIndex, int lotCount)
{
    // The index counts from zero and players count from one: index 0 of 5 lots is written as 1 and
    // 5.
    Object().GetInChildren<Label>()->SetText(
        Localization::GetAndFormat("LotCounterText", {std::to_string(lotIndex + 1), std::to_string(lotCount)}));
}

} // namespace Zarvex
