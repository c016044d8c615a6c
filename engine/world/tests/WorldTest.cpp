/*
 * Loads a fixture scene and checks that collider bounds follow changes to the nodes and that taps
 * reach the right behaviour. Expected values depend on the positions and sizes in that scene.
 */
#include "engine/Engine.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/world/Camera.h"

namespace Engine {
namespace {

// Counts the presses that reach its node.
class Prop : public Behaviour {
    Q_OBJECT

public:
    int presses = 0;

private:
    void OnPointerDown() override { ++presses; }
};

/// Runs offscreen, and once more in a real window.
struct World : EngineTest {
    void SetUp() override
    {
        // Set before Start, so that the engine starts with it.
        options.hasWindow = qEnvironmentVariableIsSet("LOCKERFRAY_TEST_WINDOW");
        Start();
        Await(Scenes::Load("WorldFixture"));
    }
};

TEST_F(World, BoundsFollowAChangeAtOnceWithZPointingAway)
{
    const SceneObject far = FindVisible("far");
    EXPECT_LT((far.Position() - QVector3D(0, 0, 2)).length(), 1e-4);
    EXPECT_LT((far.Get<BoxCollider>()->WorldBounds().Size() - QVector3D(3, 2, 1)).length(), 1e-4);

    // Scaling the floor also doubles the size of far, from 3, 2, 1 to 6, 4, 2, while the position
    // set afterwards holds in world space.
    FindVisible("floor").SetLocalScale({2, 2, 2});
    far.SetPosition({1, 2, 3});
    const Bounds bounds = far.Get<BoxCollider>()->WorldBounds();
    EXPECT_LT((bounds.Center() - QVector3D(1, 2, 3)).length(), 1e-4);
    EXPECT_LT((bounds.Size() - QVector3D(6, 4, 2)).length(), 1e-4);

    FindVisible("floor").SetActive(false);
    EXPECT_FALSE(far.IsActive());
}

TEST_F(World, APressPicksTheNearestPropThatIsDrawnThere)
{
    Prop* near = FindVisible("near").Add<Prop>();
    Prop* far = FindVisible("far").Add<Prop>();
    const QPointF onNear =
        Camera::Main()->WorldToScreenPoint(near->Object().Position() + QVector3D(0, 0.4f, 0)).toPointF();
    // The box is 3 by 2 by 1, so this offset lies near a corner of the face turned to the player,
    // where near does not cover it.
    const QPointF onFar =
        Camera::Main()->WorldToScreenPoint(far->Object().Position() + QVector3D(1.3f, 0.8f, -0.5f)).toPointF();

    if (options.hasWindow) {
        const QImage picture = Screenshot();
        EXPECT_EQ(picture.pixelColor(onNear.toPoint()).hue(), QColor(Qt::red).hue());
        EXPECT_EQ(picture.pixelColor(onFar.toPoint()).hue(), QColor(Qt::blue).hue());
    }

    Tap(onNear);
    // Hits neither prop, so both counts stay as they are.
    Tap(QPointF(10, 10));
    EXPECT_EQ(std::pair(near->presses, far->presses), std::pair(1, 0));
    Tap(onFar);
    // A disabled collider is skipped by the raycast, so the last tap adds nothing to near.
    near->Get<BoxCollider>()->SetEnabled(false);
    Tap(onNear);
    EXPECT_EQ(std::pair(near->presses, far->presses), std::pair(1, 1));
}

} // namespace
} // namespace Engine

#include "WorldTest.moc"
