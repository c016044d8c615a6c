/*
 * Checks the item and box prefabs by placing them on the floor of a fixture scene, firing their
 * animator triggers and looking at what is still shown after the animation. The prefabs are listed
 * from their folders, so a new one is tested without a change here.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/device/Resources.h"
#include "engine/testing/gtest/EngineTest.h"

namespace {

using namespace Engine;

struct Props : EngineTest {
    void SetUp() override
    {
        Start();
        Await(Scenes::Load("PropFixture"));
    }

    SceneObject Place(const std::string& path)
    {
        return Instantiate(Resources::LoadTemplate(path), FindVisible("floor"));
    }

    // The animations hide a prop's first child and not the prop itself, so a prefab must keep its
    // visible part as its first child.
    static bool IsShown(SceneObject prop) { return prop.Children().front().IsActive(); }
};

TEST_F(Props, EveryItemHasAThumbnailAndVanishesWhenCollected)
{
    const std::string folder = "Items/ItemPrefabs";
    const std::array triggers{"Collect", "CollectRare", "CollectEpic"};
    std::map<std::string, SceneObject> items;
    for (const auto& path : Resources::List(folder))
        items[path] = Place(path);
    // Guards against an empty or wrong folder, with which the loops below would pass without
    // checking anything.
    ASSERT_TRUE(items.contains(folder + "/placeholder"));
    Step();

    size_t count = 0;
    for (const auto& [path, item] : items) {
        // The thumbnail has the prefab's path below its folder: Items/ItemPrefabs/placeholder
        // needs ItemsThumbnails/placeholder.
        EXPECT_TRUE(Resources::Exists("ItemsThumbnails" + path.substr(folder.size()))) << path;
        EXPECT_TRUE(IsShown(item)) << path;
        // The triggers take turns, so the fourth item gets Collect again. Each item is tried with
        // one trigger only.
        item.Get<Animator>()->SetTrigger(triggers[count++ % triggers.size()]);
    }
    StepFor(1.5);
    for (const auto& [path, item] : items)
        EXPECT_FALSE(IsShown(item)) << path;
}

TEST_F(Props, AnOpenedBoxLeavesItsItemOnTheFloorAtFullSize)
{
    const auto paths = Resources::List("Items/BoxPrefabs");
    ASSERT_THAT(paths, testing::Contains("Items/BoxPrefabs/placeholder"));
    for (const auto& path : paths) {
        const SceneObject box = Place(path);
        const SceneObject item = Place("Items/ItemPrefabs/globe");
        // The item hangs on the box's node before the box opens, so it goes through the node's
        // animation, which has to end at the box's position and at a scale of 1.
        item.SetParent(box.FindChild("ItemType"));
        box.Get<Animator>()->SetTrigger("Open");
        StepFor(1.5);

        EXPECT_FALSE(IsShown(box)) << path;
        EXPECT_TRUE(IsShown(item)) << path;
        EXPECT_LT((item.Position() - box.Position()).length(), 1e-3) << path;
        EXPECT_NEAR(item.WorldScale().y(), 1, 1e-3) << path;
    }
}

} // namespace
