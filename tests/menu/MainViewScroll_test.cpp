/*
 * Drives the menu's pager through SetPositionStart and checks where the screens and their
 * container end up. Position is read as the container's negated x, which equals a screen's own x
 * when that screen is centred. A slide places the target next to the current position, keeps two
 * screens active while it moves, and leaves one active at rest. The tests cover each pair of
 * screens, interrupted slides, refused targets, and a slide requested while a new menu scene is
 * being entered.
 */
#include "menu/MainViewScroll.h"

#include <gtest/gtest.h>

#include "MenuTest.h"

namespace {

using menu_tests::MenuTest;

class PagerTest : public MenuTest {
protected:
    float X(const engine::Ref<engine::RectTransform>& r) { return r->anchoredPosition().x; }
    float Shown() { return -X(Pager()->rectTransform); }  // the container x that centres a screen
    // Lists the active screens by ascending index, whatever the direction of the slide.
    std::vector<int> Active() {
        std::vector<int> on;
        for (size_t i = 0; i < Pager()->screens.size(); ++i)
            if (Pager()->screens[i]->gameObject().activeSelf()) on.push_back(int(i));
        return on;
    }
    void SlideAndRest(int to) {
        Pager()->SetPositionStart(to);
        // Longer than a slide, which is still moving at 0.2 s and has ended by 0.4 s.
        app.RunFor(0.4);
    }
};

TEST_F(PagerTest, StartsOnTheHomeScreenWithTheScreensOneDistanceApart) {
    Arrive();
    auto pager = Pager();
    ASSERT_EQ(pager->screens.size(), 5u);
    EXPECT_EQ(pager->currentNumber, 2);
    EXPECT_EQ(pager->screens[2]->gameObject().name, "ScreenHome");
    EXPECT_EQ(pager->screens[0]->gameObject().name, "ScreenShop");
    EXPECT_EQ(pager->screens[1]->gameObject().name, "ScreenAlbum");
    EXPECT_GE(pager->widthScreent, 1080 * 1.8f - 1);
    // At rest from the start, screen i lies at i distances: with a distance of 1944, screen 2 is
    // at 3888 and the container at -3888.
    for (size_t i = 0; i < pager->screens.size(); ++i)
        EXPECT_FLOAT_EQ(X(pager->screens[i]), i * pager->widthScreent);
    EXPECT_FLOAT_EQ(Shown(), X(pager->screens[2]));
}

// Every screen to every other: the target arrives as the direct neighbour (from the left when its
// index is lower) in one slide of one distance, and only it stays active.
TEST_F(PagerTest, SlidesFromEachScreenToEachOther) {
    Arrive();
    auto pager = Pager();
    const float w = pager->widthScreent;
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to) {
            if (from == to) continue;
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            // A pair ends on its target, so the pager often has to go back first: after 0 to 1,
            // the pair 0 to 2 starts by sliding to 0.
            if (pager->currentNumber != from) SlideAndRest(from);
            // Read before the call, since the target is placed relative to where the view stands
            // now.
            float start = Shown();
            pager->SetPositionStart(to);
            // From 0 to 4 the target is put one distance to the right, not four, so the screens
            // between are not passed.
            EXPECT_FLOAT_EQ(X(pager->screens[size_t(to)]), start + (to < from ? -w : w));
            EXPECT_EQ(Active(), (std::vector<int>{std::min(from, to), std::max(from, to)}));
            // The number changes as soon as the slide is requested, not when it ends.
            EXPECT_EQ(pager->currentNumber, to);
            app.RunFor(0.2);
            EXPECT_TRUE(pager->sliding());
            app.RunFor(0.2);
            EXPECT_FALSE(pager->sliding());
            EXPECT_FLOAT_EQ(Shown(), X(pager->screens[size_t(to)]));
            EXPECT_EQ(Active(), std::vector<int>{to});
            EXPECT_EQ(pager->currentScreent, pager->screens[size_t(to)]);
        }
}

TEST_F(PagerTest, AnInterruptedSlideEndsOnTheLatestTargetWithOnlyItShown) {
    Arrive();
    auto pager = Pager();
    pager->SetPositionStart(0);
    app.RunFor(0.1);
    pager->SetPositionStart(3);
    // Screen 2, which the first slide was leaving, is dropped at once. Screen 0, its target, stays
    // as the one being left.
    EXPECT_EQ(Active(), (std::vector<int>{0, 3}));
    app.RunFor(0.4);
    EXPECT_FLOAT_EQ(Shown(), X(pager->screens[3]));
    EXPECT_EQ(Active(), std::vector<int>{3});

    // Back to the screen the interrupted slide left: it stays shown.
    pager->SetPositionStart(1);
    app.RunFor(0.1);
    pager->SetPositionStart(3);
    // Long enough for the abandoned slide to 1 to have ended too, so a late finish of it would
    // have hidden screen 3 or moved the container.
    app.RunFor(0.4);
    EXPECT_FLOAT_EQ(Shown(), X(pager->screens[3]));
    EXPECT_EQ(Active(), std::vector<int>{3});
}

TEST_F(PagerTest, AnUnknownScreenIsRefusedAndTheSameScreenChangesNothing) {
    Arrive();
    auto pager = Pager();
    float before = Shown();
    pager->SetPositionStart(2);
    pager->SetPositionStart(7);
    // A negative index is refused as well, and the pager stays on screen 2.
    pager->SetPositionStart(-1);
    EXPECT_FALSE(pager->sliding());
    EXPECT_EQ(pager->currentNumber, 2);
    EXPECT_FLOAT_EQ(Shown(), before);
    EXPECT_EQ(Count("MainViewScroll: no screen 7 among 5"), 1);
}

// An action handed to the scene change that reaches into the new menu finds every part started.
TEST_F(PagerTest, ASceneChangesActionInTheNewMenuRunsAfterEveryStart) {
    Arrive();
    // Leaves the menu first, so that the next load builds a new one for the action to reach into.
    game::LoadSceneManager::Instance()->LoadScene(game::LoadSceneManager::kScenePlay, 1, false);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(ActiveScene(), "ScenePlay");

    bool cardsStarted = false;
    // The action writes to cardsStarted by reference, so the test waits for the change to settle
    // while that local is still alive.
    game::LoadSceneManager::Instance()->LoadScene(game::LoadSceneManager::kSceneMenu, 1, false, [&] {
        auto menu = game::UIMenu::instance;
        // Returning early leaves the flag false, so a menu that is not ready fails the test
        // instead of crashing it.
        if (!menu || !menu->mainView) return;
        cardsStarted = true;
        for (auto& card : menu->lisMapCellDemo)
            cardsStarted = cardsStarted && !card->mapNameText->text.empty();
        // Needs the pager's screens to be set up already; the slide it starts is checked below.
        menu->mainView->SetPositionStart(3);
    });
    ASSERT_TRUE(Settled());
    ASSERT_EQ(ActiveScene(), "SceneMenu");
    EXPECT_TRUE(cardsStarted);
    app.RunFor(0.4);
    // Fetched after the change, so it is the new menu's pager.
    auto pager = Pager();
    EXPECT_EQ(pager->screens.size(), 5u);
    EXPECT_EQ(pager->currentNumber, 3);
    EXPECT_FLOAT_EQ(Shown(), X(pager->screens[3]));
    EXPECT_EQ(Active(), std::vector<int>{3});
}

}  // namespace
