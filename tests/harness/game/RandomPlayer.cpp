/*
 * Plays the game with weighted random actions. Act draws a frame length and one habit, and PlayFor
 * repeats that until the time is up or the game quits. Aimed taps go through PickTarget, which
 * looks for something on show that can really be tapped, while other actions use any point of the
 * stage. Notes on stderr leave a trail of what was done, when, and over which scenes.
 */
#include "tests/harness/game/RandomPlayer.h"

#include "engine/app/Stage.h"
#include "engine/device/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/testing/Inspection.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "engine/world/BoxCollider.h"

#include <QScopedValueRollback>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// Mostly as long as the game's clock allows, so that an hour of play takes minutes.
constexpr double FrameLengths[] = {Harness::FrameSeconds, 0.1, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3};
// The longest nap exceeds a day, so it is certain to cross midnight.
constexpr std::chrono::seconds Naps[] = {2s, 20s, 2min, 2h, 30h};
// Holds markup, format placeholders, quotes, a lone space, letters beyond ASCII and a long
// unbroken word, all of which careless text handling could trip over.
constexpr const char* Texts[] = {"Ana", " ", "<b>", "{0}%s", "'; --", "\"\\", "ação", "😀", "WWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr Qt::Key EditingKeys[] = {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Home};

// Items on the stage invite a tap by their type, and objects without an item by having a collider.
// The mouse area is matched by name, since its class is private to Qt.
bool InvitesATap(SceneObject object)
{
    QObject* plain = object;
    if (const QQuickItem* item = object.Item())
        return qobject_cast<Button*>(plain) || qobject_cast<TextField*>(plain) || item->inherits("QQuickMouseArea");
    return object.Get<BoxCollider>() != nullptr;
}

} // namespace

void RandomPlayer::Act()
{
    struct Habit {
        int percent;
        void (RandomPlayer::*action)();
    };
    // The percents must add up to 100, or the search in Act could run past the last habit.
    static constexpr Habit Habits[] = {
        {42, &RandomPlayer::TapSomething}, {6, &RandomPlayer::TapInAHurry}, {6, &RandomPlayer::TapAnywhere},
        {5, &RandomPlayer::Drag},          {3, &RandomPlayer::Type},        {4, &RandomPlayer::PressBack},
        {4, &RandomPlayer::LookAway},      {30, &RandomPlayer::Wait},
    };

    // The frame length holds for this one action and is put back when Act returns.
    const QScopedValueRollback frames(game.frameSeconds, OneOf(FrameLengths));
    int roll = Roll(100);
    const Habit* habit = Habits;
    // A roll of 50 becomes 8 after the first habit and 2 after the second, then falls to -4 at the
    // third, which picks TapAnywhere.
    while ((roll -= habit->percent) >= 0)
        ++habit;
    (this->*habit->action)();
}

void RandomPlayer::PlayFor(double seconds)
{
    const double end = Time::Unscaled() + seconds;
    // The time is checked between actions only, so the last one may run past the end.
    while (Time::Unscaled() < end && Application::IsRunning())
        Act();
}

bool RandomPlayer::TapOneOf(const std::vector<std::string_view>& names)
{
    const std::optional<QPointF> target = PickTarget(names);
    if (target)
        Click(*target);
    return target.has_value();
}

void RandomPlayer::Note(std::string_view action)
{
    // The action is passed as an argument and never as the format, so typed text such as "{0}%s"
    // is printed as it stands.
    fmt::print(stderr, "{:.2f} {} ({})\n", Time::Unscaled(), action, fmt::join(Scenes::LoadedNames(), ", "));
}

void RandomPlayer::TapSomething()
{
    TapOneOf();
    game.Step(1 + Roll(4));
}

