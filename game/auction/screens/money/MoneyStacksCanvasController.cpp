/*
 * Plays a money effect on one timeline that starts in ResetMoney. It clears the earlier run,
 * derives the number of stacks from the value, creates them hidden, deals them to piles and gives
 * each its own tween sequence. Background, glow and text run in a further sequence, timed by the
 * same ExitDelay as the stacks. The order matters, as totalStacks and the stack list must be
 * settled before anything is animated.
 */
#include "game/auction/screens/money/MoneyStacksCanvasController.h"

#include "engine/core/Random.h"
#include "engine/device/Input.h"
#include "game/core/text/Text.h"

namespace Zarvex {

using enum QEasingCurve::Type;

void MoneyStacksCanvasController::Update()
{
    // Space replays the effect with the current value.
    if (Input::KeyWentDown(Qt::Key_Space)) {
        Log::Info("space key was pressed");
        ResetMoney();
    }
}

void MoneyStacksCanvasController::ResetMoney()
{
    // Tweens and routines go first, since they would otherwise keep moving stacks that are about
    // to be destroyed and keep writing the old count.
    Tween::KillAll(this);
    StopAllRoutines();
    for (const SceneObject& stack : std::exchange(stacks, {}))
        stack.Destroy();

    // Sets totalStacks, on which all that follows depends: a value of 100 gives the root of 4, so
    // 2 stacks, and 101 gives 3. Zero or less gives none, and only the surroundings play.
    CreateStacks(moneyValue);
    for (int i = 0; i < totalStacks; ++i)
        stacks.push_back(Instantiate(stackTemplates.value(Random::Range(0, int(stackTemplates.size()))), Object()));
    // Hides the new stacks at the spawn point, so that none shows before its own fade begins.
    ResetStacksPosition();

    // Dealt for the same number as there are stacks, because AnimateStack looks up its place by
    // the stack's index.
    const MoneyPiles piles = MoneyPiles::Deal(totalStacks, {pileProportions.begin(), pileProportions.end()});
    for (int i = 0; i < totalStacks; ++i)
        AnimateStack(i, piles);
    AnimateSurroundings();
}

void MoneyStacksCanvasController::ResetStacksPosition()
{
    for (const SceneObject& stack : stacks) {
        stack.SetPosition(PositionOf(Spawn));
        stack.SetAlpha(0);
    }
}

// The last stack leaves timeOnScreenBeforeExit plus three intervals after it entered, however many
// there are. With 16 stacks, an interval of 0.06 and a time of 1, stack 15 enters at 0.96 and
// leaves at 2.14, while stack 0 leaves at 3.04.
float MoneyStacksCanvasController::ExitDelay(int index) const
{
    // The last stack to arrive leaves first.
    return timeOnScreenBeforeExit + stackMovementInterval * float(2 * (totalStacks + 1) - index);
}

// Schedules one stack's whole life: fade in and rise, drop onto its pile, tilt a little, then fly
// to the exit and shrink.
void MoneyStacksCanvasController::AnimateStack(int index, const MoneyPiles& piles)
{
    const SceneObject stack = stacks[std::size_t(index)];
    const auto [pile, height] = piles.places[std::size_t(index)];
    // Centres the row of piles on the base: three piles get -1, 0 and 1, two get -0.5 and 0.5.
    const float fromMiddle = float(pile) - float(pileProportions.size() - 1) / 2;
    const QVector3D foot = PositionOf(PileBase) + fromMiddle * newStackOffest;
    const QVector3D place = foot + float(height) * verticalStackOffest;
    // Straight over the target and ten steps above the tallest pile, so every stack starts its
    // fall from the same height, clear of the piles.
    const QVector3D above(place.x(), foot.y() + float(piles.tallest + 10) * verticalStackOffest.y(), 0);
    // A slight shift and the random tilt below keep the piles from looking perfectly even.
    const QVector3D jitter(Random::Range(-0.02f, 0.02f), 0, 0);
    const auto turn = [stack](double angle) {
        stack.SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, float(angle)));
    };

    const float enters = stackMovementInterval * float(index + 1);
    const float arrives = enters + stackMovementTime;
    // With a movement time of 0.15 the shrinking starts 0.125 after this and ends at 0.155, just
    // as the stack reaches the exit.
    const float leaves = ExitDelay(index);
    Tween::Sequence(this)
        .Insert(enters, Tween::Fade(this, stack, 1, 0.4f))
        .Insert(enters, Tween::Move(this, stack, above, stackMovementTime).SetEase(OutSine))
        .Insert(arrives + 0.02f, Tween::Move(this, stack, place + jitter, stackMovementFallTime).SetEase(OutBounce))
        .Insert(arrives + stackMovementFallTime / 2,
                Tween::Value(this, 0, Random::Range(-4.0f, 4.0f), stackMovementFallTime / 2, turn))
        .Insert(leaves, Tween::Move(this, stack, PositionOf(Exit), stackMovementTime).SetEase(InQuad))
        .Insert(leaves + stackMovementTime / 1.2f, Tween::Scale(this, stack, 0.01f, stackMovementTime / 5))
        .Play();
}

void MoneyStacksCanvasController::AnimateSurroundings()
{
    // The text fades in showing zero, because counting begins only when the background's fade has
    // finished, at 0.25.
    valueText->SetText(MoneyText(0, MoneyStyle::Spaced));
    valueText->Object().SetAlpha(0);

    // The highest index leaves first, so the surroundings start to fade together with the first
    // departing stack.
    const float leaves = totalStacks > 0 ? ExitDelay(totalStacks - 1) : 0;
    Tween::Sequence(this)
        .Insert(0, Tween::Fade(this, backgroundTint, 0.5f, 0.25f).OnComplete([this] { CountMoneyValue(); }))
        .Insert(0.25f, Tween::Fade(this, glow, 0.6f, 0.3f))
        .Insert(stackMovementTime / 2, Tween::Fade(this, valueText, 1, 0.35f))
        .Insert(leaves, Tween::Fade(this, glow, 0, 0.25f).SetEase(InQuad))
        .Insert(leaves, Tween::Fade(this, valueText, 0, 0.3f).SetEase(InQuad))
        .Insert(leaves + 0.1f, Tween::Fade(this, backgroundTint, 0, 0.35f).SetEase(InQuad))
        // Without stacks the fades in outlast the fades out, and would leave glow and text standing.
        .AppendCallback([this] {
            glow.SetAlpha(0);
            valueText->Object().SetAlpha(0);
        })
        .Play();
}

// Runs beside the tweens as a routine of its own, which is why ResetMoney has to stop routines as
// well.
Task<> MoneyStacksCanvasController::CountValue()
{
    for (const std::int64_t shown : CountUpSteps(moneyValue, 15)) {
        valueText->SetText(MoneyText(shown, MoneyStyle::Spaced));
        // Holds each step for a thirtieth of a second.
        co_await Seconds(0.033333335f);
    }
}

} // namespace Zarvex
