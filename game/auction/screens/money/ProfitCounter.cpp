/*
 * Rolls a row of reels and stops them on a profit. SetProfit loads the digits and clears the last
 * result's look, and StartCounter then spins the reels in use and hands over to TriggerStop, which
 * stops them one by one and reveals sign and colour last. SetProfit must come first, as the later
 * steps read its total and reel count.
 */
#include "game/auction/screens/money/ProfitCounter.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

static Label& DigitOf(SceneObject reel)
{
    return *reel.Children().at(0).Get<Label>();
}

static Animator& AnimatorOf(SceneObject reel)
{
    return *reel.Get<Animator>();
}

void ProfitCounter::SetProfit(int profitAmmount)
{
    for (const SceneObject object : image)
        object.SetActive(true);
    profitTotal = profitAmmount;
    Q_EMIT profitTotalChanged();

    // Widened first, since the lowest int has no positive counterpart in an int.
    std::string digits = std::to_string(std::abs(std::int64_t(profitAmmount)));
    if (std::ssize(digits) > numberSlots.size())
        digits.assign(std::size_t(numberSlots.size()), '9');
    usedReels = std::ssize(digits);
    // Digits are read from the back: -25 puts 5 in reel 0 and 2 in reel 1.
    for (qsizetype i = 0; i < usedReels; ++i)
        AnimatorOf(numberSlots[i]).SetInteger("Value", digits.rbegin()[i] - '0');

    MinusSign().SetActive(false);
    PaintDigits(Qt::black);
}

void ProfitCounter::StartCounter()
{
    PlaySound("sfx_results_slot_roll");
    for (qsizetype i = 0; i < numberSlots.size(); ++i) {
        DigitOf(numberSlots[i]).SetActive(i < usedReels);
        if (i < usedReels)
            AnimatorOf(numberSlots[i]).SetTrigger("Spin");
    }
    TriggerStop();
}

Task<> ProfitCounter::TriggerStop()
{
    co_await Seconds(loopDuration);
    for (qsizetype i = 0; i < usedReels; ++i) {
        co_await Seconds(intervalDuration);
        AnimatorOf(numberSlots[i]).SetTrigger("Stop");
        PlaySound("sfx_results_slot_stop");
    }
    // Zero stays black and unsigned.
    if (profitTotal == 0)
        co_return;

    co_await Seconds(negativeRevealTime);
    MinusSign().SetActive(profitTotal < 0);
    PaintDigits(profitTotal < 0 ? Qt::red : Qt::green);
}

SceneObject ProfitCounter::MinusSign() const
{
    return SceneObject(numberSlots.last()).Children().at(1);
}

void ProfitCounter::PaintDigits(QColor color) const
{
    for (QQuickItem* reel : numberSlots)
        DigitOf(reel).SetColor(color);
}

} // namespace Zarvex
