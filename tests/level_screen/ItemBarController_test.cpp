/*
 * Checks the item bar against the find list and the record it keeps: the rows shown, the counting
 * of finds, the flight target, the level end and the cell labels. MakeBar starts a bar over an
 * episode, Tap selects objects made by hand, and the results are read from the bar, its live
 * cells, the record and the log. Rows run opposite to the find list, so in episode 2 A, B and C
 * have list positions 0, 1 and 2 but rows 2, 1 and 0.
 */
#include "level_screen/ItemBarController.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/GameData.h"
#include "core/ItemFoundList.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "level_screen/ItemCellView.h"
#include "tests/level_screen/LevelScreenTestBase.h"

namespace level_screen_tests {
namespace {

using game::ItemFoundList;

struct Row {
    std::string name;
    int found, count;
    bool tick;
    bool operator==(const Row&) const = default;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in Row's
// namespace. Failures then read like "B 1/1 ticked".
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name << " " << r.found << "/" << r.count << (r.tick ? " ticked" : "");
}

// Name and tick come from the live cell, the two counts from the bar's data. A row without a cell
// is reported and skipped, so the result is also shorter than expected.
std::vector<Row> Shown(game::ItemBarController& bar) {
    std::vector<Row> rows;
    for (int r = 0; r < int(bar._data.size()); ++r) {
        auto* cell = bar.scroller->GetCellViewAtDataIndex(r);
        auto* view = cell ? cell->GetComponent<game::ItemCellView>() : nullptr;
        EXPECT_NE(view, nullptr) << "row " << r << " has a live cell";
        if (!view) continue;
        rows.push_back({view->itemName->text, bar._data[size_t(r)].itemFound, bar._data[size_t(r)].itemCount,
                        view->doneTickImage->activeSelf()});
        // Tick and count label exclude each other, so this fails if a cell shows both or neither.
        EXPECT_EQ(view->itemCountText->gameObject().activeSelf(), !rows.back().tick);
    }
    return rows;
}

TEST_F(LevelScreenTest, RowsAreTheListReversedWithTheRecordsCountsPaddedAndTicked) {
    // Stored counts may be fewer or more than the list's three entries. {1, 1} is padded to {1, 1,
    // 0}, while the surplus 5 in {2, 0, 3, 5} is kept in the record but gets no row.
    struct Case {
        std::vector<int> stored;  // the record's counts, in the find list's order (A, B, C)
        std::vector<Row> rows;    // from the first cell
        std::vector<int> kept;
    } cases[] = {
        {{}, {{"C", 0, 3, false}, {"B", 0, 1, false}, {"A", 0, 2, false}}, {0, 0, 0}},
        {{1, 1}, {{"C", 0, 3, false}, {"B", 1, 1, true}, {"A", 1, 2, false}}, {1, 1, 0}},
        {{2, 0, 3, 5}, {{"C", 3, 3, true}, {"B", 0, 1, false}, {"A", 2, 2, true}}, {2, 0, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        if (bar) {
            // The parent is the canvas, which holds the list as well as the bar, so destroying it
            // removes both before the next bar is made.
            engine::Destroy(&bar->transform().parent()->gameObject());
            app.RunFrames(1);
        }
        auto& b = MakeBar(2, ItemFoundList(1, 2, c.stored));
        EXPECT_EQ(Shown(b), c.rows);
        EXPECT_EQ(found().itemCountList, c.kept);
        EXPECT_EQ(b.totalItem, 6);
    }
}

TEST_F(LevelScreenTest, AFirstVisitMakesTheEpisodesRecordAndCountingFollowsTheRow) {
    auto& b = MakeBar(2);
    EXPECT_EQ(found().mapIndex, 1);
    EXPECT_EQ(found().levelIndex, 2);
    EXPECT_EQ(found().itemCountList, (std::vector<int>{0, 0, 0}));

    game::Item& first = Object("B");
    Tap(first);
    Tap(first);  // selected again (a booster pulled it, then a tap): counted once
    Tap(Object("Nothing"));
    EXPECT_EQ(found().itemCountList, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(found().totalItemFound, 1);
    EXPECT_EQ(Shown(b), (std::vector<Row>{{"C", 0, 3, false}, {"B", 1, 1, true}, {"A", 0, 2, false}}));
    // The index is that of B's row, the row last counted; the unlisted object tapped after it does
    // not move it.
    EXPECT_EQ(b.jumpIndexInput, 1);

    // A cell reused for an incomplete row loses the tick it showed.
    auto* cell = b.scroller->GetCellViewAtDataIndex(1)->GetComponent<game::ItemCellView>();
    // The cell of B, ticked at 1 of 1, is given the data of C at 0 of 3, as happens when the list
    // recycles a cell.
    cell->SetData(b._data[0], 1, {});
    EXPECT_FALSE(cell->doneTickImage->activeSelf());
    EXPECT_TRUE(cell->itemCountText->gameObject().activeSelf());
}

TEST_F(LevelScreenTest, TheFlightTargetIsTheRowsCellOrTheBarsCentre) {
    auto& b = MakeBar(2);
    engine::Vec3 cellA = b.scroller->GetCellViewAtDataIndex(2)->transform().position();
    EXPECT_EQ(b.GetPositionItem("A"), cellA);
    auto corners = engine::RectTransform::Of(&b.scroller->transform())->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre. A is looked up first so that
    // a position left over from it would be noticed here.
    engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_EQ(b.GetPositionItem("Unknown"), centre) << "never the cell of the previous lookup";
}

// The level end: confetti at the find, then 1 s (real time) later the counters and the first popup.
TEST_F(LevelScreenTest, TheWinOpensTheLevelEndOneSecondAfterTheLastFindAndOnlyOnce) {
    struct Case {
        int episode;
        std::vector<std::string> finds;
        const char* popup;
    } cases[] = {{1, {"Cup", "Pen"}, "PopupReward"}, {2, {"A", "A", "B", "C", "C", "C"}, "PopupGiftWin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        if (bar) {
            engine::Destroy(&bar->transform().parent()->gameObject());
            app.RunFrames(1);
        }
        auto& b = MakeBar(c.episode);
        for (const auto& name : c.finds) Tap(Object(name));
        EXPECT_TRUE(b.winStarted());
        app.RunFor(0.9);
        EXPECT_EQ(record().currentLevel, c.episode) << "not before the second is up";
        Tap(Coin());  // a coin during the delay passes the test again
        // The popup is absent from this content, so an attempt to open it leaves a "not found"
        // line, and counting those lines counts the attempts.
        EXPECT_EQ(Logged(std::string("not found '") + c.popup), 0);
        app.RunFor(0.2);
        EXPECT_EQ(record().currentLevel, c.episode + 1);
        EXPECT_EQ(record().MapRecord(1).currentLv, c.episode + 1);
        app.RunFor(2);
        Tap(Coin());
        EXPECT_EQ(record().currentLevel, c.episode + 1) << "advanced once";
        EXPECT_EQ(Logged(std::string("not found '") + c.popup), 1);
    }
}

TEST_F(LevelScreenTest, AnEpisodeCompleteOnArrivalIsWonOnceWithoutAFind) {
    ItemFoundList complete(1, 2, {2, 1, 3});
    // The total is set to match the counts, 2 + 1 + 3 = 6, so the record already equals the bar's
    // total when it starts.
    complete.totalItemFound = 6;
    MakeBar(2, complete);
    app.RunFor(1.1);
    EXPECT_EQ(record().currentLevel, 3);
    EXPECT_EQ(Logged("not found 'PopupGiftWin'"), 1);
}

TEST_F(LevelScreenTest, TheDelayedLevelEndDiesWithTheBar) {
    auto& b = MakeBar(1);
    Tap(Object("Cup"));
    Tap(Object("Pen"));
    // The win has begun but its second is not up. The run of 1.5 s goes past the moment when the
    // episode would have advanced.
    engine::Destroy(&b.gameObject());
    app.RunFor(1.5);
    EXPECT_EQ(record().currentLevel, 1);
    EXPECT_EQ(Logged("not found 'PopupReward'"), 0);
}

TEST_F(LevelScreenTest, AMissingMapRecordIsMadeAtTheWin) {
    record().mapDatas.clear();
    MakeBar(1);
    Tap(Object("Cup"));
    Tap(Object("Pen"));
    app.RunFor(1.1);
    ASSERT_EQ(record().mapDatas.size(), 1u);
    EXPECT_EQ(record().mapDatas[0].mapIndex, 1);
    EXPECT_EQ(record().mapDatas[0].currentLv, 2);
}

TEST_F(LevelScreenTest, ACellsLabelTogglesAndHidesAfterItsWait) {
    auto& b = MakeBar(2);
    auto view = [&](int r) {
        return b.scroller->GetCellViewAtDataIndex(r)->GetComponent<game::ItemCellView>();
    };
    view(0)->CellButton_Clicked();
    EXPECT_TRUE(view(0)->floatingTextUI->activeSelf());
    view(1)->CellButton_Clicked();
    EXPECT_FALSE(view(0)->floatingTextUI->activeSelf()) << "the other label closes at once";
    EXPECT_TRUE(view(1)->floatingTextUI->activeSelf());
    // The run is just over 2 s, after which the label must close by itself and the row's data must
    // no longer be marked as expanded.
    app.RunFor(2.1);
    app.RunFrames(1);
    EXPECT_FALSE(view(1)->floatingTextUI->activeSelf());
    EXPECT_FALSE(b._data[1].isExpanded);
}

}  // namespace
}  // namespace level_screen_tests
