/*
 * Checks the level screen's controller on a small scene built from JSON, and once on the game's
 * own content. The JSON ties a map plane, a top and a bottom bar, a side panel and three booster
 * buttons to one UIGame; ScreenTest writes it to disk, instantiates it and keeps the instance.
 * From there the tests move time forward and read the pan limits, bar positions, button scale and
 * timed prompts. Prompts show up as log lines about a popup that could not be opened.
 */
#include "level_screen/UIGame.h"

#include <gtest/gtest.h>

#include "core/LoadSceneManager.h"
#include "engine/ui/RectTransform.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"
#include "level_screen/UISpinCollapse.h"
#include "tests/level_screen/LevelScreenTestBase.h"

namespace level_screen_tests {
namespace {

// The limit lies half the map's height below the middle, and lower still by the covered strip in
// world units: (strip + bar) * camSize / (canvas / 2). Row one gives 360 * 10 / 960 = 3.75, so -20
// - 3.75 = -23.75; row four gives 400 * 9.6 / 960 = 4, so -19.2 - 4 = -23.2.
TEST(PanLimits, MinYLetsTheMapsBottomEdgeClearTheBar) {
    struct Case {
        float mapHeight, camSize, strip, bar, canvas, minY;
    } cases[] = {
        {40, 10, 300, 60, 1920, -23.75f},  // 10 world units per 960 canvas units: 360 of them cover 3.75
        {40, 10, 300, 0, 1920, -23.125f},
        {40, 10, 300, -300, 1920, -20},  // collapsed all the way: the bar covers nothing
        {38.4f, 9.6f, 400, 0, 1920, -23.2f},
        {40, 5, 300, 60, 1920, -21.875f},  // zoomed in: the bar covers less of the world
    };
    for (const Case& c : cases)
        EXPECT_NEAR(game::UIGame::MinYForBar(c.mapHeight, c.camSize, c.strip, c.bar, c.canvas), c.minY, 1e-4)
            << c.mapHeight << " " << c.camSize << " " << c.strip << " " << c.bar;
}

// The level screen laid out as in the level scene: a map plane, the bottom bar, the top bar, the side
// panel and three booster buttons.
const char* kScreen = R"({"name": "Screen", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Map", "components": [{"type": "PanLimitPlane"}, {"type": "BoxCollider2D", "size": [20, 40]}]},
    {"name": "Top", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "sizeDelta": [0, 170], "anchoredPosition": [0, -25]}},
    {"name": "Bot", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                  "sizeDelta": [0, 300], "anchoredPosition": [0, 60]},
     "children": [
       {"name": "Strip", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"name": "B0", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]}},
       {"name": "B1", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]}},
       {"name": "B2", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]}}]},
    {"name": "Side", "transform": {"type": "RectTransform", "sizeDelta": [190, 400], "anchoredPosition": [190, 0]},
     "components": [{"type": "UISpinCollapse", "normalPos": 0, "collapsePos": 190, "tweenBarDura": 0.3}]},
    {"name": "UIGame", "components": [{"type": "UIGame", "map": "Map#PanLimitPlane", "UICanvas": ".",
       "botUIPos": "Bot", "botUIInfoBar": "Bot/Strip", "uiTop": "Top", "uiSpinCollapse": "Side#UISpinCollapse",
       "collapseSize": 300, "tweenBarDura": 0.3, "boosterButtons": ["Bot/B0", "Bot/B1", "Bot/B2"]}]}]})";

class ScreenTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // The record is filled and the template written before Instantiate, since Load needs the
        // file and UIGame::instance is expected as soon as the template is built.
        record().currentMap = 1;
        record().currentLevel = 2;
        engine_tests::WriteText(content / "Screen.json", kScreen);
        engine::Instantiate(engine::Resources::Load<engine::Template>("Screen"));
        screen = game::UIGame::instance;
        ASSERT_TRUE(screen);
        app.RunFrames(1);
    }
    engine::Ref<game::UIGame> screen;
};