// Several taps within a frame or two reach screens that are only half open, or already closing.
void RandomPlayer::TapInAHurry()
{
    std::optional<QPointF> target = PickTarget({});
    // Makes 2 to 4 taps. Half the time the old point is kept without checking whether its target
    // is still there, and the loop ends early when a new search finds nothing.
    for (int taps = 2 + Roll(3); target && taps > 0; --taps) {
        Note("hurried tap");
        game.Press(*target);
        game.Release();
        game.Step(Roll(2));
        if (Roll(2) == 0)
            target = PickTarget({});
    }
    game.Step();
}

void RandomPlayer::TapAnywhere()
{
    const QPointF point = AnyPoint();
    Note(fmt::format("tap {} {}", point.x(), point.y()));
    Click(point);
}

void RandomPlayer::Drag()
{
    constexpr int Moves = 4;
    const QPointF from = AnyPoint();
    const QPointF to = AnyPoint();
    Note(fmt::format("drag {} {} {} {}", from.x(), from.y(), to.x(), to.y()));
    game.Press(from);
    for (int move = 1; move <= Moves; ++move) {
        game.Step();
        // Moves in quarters, so that a drag from 0 to 100 passes 25, 50 and 75 and ends exactly on
        // its goal before the release.
        game.MoveTo(from + (to - from) * move / Moves);
    }
    game.Release();
    game.Step();
}

void RandomPlayer::Type()
{
    const char* text = OneOf(Texts);
    Note(fmt::format("type {}", text));
    game.Type(text);
    game.PressKey(OneOf(EditingKeys));
}

void RandomPlayer::PressBack()
{
    Note("back");
    game.PressKey(Input::BackKey);
}

void RandomPlayer::LookAway()
{
    // The world does not wait for a game that sleeps, unless its server runs in real time.
    const bool sleeps = Roll(5) == 0;
    // Without sleep, or with a server in real time, the nap is zero and only the focus and the few
    // frames below matter.
    const std::chrono::seconds nap = sleeps && !game.keepsRealTime ? OneOf(Naps) : 0s;
    Note(fmt::format("look away, asleep for {} s", nap.count()));

    Application& app = Application::Current();
    app.SetFocused(false);
    app.SetPaused(sleeps);
    game.Step(Roll(6));
    // Time is skipped while the game is still paused and out of focus, so it learns of the gap
    // only on its return.
    game.SkipTime(nap);
    app.SetPaused(false);
    app.SetFocused(true);
    game.Step();
}

void RandomPlayer::Wait()
{
    game.Step(1 + Roll(30));
}

std::optional<QPointF> RandomPlayer::PickTarget(const std::vector<std::string_view>& names)
{
    std::vector<SceneObject> candidates = Inspection::VisibleObjects();
    std::erase_if(candidates, [&](const SceneObject& object) {
        // An empty list of names means anything that invites a tap; otherwise only objects with
        // one of those names stay.
        return names.empty() ? !InvitesATap(object) : std::ranges::count(names, object.Name()) == 0;
    });

    while (!candidates.empty()) {
        const auto candidate = candidates.begin() + Roll(int(candidates.size()));
        if (const auto point = Inspection::TapPoint(*candidate)) {
            Note(fmt::format("tap '{}' at {:.0f} {:.0f}", candidate->Name(), point->x(), point->y()));
            return point;
        }
        // Drops a candidate that cannot be reached and draws again, so the search ends, and fails
        // only when no candidate has a point to tap.
        candidates.erase(candidate);
    }
    return std::nullopt;
}

QPointF RandomPlayer::AnyPoint()
{
    // Drawn in a statement of its own because C++ leaves the order of arguments open, and the two
    // rolls must come in a fixed order for a run to repeat.
    const int x = Roll(int(Stage::Current().width()));
    return QPointF(x, Roll(int(Stage::Current().height())));
}

void RandomPlayer::Click(QPointF point)
{
    game.Press(point);
    // Holds the press for one frame, unlike the hurried tap, so that the game sees it down before
    // it is released.
    game.Step();
    game.Release();
    game.Step();
}
