#include "level/InteractableItem.h"

#include <algorithm>

#include "engine/runtime/Layers.h"
#include "level/Item.h"
#include "level/JsonCreator.h"
#include "tests/level/LevelTestBase.h"

namespace level_tests {
namespace {

using game::InteractableItem;
using game::Item;

class ContainerTest : public LevelTestBase {
protected:
    void Load(game::ItemFoundList found = {}) {
        content.Write("JsonDataLevel/Map/Map1level1", FullLevel().dump());
        Start();
        spawner->currentLvItemFoundList = found;
        root = game::JsonCreator::instance->LoadLevelJsonToScene(1, 1).root;
        box = Container("Box");
    }
    engine::Ref<InteractableItem> Container(const std::string& name) {
        auto* t = root->transform().Find("Map1level1(Clone)/" + name);
        return t ? engine::Ref<InteractableItem>(t->gameObject().GetComponent<InteractableItem>()) : nullptr;
    }
    engine::Ref<Item> Held(const std::string& name) {
        auto* t = box->transform().Find("Items/" + name);
        return t ? engine::Ref<Item>(t->gameObject().GetComponent<Item>()) : nullptr;
    }
    bool Registered(const engine::Ref<InteractableItem>& c) {
        auto& l = spawner->interactableList;
        return std::find(l.begin(), l.end(), c) != l.end();
    }
    template <class T>
    static bool Holds(const std::vector<engine::Ref<T>>& l, const engine::Ref<T>& v) {
        return std::find(l.begin(), l.end(), v) != l.end();
    }
    // Frames until pred holds (at most limit); the count run.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 300) {
        int n = 0;
        while (!pred() && n < limit) {
            app.RunFrames(1);
            ++n;
        }
        return n;
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<InteractableItem> box;
};

TEST_F(ContainerTest, LoadPairsEntriesByPosition) {
    Load();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->id, 12);
    ASSERT_EQ(box->itemList.size(), 2u);
    EXPECT_EQ(box->itemList[0]->id, 10);
    EXPECT_EQ(box->itemList[1]->id, 11);
    EXPECT_EQ(box->itemAnimator->GetInteger(InteractableItem::ItemCount), 2);
}

// The tap animation releases Cup at 0.1 s and Teapot at 0.5 s; each flies distance / 45 seconds and
// joins the spawner's lists when it lands. The container leaves the list in the frame of its last release.
TEST_F(ContainerTest, TapReleasesThroughTheAnimation) {
    Load();
    engine::Ref<Item> cup = Held("Cup"), teapot = Held("Teapot");
    box->TapOnItem();
    EXPECT_TRUE(box->isTapping);
    EXPECT_TRUE(box->itemAnimator->GetBool("itemTap"));

    FramesUntil([&] { return cup->gameObject().activeSelf(); });
    EXPECT_FALSE(cup->itemCollider->enabled());
    const engine::Vec2 picture = cup->GetComponent<engine::SpriteRenderer>()->sprite->size();
    EXPECT_NE(picture, (engine::Vec2{1, 1}));
    EXPECT_EQ(cup->itemCollider->size, picture) << "the tap box fits the released object's picture";
    EXPECT_EQ(cup->transform().localPosition(), (engine::Vec3{0, 0.5f, 0}));  // at the spawn point
    box->TapOnItem();                                                         // while playing: ignored
    EXPECT_EQ(box->itemList.size(), 1u);
    EXPECT_FALSE(Holds(spawner->spawnedItemList, cup));

    int flight = FramesUntil([&] { return Holds(spawner->spawnedItemList, cup); });
    EXPECT_NEAR(flight * engine_tests::TestApp::kFrame, 9.0 / 45, 1.5 * engine_tests::TestApp::kFrame);
    EXPECT_TRUE(Holds(spawner->attractableItemList, cup));
    EXPECT_TRUE(cup->itemCollider->enabled());
    EXPECT_EQ(cup->transform().localPosition(), (engine::Vec3{9, 0.5f, 0}));
    EXPECT_NEAR(cup->transform().localEulerAngles().z, 30, 1e-3);

    bool listedBefore = false, listed = false;
    FramesUntil([&] {
        listedBefore = listed;
        listed = Registered(box);
        return teapot->gameObject().activeSelf();
    });
    EXPECT_TRUE(listedBefore);
    EXPECT_FALSE(Registered(box));  // gone at the end of the frame that released Teapot
    EXPECT_FALSE(Holds(spawner->spawnedItemList, teapot));
    FramesUntil([&] { return Holds(spawner->spawnedItemList, teapot); });
    EXPECT_EQ(teapot->transform().localPosition(), (engine::Vec3{0, 5, 0}));

    FramesUntil([&] { return !box->isTapping; });
    EXPECT_FALSE(box->itemAnimator->GetBool("itemTap"));
    EXPECT_EQ(spawner->spawnedItemList.size(), 2u);  // the ignored tap released nothing more
}

// Found children go with their destinations: after Cup (10) was found, Teapot flies to DestB.
TEST_F(ContainerTest, ReloadDropsFoundChildWithItsDestination) {
    game::ItemFoundList found(1, 1);
    found.itemFoundIdList = {10};
    Load(found);
    engine::Ref<Item> teapot = Held("Teapot");
    ASSERT_EQ(box->itemList.size(), 1u);
    ASSERT_EQ(box->itemDestination.size(), 1u);
    EXPECT_EQ(box->itemDestination[0]->gameObject().name, "DestB");
    app.RunFrames(1);
    EXPECT_FALSE(Held("Cup"));
    box->TapOnItem();
    FramesUntil([&] { return Holds(spawner->spawnedItemList, teapot); });
    EXPECT_EQ(teapot->transform().localPosition(), (engine::Vec3{0, 5, 0}));
}

TEST_F(ContainerTest, EmptiedContainerLeavesListWithinThreeSeconds) {
    game::ItemFoundList found(1, 1);
    found.itemFoundIdList = {13};  // Chest's only object
    Load(found);
    engine::Ref<InteractableItem> chest = Container("Chest");
    EXPECT_TRUE(Registered(chest));  // its object still counts in the frame it is destroyed
    app.RunFor(3.1);
    EXPECT_FALSE(Registered(chest));
    EXPECT_FALSE(chest->GetComponent<engine::TouchSelectable>()->enabled());
    EXPECT_TRUE(Registered(box));
}

// Destinations and entries come from content: a release past the last destination lands where it
// is, and a tap with none left does nothing.
TEST_F(ContainerTest, ReleasesPastTheContentAreSafe) {
    Load();
    box->itemDestination.resize(1);
    box->hasTapAnimation = false;
    box->TapOnItem();  // Cup, no flight without the animation
    box->InitItemNoMove();
    box->InitItem();  // nothing left
    app.RunFrames(2);
    EXPECT_TRUE(box->itemList.empty());
    EXPECT_TRUE(box->itemDestination.empty());
    EXPECT_FALSE(Registered(box));
    box->ContainItemInit({});  // fewer entries than objects: an error line, not a crash
    EXPECT_TRUE(Logged("container 'Box' holds 2 hidden objects but its record has 0 entries"));
}

// A self-container becomes findable timeDelay seconds of real time after its tap.
TEST_F(ContainerTest, SelfContainerFindableAfterDelay) {
    Load();
    engine::Ref<InteractableItem> vase = Container("Vase");
    ASSERT_TRUE(Registered(vase));
    app.RunFor(3.1);
    engine::Ref<Item> own(vase->GetComponent<Item>());
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(Registered(vase));  // stays listed until it is itself found
    vase->TapOnItem();
    EXPECT_EQ(vase->gameObject().layer, engine::Layers::NameToLayer("Item"));
    app.runtime().SetTimeScale(0);  // real time still runs
    app.RunFor(0.9);
    EXPECT_FALSE(own->enabled());
    app.RunFor(0.2);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(vase->enabled());
}

}  // namespace
}  // namespace level_tests