TEST_F(ScreenTest, ThePlaneFollowsTheMapTheCameraAndTheBar) {
    engine::Camera::main()->orthographicSize = 10;
    app.RunFor(0.05);
    const engine::PanLimitPlane& plane = *screen->map;
    // The limits are half of the 20 x 40 collider, 10 across and 20 up. MinY lies lower than -20
    // by what the 300 strip and its offset of 60 cover.
    EXPECT_FLOAT_EQ(plane.MinX, -10);
    EXPECT_FLOAT_EQ(plane.MaxX, 10);
    EXPECT_FLOAT_EQ(plane.MaxY, 20);
    EXPECT_NEAR(plane.MinY, -23.75f, 1e-4);  // the Part's worked row

    screen->SetBorderByMapSize({27, 48});
    app.RunFor(0.05);
    EXPECT_FLOAT_EQ(plane.MaxY, 24);
}

TEST_F(ScreenTest, CollapsingMovesBothBarsAndASecondPressTurnsBackFromWhereTheyAre) {
    auto& side = *screen->uiSpinCollapse;
    side.CollapseUISpin();  // open the side panel
    ASSERT_FALSE(side.isCollapsed);
    screen->CollapseUIItemBar_OnClick();
    EXPECT_TRUE(side.isCollapsed) << "collapsing the bar collapses the side panel";
    app.RunFor(0.1);
    screen->CollapseUIItemBar_OnClick();  // mid-way back up
    EXPECT_TRUE(side.isCollapsed) << "showing the bar leaves the side panel collapsed";
    // 0.4 s outlasts the 0.3 s tween; had the first one kept writing, it would have left the bar
    // at 60 - 300 = -240 instead of 60.
    app.RunFor(0.4);
    EXPECT_NEAR((*screen->botUIPos).anchoredPosition().y, 60, 1e-3) << "no earlier tween still writing";
    EXPECT_NEAR((*screen->uiTop).anchoredPosition().y, game::UIGame::kBarTopShown, 1e-3);
    screen->CollapseUIItemBar_OnClick();
    app.RunFor(0.4);
    EXPECT_NEAR((*screen->botUIPos).anchoredPosition().y, 60 - 300, 1e-3);
    EXPECT_NEAR((*screen->uiTop).anchoredPosition().y, game::UIGame::kBarTopCollapsed, 1e-3);
}

