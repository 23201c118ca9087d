/*
 * Opens the gift popup in a running app with a chosen number of keys, taps boxes and checks what
 * reaches the saved record. The fixture sets the keys, shows the popup and waits out the boxes'
 * entry; the tests then tap, run the clock past the reveal and compare holdings, key count and the
 * close and video buttons. A tap claims a key at once, but the record loses it at the reveal, so
 * the moment of reading matters. The weighted draw is checked apart from this, on a bare popup.
 */
#include "level_screen/PopupGiftWin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/FadingGroup.h"
#include "level_screen/ElementGiftWin.h"
#include "level_screen/LevelEndTest.h"
#include "level_screen/UIGame.h"

namespace {

using engine::GameObject;
using game::PopupName;

using game::ElementGiftWin;
using game::PopupGiftWin;
using game::TypesGit;
using level_end_tests::LevelEndTest;

constexpr double kPoppedIn = 2.2;  // seconds from opening until every box has popped in
constexpr double kReveal = 0.85;   // seconds from a tap to its reveal
constexpr int kBoxes = 6;          // in the shipped template

std::string Box(int i) {
    return "Panel/Boxes/Box" + std::to_string(i);
}

class GiftWinTest : public LevelEndTest {
protected:
    // The keys go in before the popup opens, because with 0 of them both ways out must already
    // show when the boxes are in.
    void OpenWith(int keys) {
        SetKeys(keys);
        Controller().ShowPopup(PopupName::PopupGiftWin, false, 0);
        app.RunFor(kPoppedIn);
    }
    PopupGiftWin* Gift() { return Part<PopupGiftWin>(PopupName::PopupGiftWin, "."); }
    ElementGiftWin* Element(int i) { return Part<ElementGiftWin>(PopupName::PopupGiftWin, Box(i)); }
    void TapBox(int i) { Click(PopupName::PopupGiftWin, Box(i) + "/Btn"); }
    bool CloseShown() { return Shown(PopupName::PopupGiftWin, "Panel/BtnClose"); }
    bool VideoShown() { return Shown(PopupName::PopupGiftWin, "Panel/BtnReward"); }
    int ErrorLines(const std::string& text) { return Lines(engine::LogLevel::Error, text); }
    // Everything the boxes can grant, summed in one number per kind.
    std::vector<int> Holdings() {
        auto& r = Record();
        // The order must match the numeric values of TypesGit: the tests use box->typesGit as the
        // index into this vector.
        return {r.hintNum, r.magNum, r.compassNum, r.coin};
    }
};

TEST_F(GiftWinTest, MoreKeysThanBoxesOpensEveryBoxGrantsEachOnceAndShowsClose) {
    // Nine keys for six boxes, so close appears because no box is left and not for want of keys,
    // and 9 - 6 = 3 keys must remain.
    OpenWith(kBoxes + 3);
    ASSERT_TRUE(Gift());
    EXPECT_FALSE(CloseShown());
    EXPECT_FALSE(VideoShown());
    std::vector<int> before = Holdings();
    // No frame runs between the taps, so the six reveals overlap and a single wait of 0.85 + 1.0 s
    // covers them.
    for (int i = 1; i <= kBoxes; ++i) TapBox(i);
    app.RunFor(kReveal + 1.0);  // reveals and every flight landed

    std::vector<int> expected = before;
    for (int i = 1; i <= kBoxes; ++i) {
        ElementGiftWin* box = Element(i);
        ASSERT_TRUE(box && box->revealed()) << i;
        int at = static_cast<int>(box->typesGit);
        ASSERT_LT(at, 4);
        // Two boxes may draw the same kind, so amounts add up: 2 and 3 magnets raise the
        // expectation by 5.
        expected[at] += box->numberOff;
        if (box->typesGit == TypesGit::Coin) {
            EXPECT_GE(box->numberOff, 10);
            EXPECT_LT(box->numberOff, 50);
        } else {
            EXPECT_GE(box->numberOff, 1);
            EXPECT_LT(box->numberOff, 4);
        }
    }
    EXPECT_EQ(Holdings(), expected);
    EXPECT_EQ(Record().key, 3);
    EXPECT_TRUE(CloseShown()) << "no closed box is left, so the player must be able to leave";

    Click(PopupName::PopupGiftWin, "Panel/BtnClose");
    app.RunFor(1.0);
    EXPECT_EQ(Open(PopupName::PopupReward), 1);
    EXPECT_EQ(Open(PopupName::PopupGiftWin), 0);
}

TEST_F(GiftWinTest, WithoutKeysTheWayOutShowsAtOnceAndABoxTapOnlyToasts) {
    OpenWith(0);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(VideoShown());
    TapBox(1);
    TapBox(2);
    // 0.95 s is past the normal reveal time, which shows that a refused tap does not open its box
    // later.
    app.RunFor(kReveal + 0.1);
    EXPECT_EQ(ErrorLines("Play"), 2);
    EXPECT_TRUE(Gift()->toating);
    EXPECT_FALSE(Element(1)->revealed());
    EXPECT_EQ(Record().key, 0);
    auto* toast = Part<engine::FadingGroup>(PopupName::PopupGiftWin, "Panel/OutOffKey");
    EXPECT_GT(toast->alpha, 0.3f);
    app.RunFor(3.0);
    EXPECT_FALSE(Gift()->toating);
}

TEST_F(GiftWinTest, OneKeyOpensTheFirstOfTwoQuickTapsAndTheWayOutShowsAtItsReveal) {
    OpenWith(1);
    TapBox(1);
    app.RunFrames(1);
    TapBox(2);
    EXPECT_EQ(ErrorLines("Play"), 1) << "the one key is taken by the box being opened";
    // Stops at about 0.75 s, just short of the reveal at 0.85 s; the 0.2 s further on carry the
    // clock past it.
    app.RunFor(kReveal - 0.1);
    EXPECT_FALSE(CloseShown()) << "the key is spent at the reveal, not at the tap";
    EXPECT_EQ(Record().key, 1);
    app.RunFor(0.2);
    EXPECT_TRUE(Element(1)->revealed());
    EXPECT_FALSE(Element(2)->revealed());
    EXPECT_EQ(Record().key, 0);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(VideoShown());
}

TEST_F(GiftWinTest, WeightedDrawTakesTheFirstEntryWhoseRunningTotalExceedsTheDraw) {
    PopupGiftWin popup;
    // Running totals are 50, 50, 80 and 100. A draw of 0.5 stands at 50, which neither Coin nor
    // LightBulb exceeds, so Magnet with 80 is taken; 1.0 stands at 100, which no total exceeds,
    // and falls back to the first entry.
    popup.ratios = {{TypesGit::Coin, 50},
                    {TypesGit::LightBulb, 0},
                    {TypesGit::Magnet, 30},
                    {TypesGit::MagnifyingGlass, 20}};
    struct Case {
        float r;
        TypesGit drawn;
    };
    for (Case c : {Case{0, TypesGit::Coin}, Case{0.49f, TypesGit::Coin}, Case{0.5f, TypesGit::Magnet},
                   Case{0.79f, TypesGit::Magnet}, Case{0.8f, TypesGit::MagnifyingGlass},
                   Case{0.99f, TypesGit::MagnifyingGlass}, Case{1.0f, TypesGit::Coin}})
        EXPECT_EQ(popup.RandomTypeGift(c.r), c.drawn) << c.r;
    popup.ratios = {{TypesGit::Magnet, 0}, {TypesGit::Coin, 0}};
    EXPECT_EQ(popup.RandomTypeGift(0.3f), TypesGit::Magnet) << "all weights 0 draws the first";
}

TEST_F(GiftWinTest, TheKeyVideoLocksBothButtonsUntilItsOutcomeAndPaysTwoKeysOnce) {
    OpenWith(0);
    auto* close = Part<engine::Button>(PopupName::PopupGiftWin, "Panel/BtnClose");
    auto* video = Part<engine::Button>(PopupName::PopupGiftWin, "Panel/BtnReward");

    Ads().network().Script(engine::AdOutcome::DisplayFailure);
    video->Click();
    EXPECT_FALSE(close->interactable);
    EXPECT_FALSE(video->interactable);
    app.RunFrames(3);
    EXPECT_TRUE(close->interactable);
    EXPECT_TRUE(video->interactable);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "Fail to show rewarded ad"), 1);
    EXPECT_EQ(Record().key, 0);

    int shows = VideoShows();
    video->Click();
    close->Click();  // ignored while the video is pending
    video->Click();
    app.RunFor(6.5 + 2.6);  // the stand-in's countdown, the reward and its close, the claim's key burst
    EXPECT_EQ(VideoShows() - shows, 1);
    EXPECT_EQ(Record().key, 2);
    EXPECT_EQ(Open(PopupName::PopupGiftWin), 1);
    EXPECT_TRUE(close->interactable);
    EXPECT_EQ(Part<engine::Text>(PopupName::PopupGiftWin, "Panel/Keys/Value")->text, "2");
}

TEST_F(GiftWinTest, ARewardInFlightIsGrantedOnceWhenThePopupGoesBeforeItLands) {
    GameObject::Create("UIGame")->AddComponent<game::UIGame>();  // flights take 0.6 s
    OpenWith(1);
    std::vector<int> before = Holdings();
    TapBox(3);
    // The clock stands at 0.90 s: past the reveal at 0.85 s, well before a 0.6 s flight can land.
    app.RunFor(kReveal + 0.05);
    ElementGiftWin* box = Element(3);
    ASSERT_TRUE(box && box->revealed());
    EXPECT_EQ(Holdings(), before) << "still flying";
    // Type and amount are read now: the box goes with the popup, and the pointer must not be used
    // after the Destroy.
    int at = static_cast<int>(box->typesGit);
    int amount = box->numberOff;
    engine::Destroy(Popup(PopupName::PopupGiftWin).get());
    // Outlasts the flight, so a second grant at its landing would show up in the sum.
    app.RunFor(1.0);
    std::vector<int> expected = before;
    expected[at] += amount;
    EXPECT_EQ(Holdings(), expected);
}

}  // namespace
