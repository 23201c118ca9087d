/*
 * Checks the album grid end to end: a list of found names goes into the game record, the album
 * screen is instantiated from its template, and the cells it builds are read back from the list
 * and the views. The record has to be filled before the screen exists, because the cells are built
 * from it in the screen's first frame. The tests then look at the cell data, at the views the
 * recycling list shows, and at the name bubble that a tap opens for about a second. Log lines
 * serve as evidence where the screen itself shows nothing.
 */
#include "menu/ItemCollectionScroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "menu/ItemCollectionCell.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using game::ItemCollectionCell;
using game::ItemCollectionScroller;

// The game's album screen on a canvas, over a record whose found names the test sets before the build.
class AlbumTest : public ::testing::Test {
protected:
    AlbumTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        // Has to exist before Open, which writes the found names through DataManager::instance.
        GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        canvas = engine::Runtime::Current().Attach(
            GameObject::CreateDetached("Canvas", std::make_unique<engine::RectTransform>()), nullptr);
        canvas->AddComponent<engine::Canvas>();
    }
    // Builds the screen and runs past its first frame, when the cells are built.
    ItemCollectionScroller& Open(const std::vector<std::string>& found) {
        game::DataManager::instance->gameData->itemCollection = found;
        GameObject* screen = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Menu/AlbumScreen"), &canvas->transform());
        EXPECT_NE(screen, nullptr);
        // Kept as a Ref in the fixture so that ShownCells can reach the same screen after Open
        // returns.
        album = engine::Ref<ItemCollectionScroller>(screen->GetComponent<ItemCollectionScroller>());
        app.RunFrames(3);
        return *album;
    }
    int OpenCount(const ItemCollectionScroller& a) const {
        int n = 0;
        // isOpen counts as 0 or 1, so the sum is the number of open cells.
        for (const auto& c : a._cellInfoList) n += c.isOpen;
        return n;
    }
    // The shown cell views, in list order.
    std::vector<ItemCollectionCell*> ShownCells() {
        // A row of the list holds several cells. Walking the rows and then the cells in each gives
        // one flat sequence, which the tests index like _cellInfoList.
        std::vector<ItemCollectionCell*> cells;
        for (engine::RecyclingCell* row : album->_recyclableScrollRect->visibleCells())
            for (ItemCollectionCell* cell : row->gameObject().GetComponentsInChildren<ItemCollectionCell>())
                cells.push_back(cell);
        return cells;
    }

    // Declared first, so the app exists before the constructor body creates objects in it, and it
    // is destroyed after the album reference.
    engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    GameObject* canvas = nullptr;
    engine::Ref<ItemCollectionScroller> album;
};

// Gives n distinct names, the ones with pictures first: Names(7) is the five pictures, then Found5
// and Found6.
std::vector<std::string> Names(int n) {
    const std::vector<std::string> pictures = {"Apple", "Axe", "Banana", "Bell", "Book"};
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(i < int(pictures.size()) ? pictures[size_t(i)] : "Found" + std::to_string(i));
    return names;
}

TEST_F(AlbumTest, FoundNamesFillTheGridInOrderAndEmptyCellsMakeUpTheRest) {
    struct Case {
        int found;
        int cells;
        int open;  // only the first five names have pictures
    };
    // The grid has at least 107 cells: 3 names leave 104 empty ones, while 120 names exceed that
    // floor and get a cell each. Of those 120, just the first five open.
    for (const Case& c : {Case{0, 107, 0}, Case{3, 107, 3}, Case{120, 120, 5}}) {
        SCOPED_TRACE(c.found);
        ItemCollectionScroller& a = Open(Names(c.found));
        ASSERT_EQ(a.GetItemCount(), c.cells);
        EXPECT_EQ(OpenCount(a), c.open);
        EXPECT_EQ(a._cellInfoList[0].ItemName, c.found ? "Apple" : "");
        if (c.found == 120) {
            EXPECT_EQ(a._cellInfoList[119].ItemName, "Found119");  // no picture, keeps its place
        }
        EXPECT_TRUE(app.log().Contains(engine::LogLevel::Info, std::to_string(c.cells) + " cells"));
        GameObject* screen = &a.gameObject();
        // Removes this case's screen and runs a frame, so the next case builds its own from a new
        // record.
        engine::Destroy(screen);
        app.RunFrames(1);
    }
}