TEST_F(ScreenTest, StoppingThePulsePutsTheButtonsBackToScaleOne) {
    screen->RunZoomBooster();
    app.RunFor(3.3);  // the light bulb is growing
    EXPECT_GT((*screen->boosterButtons[0]).localScale().x, 1.01f);
    screen->StopZoomBooster();
    EXPECT_FALSE(screen->zoomBoosterRunning());
    // A pulse still running would move the scale again within this second, so the exact comparison
    // after it shows that the stop was complete.
    app.RunFor(1);
    EXPECT_EQ((*screen->boosterButtons[0]).localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(ScreenTest, TheRemindersWaitsForOpenPopupsAndTheBoosterPromptsComeInOrder) {
    record().tutItem = true;
    auto popups = game::PopupController::instance;
    popups->countPopupShow = 1;  // the shop is open at the 60th second
    // Pushes the booster prompt past the 75.2 s that this test runs first, so only the reminder
    // can come due.
    screen->timeCountShowTutBooster = 100;
    app.RunFor(60.1);
    // An attempt to open the popup leaves a not-found line, as the test content lacks its
    // template; none here means the open shop held the reminder back.
    EXPECT_EQ(Logged("not found 'PopupNotification'"), 0);
    popups->countPopupShow = 0;
    app.RunFor(15.1);
    EXPECT_EQ(Logged("not found 'PopupNotification'"), 1) << "tried again 15 s later";

    screen->timeCountShowTutBooster = 1;
    app.RunFor(1.1);
    EXPECT_TRUE(record().firstTutLightBulb);
    EXPECT_FALSE(record().firstTutMagnet);
    // One prompt per run of the timer: the light bulb is marked as shown, the magnet waits for a
    // later turn, and the timer starts again at 45.
    EXPECT_EQ(screen->timeCountShowTutBooster, 45);
    EXPECT_EQ(Logged("PopupTutBooster: no live instance"), 1);
}

TEST_F(ScreenTest, NoTimedPromptOpensOnceTheSceneChangeHasBegun) {
    record().tutItem = true;
    screen->timeCountShowTutBooster = 2;
    // timeShowPopup counts up to 60 and timeCountShowTutBooster counts down to 0, so both would
    // come due within the 5 s below.
    screen->timeShowPopup = 59;  // the reminder is due in a second
    auto loader = engine::GameObject::Create("LoadSceneManager")->AddComponent<game::LoadSceneManager>();
    loader->LoadScene(game::LoadSceneManager::kScenePlay, 30, false);  // a slow loading screen
    ASSERT_TRUE(loader->IsChangingScene());
    app.RunFor(5);
    EXPECT_EQ(Logged("not found 'PopupTutBooster'"), 0);
    EXPECT_EQ(Logged("not found 'PopupNotification'"), 0);
}

TEST_F(ScreenTest, TheNextMapButtonStopsAtTheLastMap) {
    engine::GameObject::Create("LoadSceneManager")->AddComponent<game::LoadSceneManager>();
    record().currentMap = 2;
    screen->NextMap();
    EXPECT_EQ(record().currentMap, 2);
    EXPECT_EQ(record().currentLevel, 2);
}

// The level scene as a first start shows it, on the game's own content and a portrait screen.
TEST(ShippedLevelScreen, TheBoostersComeFromTheSceneAndEachButtonShowsWhollyOnScreen) {
    engine_tests::TestApp app{HO_CONTENT_DIR};
    ASSERT_TRUE(app.LoadFirstScene());
    // Waits at most 1200 frames, so a loading that never ends fails the next assertion instead of
    // hanging.
    for (int f = 0; f < 1200 && !game::UIGame::instance; ++f) app.RunFrames(1);  // through the loading
    engine::Ref<game::UIGame> screen = game::UIGame::instance;
    ASSERT_TRUE(screen);
    app.RunFrames(2);
    ASSERT_EQ(screen->boosterButtons.size(), 3u);
    // The references held by the screen and the components sitting on the buttons must be the same
    // objects, in the order hint, magnet, compass.
    const engine::Component* bound[] = {screen->itemHint.get(), screen->itemMagnet.get(),
                                        screen->itemCompass.get()};
    const engine::Component* onButton[] = {screen->boosterButtons[0]->GetComponent<game::ItemHint>(),
                                           screen->boosterButtons[1]->GetComponent<game::ItemMagnet>(),
                                           screen->boosterButtons[2]->GetComponent<game::ItemCompass>()};
    ASSERT_TRUE(screen->UICanvas);
    const auto canvas = screen->UICanvas->GetWorldCorners();  // bottom-left, ..., top-right, ...
    constexpr float kSlack = 1e-3f;                           // world units
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(bound[b]) << b;
        EXPECT_EQ(bound[b], onButton[b]) << b;
        // The button, its count badge, its timer and its message.
        std::vector<engine::Transform*> parts = {screen->boosterButtons[size_t(b)].get()};
        // The list grows while it is walked, which takes in grandchildren as well. The index is
        // needed because push_back may move the storage and break an iterator.
        for (size_t i = 0; i < parts.size(); ++i)
            for (int c = 0; c < parts[i]->childCount(); ++c) parts.push_back(parts[i]->GetChild(c));
        for (engine::Transform* part : parts) {
            auto* rect = engine::RectTransform::Of(part);
            if (!rect) continue;
            for (engine::Vec3 corner : rect->GetWorldCorners()) {
                // canvas[0] supplies the left and bottom edges and canvas[2] the right one; the
                // top edge is not compared.
                EXPECT_GE(corner.x, canvas[0].x - kSlack) << part->gameObject().name << " of " << b;
                EXPECT_LE(corner.x, canvas[2].x + kSlack) << part->gameObject().name << " of " << b;
                EXPECT_GE(corner.y, canvas[0].y - kSlack) << part->gameObject().name << " of " << b;
            }
        }
    }
}

}  // namespace
}  // namespace level_screen_tests
