#include "game/auction/screens/bidding/CurrentLotTextUI.h"

#include "engine/widgets/Label.h"

namespace Zarvex {

void CurrentLotTextUI::Awake()
{
    dispatcher->AddListener<OnLotStartedSignal>(this, &CurrentLotTextUI::OnLotStarted);
}

void CurrentLotTextUI::Start()
{
    UpdateLotCounter(Room().GetCurrentLotIndex(), Room().GetLotCount());
}

void CurrentLotTextUI::UpdateLotCounter(int lotIndex, int lotCount)
{
    Object().GetInChildren<Label>()->SetText(fmt::format("UNIT {}/{}", lotIndex + 1, lotCount));
}

} // namespace Zarvex
