#include "game/auction/screens/collect/SkipCollectButton.h"

#include "engine/widgets/Button.h"
#include "game/auction/match/AuctionController.h"
#include "game/auction/yard/LotBox.h"
#include "game/auction/yard/LotItem.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

constexpr float SecondsBetweenTaps = 0.1f;

void SkipCollectButton::Awake()
{
    Get<Button>()->OnClick.Add(this, &SkipCollectButton::OnButtonClicked);
}

void SkipCollectButton::OnButtonClicked()
{
    PlaySound(ButtonSound);
    Skip();
    GameServices::GetService<AnalyticsService>()->LogSkipCollect(AuctionController::GetInstance()->currentCollecting);
}

template <class Prop>
Task<> SkipCollectButton::TapEach(void (Prop::*tap)())
{
    for (const QPointer<Prop>& prop : FindAll<Prop>()) {
        if (!prop || prop->collected)
            continue;
        // Props of other lots ignore the tap, and cost no wait.
        (prop->*tap)();
        if (prop->collected)
            co_await Seconds(SecondsBetweenTaps);
    }
}

Task<> SkipCollectButton::Skip()
{
    // Boxes first, so that the second pass finds what they held.
    co_await TapEach(&LotBox::InvokeOnBoxClicked);
    co_await TapEach(&LotItem::InvokeOnItemClicked);
}

} // namespace Zarvex
