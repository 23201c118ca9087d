// The event list on a fixture of thirteen cards in two sub-folders: the cells' order and their pop-in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"
#include "events/DailyEventsManagerTemp.h"
#include "events/EventMenuInfor.h"
#include "support/TestApp.h"

namespace {

using game::DailyEventsManagerTemp;
using game::EventMenuInfor;

class EventListTest : public ::testing::Test {
protected:
    EventListTest() {
        EXPECT_TRUE(app.LoadFirstScene());
        list = engine::Ref<engine::GameObject>(
            engine::Instantiate(engine::Resources::Load<engine::Template>("List")));
        EXPECT_TRUE(list);
        manager = engine::Ref<DailyEventsManagerTemp>(list->GetComponent<DailyEventsManagerTemp>());
        app.RunFrames(1);  // the first frame builds the cells
    }

    // The event numbers of the container's cells, top (first child) to bottom.
    std::vector<int> OnScreen() {
        std::vector<int> ids;
        engine::Transform& content = *manager->container;
        for (int i = 0; i < content.childCount(); ++i)
            if (auto* info = content.GetChild(i)->gameObject().GetComponent<EventMenuInfor>())
                ids.push_back(info->thisEventId);
        return ids;
    }
    // Each cell's scale, top to bottom.
    std::vector<float> Scales() {
        std::vector<float> s;
        for (auto it = manager->element.rbegin(); it != manager->element.rend(); ++it)
            s.push_back((*it)->localScale().x);
        return s;
    }
    // The cells popped in so far: those whose scale has left 0.
    int Started() {
        int n = 0;
        for (float s : Scales()) n += s > 0;
        return n;
    }

    engine_tests::TestApp app{engine_tests::Fixture("events/screen/fixtures/content")};
    engine::Ref<engine::GameObject> list;
    engine::Ref<DailyEventsManagerTemp> manager;
};

TEST_F(EventListTest, CellsComeInEventNumberOrderAcrossSubFoldersFirstCardOnTop) {
    std::vector<int> expected;
    for (int n = 1; n <= 13; ++n) expected.push_back(n);
    EXPECT_EQ(OnScreen(), expected) << "Event10 after Event9, the later folder after the normal one";
    ASSERT_EQ(manager->element.size(), 13u);
    EXPECT_EQ(manager->element.front()->gameObject().GetComponent<EventMenuInfor>()->thisEventId, 13)
        << "made from the last card to the first";
    EXPECT_FLOAT_EQ(manager->contend->sizeDelta().y, 2 * 30 + 13 * 330);
    EXPECT_EQ(engine::Resources::LoadAll<game::MapCellEventTimeLimitDataSO>("Cards").size(), 13u);
}

TEST_F(EventListTest, PopInRunsFromTheTopCellDownAndRestartsWithTheScrollAtTheTopOnReturn) {
    // Each cell starts 0.12 s after the one above it and ends at full size.
    app.RunFrames(1);  // the top cell's tween takes its first step
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(Started(), step + 1) << "at step " << step;
        app.RunFor(DailyEventsManagerTemp::kPopStepSeconds);
    }
    app.RunFor(2.5);
    for (float s : Scales()) EXPECT_FLOAT_EQ(s, 1);

    // Scrolled down, left and shown again: back at the top, every cell from 0 again, the top one first.
    manager->contend->SetAnchoredPosition({0, 800});
    app.RunFrames(1);
    list->SetActive(false);
    app.RunFrames(1);
    list->SetActive(true);
    EXPECT_EQ(manager->contend->anchoredPosition().x, 0);
    EXPECT_EQ(manager->contend->anchoredPosition().y, 0);
    EXPECT_EQ(Started(), 0) << "reset as the screen shows, before the first step";
    app.RunFrames(2);
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(OnScreen().size(), 13u) << "the list is not built again";
    app.RunFor(2.5);
    for (float s : Scales()) EXPECT_FLOAT_EQ(s, 1);
}

}  // namespace
