/*
 * Drives the KitFixture scene with simulated taps, drags, keys and frames, and checks the widgets
 * through their C++ handles. Widgets starts the engine and loads the scene before each of its
 * tests, while the Pictures test does both itself, since it also stops the engine midway. Items
 * are looked up by name, so the names here must match those in the scene.
 */
#include "engine/Engine.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

#include <QQmlEngine>
#include <QThread>

namespace Engine {
namespace {

struct Widgets : EngineTest {
    void SetUp() override
    {
        Start();
        Await(Scenes::Load("KitFixture"));
        StepFor(0.5);
    }
};

TEST_F(Widgets, AButtonClicksOnlyWhenItIsUncoveredInteractableAndReleasedInside)
{
    Button* bid = FindVisible("bid").Get<Button>();
    const QPointF centre = bid->Object().Position().toPointF();
    int clicks = 0, presses = 0;
    bid->OnClick.Add([&] { ++clicks; });
    bid->OnPointerDown.Add([&] { ++presses; });

    Tap("bid");
    Drag(centre, centre + QPointF(0, 200));
    bid->SetInteractable(false);
    Tap(centre);
    EXPECT_FALSE(CanTap("bid"));
    // Each of the three gestures adds a press, but only the first a click: the drag ends outside,
    // and the last tap finds the button disabled.
    EXPECT_EQ(std::pair(clicks, presses), std::pair(1, 3));

    bid->SetInteractable(true);
    const SceneObject cover = Scenes::Main().FindChild("cover");
    cover.SetActive(true);
    Tap(centre);
    EXPECT_FALSE(CanTap("bid"));
    EXPECT_EQ(std::pair(clicks, presses), std::pair(1, 3));

    cover.SetActive(false);
    QQuickItem* marker = FindVisible("marker").Item();
    // Focus is dropped first, so that only the coming tap can give it back. OnClick no longer
    // holds the counter by then, hence clicks stays 1.
    marker->setFocus(false);
    bid->OnClick.Clear();
    Tap("bid");
    EXPECT_TRUE(marker->hasFocus());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, FieldsTogglesSlidersAndListsTakeRealInputAtAnyWindowSize)
{
    Resize(360, 780);
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(540.0f, 1170.0f));

    Tap("name");
    // Five letters are typed and the field keeps four.
    Type("Zé😀ab");
    EXPECT_EQ(TextOf("name"), "Zé😀a");
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(TextOf("name"), "Zé😀");
    // Counted by letters as they are seen, and never cut inside one, although they come one code point at a time.
    while (!TextOf("name").empty())
        PressKey(Qt::Key_Backspace);
    // The presentation selector, which would part the flag as it is drawn, is left out.
    Type("A\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466Z\u0336\u0321\u0322\U0001F3F3\ufe0f\u200d"
         "\U0001F308x");
    // Four letters again: A, the family, Z with its three marks, and the flag. The x would be the
    // fifth.
    EXPECT_EQ(
        TextOf("name"),
        "A\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466Z\u0336\u0321\u0322\U0001F3F3\u200d\U0001F308");

    Tap("music");
    EXPECT_TRUE(FindVisible("music").Get<Toggle>()->IsOn());
    // A press alone sets the value, as Slider hands it on to mouseMoveEvent.
    Tap("volume");
    EXPECT_NEAR(FindVisible("volume").Get<Slider>()->Value(), 0.5, 0.01);

    EXPECT_FALSE(CanTap("cell7"));
    FindVisible("cell1").Get<Button>()->OnClick.Add([] { ADD_FAILURE() << "A drag is no click"; });
    const QPointF start = FindVisible("cell1").Position().toPointF();
    // The drag begins on a button, yet must scroll the list far enough to bring cell7 within
    // reach.
    Drag(start, start - QPointF(0, 200));
    EXPECT_TRUE(CanTap("cell7"));
}

TEST_F(Widgets, OnlyMarkupIsStyledAndOnlyByItsOwnTags)
{
    Label* label = FindVisible("message").Get<Label>();
    label->SetText("<b>Eve</b>");
    EXPECT_EQ(label->Text(), "<b>Eve</b>");
    EXPECT_EQ(label->property("styledText").toString(), "");

    label->SetMarkup("<color=#ff0000>Sold</color> <img src=x>");
    EXPECT_EQ(label->Text(), "Sold <img src=x>");
    EXPECT_EQ(label->property("styledText").toString(), "<font color=\"#ff0000\">Sold</font> &lt;img src=x&gt;");
}

TEST_F(Widgets, APressAndReleaseBetweenTwoFramesIsStillSeen)
{
    Press({10, 20});
    Release();
    // Both events came before this frame, yet it shows the touch as held; the next shows it ended,
    // and the third shows none.
    Step();
    EXPECT_TRUE(Input::PointerWentDown() && Input::IsAnythingHeld());
    EXPECT_EQ(Input::CurrentTouch()->position, QPointF(10, 20));
    Step();
    EXPECT_EQ(Input::CurrentTouch()->phase, Touch::Phase::Ended);
    Step();
    EXPECT_FALSE(Input::CurrentTouch());
}

using Pictures = EngineTest;

// Pictures load on a thread of the engine's own, whose end at the engine's end races with the engine's last call to
// it unless the thread has already ended by then, with a picture loading or not.
TEST_F(Pictures, StoppingWhileOneLoadsLeavesNoThreadOfTheEngineRunningAsTheEngineGoes)
{
    for (const int frames : {0, 30}) {
        SCOPED_TRACE(frames);
        Start();
        Await(Scenes::Load("KitFixture"));
        Step(frames);
        std::vector<bool> running;
        QQmlEngine& qml = Application::Current().Qml();
        // QObject emits destroyed before it deletes its children, so the threads can still be
        // found and asked here.
        QObject::connect(&qml, &QObject::destroyed, [&] {
            for (const QThread* thread : qml.findChildren<QThread*>(Qt::FindDirectChildrenOnly))
                running.push_back(thread->isRunning());
        });
        Stop();
        // Each(false) also holds for an empty list, so finding no thread at all has to fail
        // separately.
        EXPECT_THAT(running, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(false)));
    }
}

} // namespace
} // namespace Engine
