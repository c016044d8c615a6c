/*
 * Plays a claim's animation from reset labels to hidden object. Play resets the view and starts
 * PlayAsync, which sets the animator's triggers and starts a CountValues for the money and, above
 * zero, one for the tokens. With tokens the fixed waits add up to 0.5 + 0.5 + 1.7 + 0.5 = 3.2
 * seconds, without them to 1.9.
 */
#include "game/economy/pawnshop/ClaimAnimView.h"

#include "game/core/text/Text.h"

namespace Zarvex {

constexpr float UpdatesPerSecond = 30;

void ClaimAnimView::Play(float sc, float pawnToken)
{
    StopAllRoutines();
    scValueText->SetText("$ 0");
    pawnTokensValueText->SetText("0");
    Object().SetActive(true);
    PlayAsync(sc, pawnToken);
}

Task<> ClaimAnimView::PlayAsync(float scValue, float pawnTokenValue)
{
    const bool showToken = pawnTokenValue > 0;
    animator->SetTrigger(showToken ? "MoneyAndToken" : "MoneyOnly");
    co_await Seconds(showToken ? 0.5 : 0.2);

    // Not awaited, so that the tokens can start half a second after the money.
    CountValues(scValue, scValueText, countDurationSeconds, "$ ");
    if (showToken) {
        co_await Seconds(0.5);
        CountValues(pawnTokenValue, pawnTokensValueText, countDurationSeconds, "");
    }
    co_await Seconds(showToken ? 1.7 : 1.2);

    animator->SetTrigger("Exit");
    co_await Seconds(0.5);
    Object().SetActive(false);
}

Task<> ClaimAnimView::CountValues(float endValue, QPointer<Label> text, float durationSeconds, std::string prefix)
{
    const float updates = durationSeconds * UpdatesPerSecond;
    for (const std::int64_t value : CountUpSteps(endValue, updates)) {
        text->SetText(prefix + std::to_string(value));
        co_await Seconds(1 / updates);
    }
}

} // namespace Zarvex
