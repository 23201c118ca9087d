/*
 * Checks the three boosters and what they share: the count and timer texts, the camera lock, the
 * spawner's lists and the saved record. The fixture builds a small level by code, with no spawning
 * of its own, and the tests place objects around the camera, press a booster and run the clock. A
 * press picks the nearest fitting objects, takes one use from the record and starts a timed
 * effect; the light bulb and the magnet hold the camera for its length, the compass locks the
 * booster buttons. A press that finds nothing to do must leave the record as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Random.h"
#include "engine/touch/DragCamera.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/InteractableItem.h"
#include "level/ItemController.h"
#include "level/JsonCreator.h"
#include "level/SpawnManager.h"
#include "level/level_objects.h"
#include "level_screen/CameraInputLock.h"
#include "level_screen/Compass.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"
#include "support/TestApp.h"

namespace game {
namespace {

using engine_tests::TestApp;

// A camera with its pinch and drag, the spawner, the find step, the item bar's stand-in and the three
// booster buttons, each with its "nothing to find" label.
struct BoosterTest : ::testing::Test {
    // content must stay above app: members are built in this order and app's initializer writes
    // into the folder, and as destruction runs in reverse, the folder outlives the app.
    engine_tests::TempFolder content;
    TestApp app{level_tests::WriteLevelContent(content)};
    engine::Camera* cam = nullptr;
    engine::PinchZoomCamera* pinch = nullptr;
    engine::DragCamera* drag = nullptr;
    SpawnManager* spawner = nullptr;
    ItemHint* hint = nullptr;
    ItemMagnet* magnet = nullptr;
    ItemCompass* compass = nullptr;
    Compass* needle = nullptr;

    void SetUp() override {
        game_tests::RegisterLevelLayers();
        engine::GameObject::Create("JsonCreator")->AddComponent<JsonCreator>();
        engine::GameObject::Create("TouchInput")->AddComponent<engine::TouchInput>();
        cam = game_tests::MakeCamera();
        pinch = cam->gameObject().AddComponent<engine::PinchZoomCamera>();
        // Zoom runs from 5 to 12 and starts at the widest, so a light bulb flight has room to zoom
        // in; the magnet's ring scales with zoom / 12.
        pinch->clampMin = 5;
        pinch->clampMax = 12;
        pinch->zoom = 12;
        drag = cam->gameObject().AddComponent<engine::DragCamera>();
        spawner = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        spawner->cam = cam;
        spawner->maxSpawn = 0;  // the tests place the shown objects themselves
        engine::GameObject::Create("ItemController")->AddComponent<ItemController>();
        engine::GameObject::Create("ItemBar")->AddComponent<ItemBarController>();
        hint = Button<ItemHint>("BtnLightBulb");
        hint->camTweenDura = 0.5f;
        magnet = Button<ItemMagnet>("BtnMagnet");
        magnet->tweenDura = 0.5f;
        // The needle: a world object above the camera, hidden until a use.
        auto* loupe = engine::GameObject::Create("Loupe");
        auto* needleGo = engine::GameObject::Create("Needle");
        needleGo->transform().SetParent(&loupe->transform(), false);
        needleGo->AddComponent<engine::SpriteRenderer>();
        auto* overlay = engine::GameObject::Create("BlackBG");
        overlay->transform().SetParent(&loupe->transform(), false);
        overlay->SetActive(false);
        needle = needleGo->AddComponent<Compass>();
        needle->blackBG = engine::Ref<engine::GameObject>(overlay);
        // Hiding the parent hides needle and overlay with it; a use must switch this object on
        // before either can be seen.
        loupe->SetActive(false);
        compass = Button<ItemCompass>("BtnCompass");
        auto* timer = engine::GameObject::Create("NavTimer");
        timer->SetActive(false);
        compass->navTimer = engine::Ref<engine::GameObject>(timer);
        // Last, as after a scene load: it hands the record to the others.
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        app.RunFrames(1);
    }
    // Makes a named object with an engine button, the booster B and a hidden label of its own. The
    // label is a separate object, so it can show or hide without touching the button.
    template <class B>
    B* Button(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Button>();
        auto* label = engine::GameObject::Create(name + "Label");
        label->SetActive(false);
        B* booster = go->AddComponent<B>();
        booster->floatingTextUI = engine::Ref<FloatingTextUI>(label->AddComponent<FloatingTextUI>());
        return booster;
    }
    GameData& record() { return *DataManager::instance->gameData; }
    Item* Shown(const std::string& name, engine::Vec3 at, bool hinted = false) {
        // Ids count up from 1 in the order of the calls, which is why the magnet test can name the
        // found ids 1 to 5.
        Item* item = game_tests::MakeItem(name, at, nextId++, true);
        item->isHinted = hinted;
        spawner->spawnedItemList.emplace_back(item);
        spawner->attractableItemList.emplace_back(item);
        if (hinted) spawner->hintedItemList.emplace_back(item);
        return item;
    }
    // A container holding one hidden object.
    InteractableItem* Container(const std::string& name, engine::Vec3 at) {
        auto* go = engine::GameObject::Create(name);
        go->layer = engine::Layers::NameToLayer("Interactable");
        go->transform().SetPosition(at);
        auto* holder = engine::GameObject::Create("Items");
        holder->transform().SetParent(&go->transform(), false);
        engine::GameObject::Create("Held")->transform().SetParent(&holder->transform(), false);
        auto* c = go->AddComponent<InteractableItem>();
        c->hasTapAnimation = false;
        c->items = engine::Ref<engine::GameObject>(holder);
        spawner->interactableList.emplace_back(c);
        return c;
    }
    void TapAt(engine::Vec3 world) {
        // Uses the camera as it stands now, so tap only when the camera is where the test wants
        // it. Down and up share one pointer and one point, which makes a tap and not a drag.
        engine::Vec3 screen = cam->WorldToScreenPoint(world);
        auto& input = engine::InputSystem::Get();
        input.Inject({engine::PointerPhase::Down, 0, screen.xy()});
        input.Inject({engine::PointerPhase::Up, 0, screen.xy()}, 1);
    }
    // Asks for both parts, so a release that brings back only the pinch or only the drag still
    // counts as held.
    bool inputFree() const { return pinch->enabled() && drag->enabled(); }
    bool Logged(const std::string& part) {
        for (auto& line : app.log().Lines())
            if (line.message.find(part) != std::string::npos) return true;
        return false;
    }
    int nextId = 1;
};

TEST(BoosterCount, ShowsAtLeastTwoDigitsAndTheTimerFloorsToWholeSecondsNeverBelowZero) {
    for (auto [count, text] :
         std::vector<std::pair<int, std::string>>{{0, "00"}, {5, "05"}, {12, "12"}, {123, "123"}})
        EXPECT_EQ(Booster::CountText(count), text) << count;
    // 75.9 floors to 75, shown as 01:15. A value of -0.3 would floor to -1, so it has to be held
    // at zero.
    for (auto [seconds, text] : std::vector<std::pair<float, std::string>>{{15.5f, "00:15"},
                                                                           {15.0f, "00:15"},
                                                                           {0.99f, "00:00"},
                                                                           {0, "00:00"},
                                                                           {-0.3f, "00:00"},
                                                                           {60, "01:00"},
                                                                           {75.9f, "01:15"}})
        EXPECT_EQ(Compass::TimerText(seconds), text) << seconds;
}

TEST_F(BoosterTest, CameraLockCountsItsHoldersAndOnlyTheLastReleaseFreesTheCamera) {
    auto lock = CameraInputLock::For(engine::Ref<engine::Camera>(cam));
    lock->Lock();
    lock->Lock();
    EXPECT_FALSE(inputFree());
    lock->Unlock();
    EXPECT_FALSE(inputFree());
    lock->Unlock();
    EXPECT_TRUE(inputFree());
    lock->Unlock();  // one too many: a line, and the count stays at zero
    EXPECT_EQ(lock->count(), 0);
    EXPECT_TRUE(Logged("released with no lock held"));
    // Holders must get the same object, otherwise one could free the camera while another still
    // needs it.
    EXPECT_EQ(CameraInputLock::For(engine::Ref<engine::Camera>(cam)), lock) << "one lock per camera";
}

// The light bulb's choice: (name, x, y, hinted) spawned; a container; what is lit.
struct HintCase {
    const char* what;
    std::vector<std::tuple<const char*, float, float, bool>> shown;
    bool container;  // "Box" at (1, 0) holding an object
    const char* chosen;
    std::vector<std::string> hintedAfter;  // the spawner's hinted list
    std::vector<std::string> litAfter;     // spawned objects whose circle shows
};

TEST_F(BoosterTest, LightBulbPicksTheNearestUnhintedLiveCandidate) {
    // Distances are from the camera at 0, 0. A at 1 and B at 2 are hinted already, so C at 6 is
    // taken. With A and B both hinted the flags are cleared first and B at 2 wins; the hinted list
    // still names both while only B is lit. A at -1 ties with the box at 1 and goes first. The
    // dead entry at 0.5 is passed over for A at 3.
    const std::vector<HintCase> cases = {
        {"two hinted nearer",
         {{"A", 1, 0, true}, {"B", 2, 0, true}, {"C", 6, 0, false}},
         false,
         "C",
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"all hinted: cleared first", {{"A", 4, 0, true}, {"B", 2, 0, true}}, false, "B", {"A", "B"}, {"B"}},
        {"container nearer", {{"A", 5, 0, false}}, true, "Box", {}, {}},
        {"tie: spawned first", {{"A", -1, 0, false}}, true, "A", {"A"}, {"A"}},
        {"a dead nearest entry", {{"Gone", 0.5f, 0, false}, {"A", 3, 0, false}}, false, "A", {"A"}, {"A"}},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The flight of the last case left the camera on its target, and distances are measured
        // from the camera.
        cam->transform().SetPosition({0, 0, -10});
        // A name can be in the scene more than once, hence the while; the frame after a Destroy
        // lets it take effect before the next search.
        for (const char* name : {"A", "B", "C", "Gone", "Box"})
            while (auto go = app.Find(name))
                go->SetActive(false), engine::Destroy(go.get()), app.RunFrames(1);
        // These still hold entries for the objects just destroyed, which would mix with the dead
        // entry that one case sets up on purpose.
        spawner->spawnedItemList.clear();
        spawner->attractableItemList.clear();
        spawner->hintedItemList.clear();
        spawner->interactableList.clear();
        std::vector<Item*> items;
        for (auto [name, x, y, hinted] : c.shown) items.push_back(Shown(name, {x, y, 0}, hinted));
        if (c.container) Container("Box", {1, 0, 0});
        for (Item* i : items)
            if (i->gameObject().name == "Gone") engine::Destroy(&i->gameObject());
        app.RunFrames(1);
        const int before = record().hintNum;
        hint->InitHint();
        ASSERT_TRUE(hint->closestObject);
        EXPECT_EQ(hint->closestObject->name, c.chosen);
        EXPECT_EQ(record().hintNum, before - 1);
        std::vector<std::string> hinted;
        for (auto& i : spawner->hintedItemList) hinted.push_back(i->gameObject().name);
        EXPECT_EQ(hinted, c.hintedAfter);
        std::vector<std::string> lit;
        for (auto& i : spawner->spawnedItemList)
            if (i->isHinted) lit.push_back(i->gameObject().name);
        EXPECT_EQ(lit, c.litAfter);
        // A chosen container appears in neither list above, so its own flag is what shows that it
        // was lit.
        if (auto box = app.Find("Box")) {
            EXPECT_EQ(box->GetComponent<InteractableItem>()->isHinted, c.chosen == std::string("Box"));
        }
        app.RunFor(1);
    }
}

TEST_F(BoosterTest, LightBulbFlightEndsOnTheObjectAtTheSmallestZoomAndGivesThePinchBack) {
    Shown("A", {4, 3, 0});
    hint->InitHint();
    app.RunFrames(1);
    EXPECT_FALSE(inputFree());
    app.RunFor(0.55);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 4);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, pinch->clampMin + ItemHint::kZoomAboveMin);
    EXPECT_FLOAT_EQ(pinch->zoom, cam->orthographicSize) << "pinching goes on from there";
    EXPECT_TRUE(inputFree());
    app.RunFor(0.3);
    EXPECT_EQ(pinch->damping, ItemHint::kDampingAfterFlight);
    // The pinch has been live again for about 0.3 s by now and must not have drawn the size back
    // towards 12.
    EXPECT_FLOAT_EQ(cam->orthographicSize, pinch->clampMin + ItemHint::kZoomAboveMin);
}

TEST_F(BoosterTest, ASecondPressMidFlightStopsTheMoveAndTheZoomAndFreesTheCameraOnceAtTheLastEnd) {
    Shown("A", {4, 0, 0});
    Shown("B", {-6, 0, 0});
    // From 0 the camera goes for A at 4, not B at 6. At the second press A is hinted, which leaves
    // B.
    hint->InitHint();
    app.RunFor(0.25);
    const float sizeMid = cam->orthographicSize;
    // A tutorial holds the camera too: it must stay held after both flights.
    auto lock = CameraInputLock::For(engine::Ref<engine::Camera>(cam));
    // The count is 2 now, one for the flight and one for this holder. If the second flight added a
    // lock of its own it would be 3, and a single release at the last end would leave one too
    // many.
    lock->Lock();
    hint->InitHint();  // from mid-way, B is now the nearer unhinted one
    EXPECT_EQ(hint->closestObject->name, "B");
    EXPECT_EQ(lock->count(), 2) << "the second flight takes over the first one's lock";
    app.RunFrames(1);
    EXPECT_LT(cam->orthographicSize, sizeMid) << "one zoom runs, the new one";
    app.RunFor(0.55);
    EXPECT_FLOAT_EQ(cam->transform().position().x, -6) << "the first move no longer pulls";
    EXPECT_FLOAT_EQ(cam->orthographicSize, pinch->clampMin + ItemHint::kZoomAboveMin);
    EXPECT_EQ(lock->count(), 1);
    EXPECT_FALSE(inputFree());
    lock->Unlock();
    EXPECT_TRUE(inputFree());
}

TEST_F(BoosterTest, APressWithNothingLeftOrNoUseSpendsNothing) {
    const int hints = record().hintNum;
    hint->InitHint();  // nothing shown
    EXPECT_EQ(record().hintNum, hints);
    EXPECT_TRUE(hint->floatingTextUI->gameObject().activeSelf());
    magnet->floatingTextUI->gameObject().SetActive(true);
    compass->InitCompass();
    EXPECT_TRUE(compass->floatingTextUI->gameObject().activeSelf());
    EXPECT_FALSE(hint->floatingTextUI->gameObject().activeSelf()) << "the other boosters' labels hide";
    EXPECT_FALSE(magnet->floatingTextUI->gameObject().activeSelf());
    app.RunFor(2);
    EXPECT_FALSE(compass->floatingTextUI->gameObject().activeSelf()) << "the label hides itself";

    record().hintNum = 0;
    app.RunFrames(1);
    // A valid target is present, so the missing flight comes from the count of 0 and not from an
    // empty level.
    Shown("A", {1, 0, 0});
    hint->InitHint();
    EXPECT_TRUE(Logged("PopupBuy"));
    EXPECT_FALSE(hint->closestObject);
    EXPECT_TRUE(inputFree());
}

TEST_F(BoosterTest, MagnetPullsTheNearestFiveCountsEachOnceAndIsIdleOnlyAfterTheLastPull) {
    engine::Random::InitState(7);
    // Obj0 to Obj7 stand at x = 1 to 8 with ids 1 to 8, so the nearest five are Obj0 to Obj4 and
    // Obj5 heads what is left.
    for (int k = 0; k < 8; ++k) Shown("Obj" + std::to_string(k), {float(k + 1), 0, 0});
    const int mags = record().magNum;
    magnet->InitMagnet();
    EXPECT_EQ(record().magNum, mags - 1);
    EXPECT_EQ(magnet->pulling(), 5);
    EXPECT_EQ(spawner->spawnedItemList.size(), 3u) << "pulled objects are in no list";
    EXPECT_EQ(spawner->spawnedItemList.front()->gameObject().name, "Obj5");
    EXPECT_FALSE(inputFree());

    // A pulled object cannot be tapped; a second use mid-pull changes nothing.
    app.RunFor(0.1);
    TapAt(app.Find("Obj4")->transform().position());
    app.RunFrames(3);
    EXPECT_TRUE(spawner->currentLvItemFoundList.itemFoundIdList.empty());
    // The waits add up to 0.5 - 0.04 = 0.46 s since the press, when the pulls have nearly ended
    // but the booster must still refuse a use.
    app.RunFor(magnet->tweenDura - 0.1 - 3 * TestApp::kFrame - 0.04);  // inside the last 0.05 s
    magnet->InitMagnet();
    EXPECT_EQ(record().magNum, mags - 1);
    EXPECT_TRUE(magnet->isInit());
    app.RunFor(0.1);
    EXPECT_FALSE(magnet->isInit());
    EXPECT_TRUE(inputFree());
    EXPECT_EQ(spawner->currentLvItemFoundList.itemFoundIdList, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(BoosterTest, MagnetPullsNoMoreThanThereArePointsAndSpendsNothingWithoutALiveTarget) {
    for (int k = 0; k < 8; ++k) Shown("Obj" + std::to_string(k), {float(k + 1), 0, 0});
    // Eight are spawned but only three can be attracted, so three are pulled and not five.
    spawner->attractableItemList.resize(3);
    magnet->InitMagnet();
    EXPECT_EQ(magnet->pulling(), 3);
    app.RunFor(1);
    EXPECT_EQ(spawner->currentLvItemFoundList.itemFoundIdList.size(), 3u);

    // The list entries stay while their objects go, so the magnet must look past the size of the
    // list before it spends a use.
    for (auto& i : spawner->spawnedItemList) engine::Destroy(&i->gameObject());
    app.RunFrames(1);
    const int mags = record().magNum;
    magnet->InitMagnet();
    EXPECT_EQ(record().magNum, mags);
    EXPECT_FALSE(magnet->isInit());
    EXPECT_TRUE(Logged("Can't use magnet"));
}

TEST_F(BoosterTest, MagnetPointsLieInTheRingAboveTheMiddleAndShrinkWithTheZoom) {
    engine::Random::InitState(3);
    for (float zoom : {12.0f, 6.0f}) {
        pinch->zoom = zoom;
        // a is 1 at zoom 12 and 0.5 at zoom 6, so the ring's middle moves from y = 3 to 1.5 and
        // both radii halve.
        const float a = zoom / pinch->clampMax;
        std::vector<engine::Vec3> points;
        magnet->GetRandomPositions(points, 5);
        ASSERT_EQ(points.size(), 5u);
        for (auto& p : points) {
            float r = std::hypot(p.x, p.y - 3 * a);
            EXPECT_GE(r, a * magnet->innerRadius - 1e-4f);
            EXPECT_LE(r, a * magnet->outerRadius + 1e-4f);
        }
    }
}

TEST_F(BoosterTest, CompassWaitsForAFingerOnFirstUseLocksTheButtonsAndLightsOnlyTheNearest) {
    Item* far = Shown("Far", {8, 3, 0}, true);  // lit by a light bulb
    Item* near = Shown("Near", {1, 4, 0});
    compass->compassDura = 16;  // longer than the text's 15.5 s used to be
    const int before = record().compassNum;
    compass->InitCompass();
    EXPECT_EQ(record().compassNum, before - 1);
    EXPECT_TRUE(needle->blackBG->activeSelf());
    // The countdown must stand still while the overlay is up, so a second later the text still
    // shows the full 16 s and the buttons are free.
    app.RunFor(1);
    EXPECT_EQ(Compass::TimerText(needle->timeSet), "00:16") << "held by the overlay";
    EXPECT_TRUE(hint->button()->interactable);
    // Lifting a finger dismisses the overlay; the countdown and the button lock begin from here.
    engine::TouchSystem::Get().onFingerUp.Emit(engine::Finger{});
    app.RunFor(0.5);
    EXPECT_FALSE(hint->button()->interactable);
    EXPECT_FALSE(magnet->button()->interactable);
    EXPECT_FALSE(compass->button()->interactable);
    EXPECT_TRUE(near->isHinted);
    EXPECT_FALSE(far->isHinted) << "the compass takes over the circles";
    // 0.5 + 15.6 = 16.1 s since the finger, just past the 16 s. The buttons are back by now, while
    // the needle is checked 0.3 s later, as it may still be leaving.
    app.RunFor(15.6);
    EXPECT_EQ(Compass::TimerText(needle->timeSet), "00:00");
    EXPECT_GE(needle->timeSet, 0);
    EXPECT_TRUE(hint->button()->interactable);
    app.RunFor(0.3);
    EXPECT_FALSE(needle->gameObject().activeInHierarchy());
    EXPECT_FALSE(near->isHinted) << "its circle goes out with the needle";
    compass->SaveData(record());
    EXPECT_FALSE(record().firstUseCompass) << "the overlay shows once per record";
    record().compassNum = 9;
    ItemCompass::updateTextItemCompass();
    EXPECT_EQ(compass->numberOff, 9);
}

TEST_F(BoosterTest, CompassTurnsToTheNextNearestOnceItsTargetIsFound) {
    Item* near = Shown("Near", {1, 3, 0});
    Shown("Next", {-3, 3, 0});
    compass->firstTime = false;
    compass->InitCompass();
    app.RunFor(0.2);
    EXPECT_EQ(needle->closestItem->name, "Near");
    // Takes the place of a find: the needle's target dies and Next, about 4.2 away, is the nearest
    // left.
    engine::Destroy(&near->gameObject());
    app.RunFrames(2);
    EXPECT_EQ(needle->closestItem->name, "Next");
    compass->InitCompass();  // running: the label, nothing spent
    EXPECT_TRUE(compass->floatingTextUI->gameObject().activeSelf());
}

// The shipped templates, as the level screen places them: the buttons under a canvas, the needle hidden.
TEST_F(BoosterTest, TheShippedCompassFindsItsHiddenNeedleAndShowsItWithTheCountdown) {
    for (const char* part : {"LevelScreen", "Sprites", "Fx", "Fonts"})
        std::filesystem::copy(std::string(HO_CONTENT_DIR) + "/" + part, content / part,
                              std::filesystem::copy_options::recursive);
    // Removes the fixture's own buttons and needle, so that searches by type can only meet the
    // shipped ones. The members hint, magnet, compass and needle must not be used from here on.
    for (const char* name : {"BtnLightBulb", "BtnMagnet", "BtnCompass", "Loupe"})
        engine::Destroy(app.Find(name).get());
    app.RunFrames(1);
    auto* canvas = engine::Runtime::Current().Attach(
        engine::GameObject::CreateDetached("BoosterBar", std::make_unique<engine::RectTransform>()), nullptr);
    canvas->AddComponent<engine::Canvas>();
    for (const char* t : {"LevelScreen/BtnLightBulb", "LevelScreen/BtnMagnet", "LevelScreen/BtnCompass"})
        ASSERT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>(t), &canvas->transform()))
            << t;
    // Built without a parent, so the needle is a world object outside the canvas and the compass
    // has to find it by itself.
    ASSERT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>("LevelScreen/CompassNeedle")));
    app.RunFrames(1);
    Shown("Cup", {2, 0, 0});
    // Set before LoadData hands the record to the compass, otherwise the overlay would hold the
    // countdown.
    record().firstUseCompass = false;
    // Hides the fixture member of the same name, which points to the destroyed button.
    ItemCompass* compass = engine::FindObjectOfType<ItemCompass>();
    ASSERT_TRUE(compass);
    engine::GameObject& button = compass->gameObject();
    compass->LoadData(record());
    compass->button()->Click();
    app.RunFor(1.2);
    // The needle starts hidden, so finding it by type is the sign that the press has shown it.
    Compass* needle = engine::FindObjectOfType<Compass>();
    ASSERT_TRUE(needle) << "shown";
    EXPECT_EQ(button.transform().Find("Badge/Count")->GetComponent<engine::Text>()->text, "02");
    EXPECT_EQ(button.transform().Find("NavTimer/Text")->GetComponent<engine::Text>()->text, "00:14");
    EXPECT_FALSE(engine::FindObjectOfType<ItemHint>()->button()->interactable);
}

}  // namespace
}  // namespace game
