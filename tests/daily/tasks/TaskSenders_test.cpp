// Each sender's report reaches its own task and no other, through the real senders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "daily/tasks/DailyTaskTest.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Layers.h"
#include "engine/touch/TouchSelectable.h"
#include "level/ItemController.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"
#include "level_screen/PopupWin.h"
#include "level_screen/UIGame.h"
#include "support/game/LevelObjects.h"

namespace daily_task_tests {
namespace {

// Holds one task of each kind in the list, so Values() is a tally per kind and a report of the
// wrong kind shows up as well as a missing one.
class SenderTest : public DailyTaskTest {
protected:
    SenderTest() {
        game_tests::RegisterLevelLayers();
        std::vector<TypeTask> every;
        // Goes in enum order, because the test below uses a kind's enum value as its index into
        // Values(). A kind without a table entry would be skipped by SetTasks and shift those
        // after it.
        for (int k = 0; k <= int(TypeTask::PlayGame20Minute); ++k) every.push_back(TypeTask(k));
        SetTasks(every);  // every kind at once, so a wrong kind shows
        // High enough that no task completes. The cases reset only the values, not the states, so
        // a kind completed in one case would ignore reports in the next.
        for (auto& t : Tasks()) t.taskTarget = 100;
    }
    std::vector<int> Values() {
        std::vector<int> v;
        for (const auto& t : Tasks()) v.push_back(t.taskValue);
        return v;
    }
    template <class T>
    T& Add(const char* name) {
        T* c = engine::GameObject::Create(name)->AddComponent<T>();
        app.RunFrames(1);  // its Start
        return *c;
    }
    engine::TouchSelectable& OnLayer(const char* layer) {
        auto* go = engine::GameObject::Create(layer);
        go->layer = engine::Layers::NameToLayer(layer);
        go->AddComponent<engine::BoxCollider2D>();
        return *go->AddComponent<engine::TouchSelectable>();
    }
    // A tap on a new object of that layer, with a T on the screen to hear it.
    template <class T>
    void TapOn(const char* layer) {
        T& screen = Add<T>("Screen");
        engine::TouchSelectable& s = OnLayer(layer);
        s.SelectSelf();
        s.DeselectSelf();
        // Removes the listener, so the next tap is heard by one screen and counted once.
        engine::Destroy(&screen.gameObject());
    }
    // The level is the one reached after the win. Map 2 with level 2 leaves the next-map ring
    // partly filled, while level 3 empties it and brings the map reports as well.
    void Win(int map, int nextLevel) {
        Record().currentMap = map;
        Record().currentLevel = nextLevel;
        Controller().ShowPopup(game::PopupName::PopupWin, false, 0);
        app.RunFor(1.0);  // the next-map ring's tween
    }
};

TEST_F(SenderTest, EachSenderReportsItsKindAtItsMoment) {
    struct Case {
        const char* sender;
        std::function<void()> send;
        std::vector<TypeTask> reported;
    };
    const Case cases[] = {
        {"a light bulb press on a normal map",
         [&] {
             auto& hint = Add<game::ItemHint>("Hint");
             hint.hintNum = 1;
             hint.InitHint();
         },
         {TypeTask::User5Booster}},
        {"a magnet press on a normal map",
         [&] { Add<game::ItemMagnet>("Magnet").InitMagnet(); },
         {TypeTask::User5Booster}},
        {"a compass press on an event map",
         [&] {
             // The flag decides which booster kind is reported. It is put back after the press, or
             // later cases would run as on an event map.
             game::DataManager::instance->isEventMap = true;
             Add<game::ItemCompass>("Compass").InitCompass();
             game::DataManager::instance->isEventMap = false;
         },
         {TypeTask::User2BoosterInEvent}},
        {"a light bulb press with none left opens the shop instead",
         [&] {
             auto& hint = Add<game::ItemHint>("Hint");
             hint.hintNum = 0;
             hint.InitHint();
         },
         {}},
        {"a coin tapped on the map", [&] { TapOn<game::UIGame>("Coin"); }, {TypeTask::Collect20MiniCoins}},
        {"a coin stack tapped on the map",
         [&] { TapOn<game::UIGame>("CoinStack"); },
         {TypeTask::Collect10StaskCoins}},
        {"a win whose next-map ring does not empty", [&] { Win(2, 2); }, {TypeTask::Finish1Episode}},
        {"a win whose next-map ring empties",
         [&] { Win(2, 3); },
         {TypeTask::Finish1Episode, TypeTask::Finish1Map, TypeTask::Finish2Map}},
    };
    for (const Case& c : cases) {
        // Starts from the full tally and raises only the listed kinds by 1, so the comparison also
        // fails on any extra report.
        std::vector<int> expected = Values();
        for (TypeTask t : c.reported) expected[size_t(t)] += 1;
        c.send();
        EXPECT_EQ(Values(), expected) << c.sender;
        for (auto& t : Tasks()) t.taskValue = 0;
        // A win popup left open would still be there when the next case shows its own.
        if (auto win = Popup(game::PopupName::PopupWin)) engine::Destroy(win.get());
        app.RunFrames(1);
    }
}

TEST_F(SenderTest, AFindReportsAKindThatIsNeverDrawn) {
    std::vector<int> before = Values();
    Add<game::ItemController>("Finder");
    game::Item* item = game_tests::MakeItem("Cup", {0, 0, 0}, 1, true);
    item->GetComponent<engine::TouchSelectable>()->SelectSelf();
    item->GetComponent<engine::TouchSelectable>()->DeselectSelf();
    // The list has no such task, so the log line is the proof that the find sent its report, and
    // the unchanged tally shows that it reached no other kind.
    EXPECT_EQ(InfoLines("Task with type Found300Items not found."), 1);
    EXPECT_EQ(Values(), before);
}

}  // namespace
}  // namespace daily_task_tests
