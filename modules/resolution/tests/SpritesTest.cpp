/*
 * Tests sprite variants, the fitting components, drawing order and loading from bundles in a
 * running engine. Most tests call Show, which sets the window's size and loads the scene
 * "SpritesFixture", and then look up its objects by name. The last one packs a bundle of its own
 * instead.
 */
#include "engine/sprites/Renderer.h"
#include "engine/testing/gtest/EngineTest.h"
#include "modules/resolution/ResolutionFitting.h"
#include "modules/resolution/SpriteManager.h"
#include "modules/tests/PackBundle.h"

#include <QScopeGuard>

namespace VNCore {
namespace {

class Sprites : public EngineTest {
protected:
    void Show(int width = 540, int height = 960)
    {
        // Comes before the scene, because its components measure the screen when they start.
        Resize(width, height);
        Await(Scenes::Load("SpritesFixture"));
        Step(2);
    }

    static SceneObject Named(std::string_view name) { return Scenes::Main().FindChild(name); }
    static float Depth(std::string_view name) { return Named(name).Property("depthBias").toFloat(); }
};

TEST_F(Sprites, TheScreensHeightInPixelsChoosesVariantAndScale)
{
    // No variant is chosen before a scene is shown, so the path is used as it stands.
    EXPECT_TRUE(SpriteManager::LoadSprite("TestSprites/LD/tile", false));
    // Heights on both sides of the limits 1137 and 569. The inverse factor is 0.25 / scaleFactor,
    // so HD gives 0.25, SD 0.5 and LD 1, and the walker's own scale must agree.
    const std::vector<std::tuple<int, double, float>> cases{
        {1137, 2, 0.25f}, {1136, 1, 0.5f}, {569, 1, 0.5f}, {568, 0.5, 1}};
    for (const auto& [height, tileSize, scale] : cases) {
        Show(height * 9 / 16, height);
        EXPECT_EQ(SpriteManager::LoadSprite("TestSprites/hd/tile", true).size.height(), tileSize) << height;
        EXPECT_EQ(Named("walker").LocalScale().x(), scale) << height;
        EXPECT_EQ(SpriteManager::inverseScaleFactor(), scale) << height;
    }
}

TEST_F(Sprites, CameraBackdropColliderAndMeshFitThemselves)
{
    Show();
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 2.844883, 1e-5);
    const auto* backdrop = Named("backdrop").Get<SpriteRenderer>();
    EXPECT_EQ(backdrop->GetSprite().image, Image::Load("TestSprites/LD/tile"));
    EXPECT_NEAR(backdrop->WorldBounds().Size().y(), 4 * 2.844883, 1e-4);
    EXPECT_EQ(Named("walker").Get<BoxCollider>()->WorldBounds().Size(), QVector3D(0.5, 0.5, 0));
    EXPECT_LT(Named("sign").LocalPosition().distanceToPoint({-2, 1, 0}), 1e-4);

    // The first size has aspect 0.5625, where the width limit would allow 3.39 and the target size
    // holds. At 0.75 the limit decides.
    Show(720, 960);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 1.905064 / 0.75, 1e-5);
}

TEST_F(Sprites, LowerOnesAreDrawnInFrontWithTheirChildrenJustBehind)
{
    Show();
    EXPECT_EQ(Named("walker").Get<Renderer>()->SortingOrder(), -12);
    Named("walker").SetPosition({0, -0.35f, 0});
    Step(2);
    EXPECT_EQ(Named("walker").Get<Renderer>()->SortingOrder(), 3);
    EXPECT_EQ(Named("shadow").Get<Renderer>()->SortingOrder(), 2);
    // A greater depth bias lies further back: the shadow just behind the walker, the walker behind
    // the sign.
    EXPECT_GT(Depth("shadow"), Depth("walker"));
    EXPECT_GT(Depth("walker"), Depth("sign"));
}

TEST_F(Sprites, TheDemonstrationLoadsItsSceneFromABundle)
{
    // Made before the current folder changes, so that it remembers the old one and restores it
    // however the test ends.
    const auto goBack =
        qScopeGuard([folder = std::filesystem::current_path()] { std::filesystem::current_path(folder); });
    PackBundle(options.dataFolder / "Assets/AllMyBundles/scenes",
               {{"scenes/Demo.qml", "import Lockerfray.Engine\nScene {}"}});
    std::filesystem::current_path(options.dataFolder);

    SceneObject::Create("loader").Add<VariantLoader>();
    StepUntilScene("Demo", 1);
    // Only the scenes were packed, so the sprites' bundle is missing; that must be logged without
    // stopping the scene.
    EXPECT_EQ(CountLogged("load sd failed"), 1);
}

} // namespace
} // namespace VNCore