TEST_F(AlbumTest, TheListShowsTheBuiltCellsWithoutBeingAskedAndOnlyOpenCellsTakeTaps) {
    Open(Names(3));
    std::vector<ItemCollectionCell*> cells = ShownCells();
    // Makes sure the loop meets closed cells as well as the three open ones, and that cells[1]
    // exists.
    ASSERT_GE(cells.size(), 8u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The view's index equals its place in the flat sequence, so the rows and their cells
        // appear in list order.
        EXPECT_EQ(cells[i]->cellIndex(), int(i));
        EXPECT_EQ(cells[i]->OpenBtn->gameObject().activeSelf(), i < 3) << i;
        EXPECT_EQ(bool(cells[i]->itemImage->sprite), i < 3) << i;
    }
    EXPECT_EQ(cells[1]->itemInfoText->text, "Axe");
}

TEST_F(AlbumTest, ANamesBubbleStaysASecondAfterTheLatestTapAndARecycledViewDropsIt) {
    Open(Names(3));
    ItemCollectionCell* cell = ShownCells()[0];
    // The Ref follows this one view through the test, even when it is given another cell's data or
    // leaves the screen.
    engine::Ref<ItemCollectionCell> view(cell);
    app.Tap(cell->OpenBtn->gameObject());
    EXPECT_TRUE(view->infoShown());
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Info, "Popup Item Info: Apple 0"));
    app.RunFor(0.6);
    app.Tap(view->OpenBtn->gameObject());  // the second tap restarts the second
    // Now 1.3 s after the first tap but 0.7 s after the second, so a timer left from the first
    // would already have closed the bubble. The next 0.4 s brings the second tap to 1.1 s.
    app.RunFor(0.7);
    EXPECT_TRUE(view->infoShown());
    app.RunFor(0.4);
    EXPECT_FALSE(view->infoShown());

    // The view shows another cell: the bubble goes at once and the old timer cannot close a new one.
    app.Tap(view->OpenBtn->gameObject());
    app.RunFor(0.5);
    // Reuses the view for cell 1 half a second into the bubble's time, as the list does when it
    // recycles a view.
    view->ConfigureCell(album->_cellInfoList[1], 1);
    EXPECT_FALSE(view->infoShown());
    view->ItemInfoPopup();
    // The earlier tap is now 1.2 s old and the new bubble 0.7 s, so a surviving old timer would
    // show up here as a hidden bubble.
    app.RunFor(0.7);
    EXPECT_TRUE(view->infoShown());

    // Scrolled out of the kept range, the view goes back to the pool with its bubble hidden.
    album->_recyclableScrollRect->SetScrollPosition(5000);
    app.RunFrames(2);
    EXPECT_FALSE(view->infoShown());
}

TEST_F(AlbumTest, NamesThatAreNoPlainPictureNameAreSkippedWithAWarning) {
    const std::vector<std::string> bad = {
        "../Apple", "ImgItemMap/Apple", "..", "Ap\x01ple", "C:Apple", "a\\b", ""};
    std::vector<std::string> found = {"Apple"};
    found.insert(found.end(), bad.begin(), bad.end());
    // Axe comes after the seven bad names, so finding it at index 1 proves that skipped names
    // leave no gap in the grid.
    found.push_back("Axe");
    ItemCollectionScroller& a = Open(found);
    EXPECT_EQ(a._cellInfoList[0].ItemName, "Apple");
    EXPECT_EQ(a._cellInfoList[1].ItemName, "Axe");
    EXPECT_EQ(OpenCount(a), 2);
    EXPECT_EQ(a.GetItemCount(), 107);
    int warnings = 0;
    // Counts lines that are warnings and also mention skipping, to be matched one for one with the
    // bad names.
    for (const auto& line : app.log().Lines())
        warnings +=
            line.level == engine::LogLevel::Warning && line.message.find("skipped") != std::string::npos;
    EXPECT_EQ(warnings, int(bad.size()));
    EXPECT_FALSE(app.log().Contains(engine::LogLevel::Error, "Resources"));  // never tried as a path
}

}  // namespace
