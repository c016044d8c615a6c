/*
 * Drives pooling and singletons through the shared VNInstanceManager, with the "PooledCoin"
 * template as the pooled object. The tests compare object identity and count the PoolableObjects
 * in the window, stored ones included. Where coins stored at the start would be handed out first,
 * the test clears the pool before it begins.
 */
#include "engine/device/Resources.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/threading/MainThread.h"

#include <QQuickWindow>

namespace VNCore {
namespace {

struct Instances : EngineTest {
    static VNInstanceManager& Manager() { return *VNInstanceManager::Instance(); }
    static Template* Coin() { return Resources::LoadTemplate("PooledCoin"); }
};

TEST_F(Instances, APooledObjectComesBackOnceAndAsNewEvenAfterASceneLoad)
{
    Manager().ClearPool(Coin());
    const SceneObject coin = Manager().Instantiate(Coin(), QVector3D(50, 60, 0), QQuaternion());
    Manager().Destroy(coin);
    // The second Destroy must add no second entry for the coin.
    Manager().Destroy(coin);
    Await<void>(Scenes::Load("FirstScene"));
    EXPECT_FALSE(coin.IsActive());

    EXPECT_EQ(Manager().Instantiate(Coin()), coin);
    EXPECT_TRUE(coin.IsActive());
    // 7 is the x the coin was made with; the 50 given above must not survive the pool.
    EXPECT_EQ(coin.LocalPosition().x(), 7);
    EXPECT_NE(Manager().Instantiate(Coin()), coin);
}

TEST_F(Instances, PoolsAreFilledAtTheStartAndOnRequest)
{
    const auto coins = [] { return Application::Current().Window().findChildren<PoolableObject*>().size(); };
    Manager();
    EXPECT_EQ(coins(), 2);
    Manager().PrewarmPool(Coin());
    // Asks for fewer than are stored, so it adds none; Instantiate then takes a stored coin and
    // the total stays at 4.
    Manager().PrewarmPool(Coin(), 1);
    Manager().Instantiate(Coin());
    EXPECT_EQ(coins(), 4);

    Manager().Shutdown();
    Step();
    EXPECT_EQ(coins(), 0);
    Manager().PrewarmPool(Coin());
    ExpectLogged("Can not prewarm a pool that is not defined on the config");
}

TEST_F(Instances, AStoredObjectThatWasDestroyedIsNeverHandedOut)
{
    Manager().ClearPool(Coin());
    const SceneObject coin = Manager().Instantiate(Coin());
    Manager().Destroy(coin);
    // This goes past the manager, so the pool is left with a null pointer, which it logs before a
    // new coin is made.
    coin.DestroyImmediate();
    EXPECT_TRUE(Manager().Instantiate(Coin()).IsActive());
    ExpectLogged("Assertion Failed!");
}

TEST_F(Instances, ASingletonOutlivesLoadsAndDuplicatesButNotAShutdown)
{
    const QPointer first = KestrelMainThread::Instance();
    Await<void>(Scenes::Load("FirstScene"));
    const QPointer duplicate = SceneObject::Create("Duplicate").Add<KestrelMainThread>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(KestrelMainThread::Instance(), first);

    Manager().Shutdown();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(KestrelMainThread::Instance());
}

} // namespace
} // namespace VNCore
