#include "engine/ui/RecyclingList.h"

#include <set>

#include "UiFixture.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct Numbers : Component, RecyclingListSource {
    int count = 100;
    float size = 100;
    std::vector<int> shown;
    int CellCount() override { return count; }
    float CellSize(int) override { return size; }
    void ShowCell(RecyclingCell&, int dataIndex) override { shown.push_back(dataIndex); }
};

struct ListFixture : UiFixture {
    RecyclingList* list = nullptr;
    Numbers* data = nullptr;
    int visible = 0;  // net count from the visibility signal
    Connection seen;

    void Build(bool loop, float spacing, float lookAhead, int count = 100) {
        GameObject* view = MakeRect("List", root(), {400, 1000});
        view->AddComponent<Image>();
        view->AddComponent<ScrollArea>();
        list = view->AddComponent<RecyclingList>();
        list->loop = loop;
        list->spacing = spacing;
        list->lookAhead = lookAhead;
        list->cellFactory = [] {
            return GameObject::CreateDetached("Cell", std::make_unique<RectTransform>());
        };
        seen = list->onCellVisibilityChanged.Connect(
            [this](RecyclingCell&, bool on) { visible += on ? 1 : -1; });
        data = GameObject::Create("Data")->AddComponent<Numbers>();
        data->count = count;
        list->SetSource(data);
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (RecyclingCell* c : list->visibleCells()) out.push_back(c->dataIndex());
        return out;
    }
    static std::vector<int> Range(int a, int b) {
        std::vector<int> out;
        for (int i = a; i <= b; ++i) out.push_back(i);
        return out;
    }
    // Where a cell's top edge sits below the view's top edge, canvas units.
    float TopInView(RecyclingCell* c) {
        RectTransform* view = list->scrollArea()->viewRect();
        float viewTop = view->GetWorldCorners()[1].y;
        float cellTop = c->rectTransform()->GetWorldCorners()[1].y;
        return (viewTop - cellTop) / view->lossyScale().y;
    }
};

TEST_F(ListFixture, KeepsOnlyCellsInSightPlusLookAheadAndReusesThem) {
    Build(false, 0, 100);
    EXPECT_EQ(Shown(), Range(0, 10));  // 1000 in sight plus 100 past the bottom edge
    EXPECT_EQ(list->createdCount(), 11);
    std::set<RecyclingCell*> views;
    for (RecyclingCell* c : list->visibleCells()) views.insert(c);

    list->SetScrollPosition(550);
    EXPECT_EQ(Shown(), Range(4, 16));
    EXPECT_EQ(list->createdCount(), 13);  // four went back to the pool and came out again
    EXPECT_EQ(list->pooledCount(), 0);
    ASSERT_NE(list->GetCellViewAtDataIndex(5), nullptr);
    EXPECT_NEAR(TopInView(list->GetCellViewAtDataIndex(5)), -50, 1e-2f);
    EXPECT_EQ(list->GetCellViewAtDataIndex(20), nullptr);
    for (RecyclingCell* c : list->visibleCells()) views.insert(c);
    EXPECT_EQ(views.size(), 13u);

    list->SetScrollPosition(0);
    EXPECT_EQ(Shown(), Range(0, 10));
    EXPECT_EQ(list->pooledCount(), 2);
    EXPECT_EQ(visible, 11);
    // Scrolled by a drag, the list follows in the same frame.
    Press(ScreenOf({0, 0}));
    Step();
    for (int i = 1; i <= 5; ++i) {
        MoveTo(ScreenOf({0, 60.0f * float(i)}));
        Step();
    }
    EXPECT_GT(list->scrollPosition(), 250);
    EXPECT_EQ(list->visibleCells().front()->dataIndex(), int((list->scrollPosition() - 100) / 100));
    Lift(ScreenOf({0, 300}));
    Step();
    EXPECT_EQ(list->createdCount(), 13);  // never more views than the widest kept range needs

    data->shown.clear();
    data->count = 5;
    list->ReloadData();
    EXPECT_EQ(Shown(), Range(0, 4));
    EXPECT_EQ(data->shown, Range(0, 4));
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(visible, 5);
    EXPECT_EQ(list->createdCount(), 13);
}

TEST_F(ListFixture, JumpEndsWhereTheOffsetsSay) {
    Build(false, 20, 0);
    struct Case {
        int index;
        float scrollerOffset, cellOffset;
        bool spacing;
        float position;
    };
    const Case cases[] = {
        {10, 0, 0, false, 1200},     {10, 0, 0, true, 1180},   {10, 0.5f, 0.5f, false, 750},
        {10, 0.5f, 0.5f, true, 750}, {10, 1, 1, true, 320},    {10, 1, 0, false, 200},
        {0, 0.5f, 0.5f, false, 0},   {99, 0, 0, false, 10980}, {250, 0, 0, false, 10980},
    };
    for (const Case& c : cases) {
        list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.spacing);
        EXPECT_NEAR(list->scrollPosition(), c.position, 1e-2f)
            << c.index << " " << c.scrollerOffset << " " << c.cellOffset << " " << c.spacing;
    }
    list->JumpToDataIndex(10, 0.5f, 0.5f, false);
    RecyclingCell* ten = list->GetCellViewAtDataIndex(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_NEAR(TopInView(ten), 450, 1e-2f);  // centred: (1000 - 100) / 2

    // Animated: passes through the middle and calls back once, exactly at the end.
    int done = 0;
    list->SetScrollPosition(0);
    list->JumpToDataIndex(20, 0, 0, false, 0.5f, Ease::InQuad, [&] { ++done; });
    Step(15);                                                // a quarter of a second at 60 frames a second
    EXPECT_NEAR(list->scrollPosition(), 2400 * 0.25f, 100);  // within a frame of a quarter of the way
    EXPECT_TRUE(list->isJumping());
    Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(list->isJumping());
    EXPECT_NEAR(list->scrollPosition(), 2400, 1e-2f);
    EXPECT_EQ(Shown().front(), 20);
}

TEST_F(ListFixture, LoopingRepeatsTheDataAndJumpsTheShorterWay) {
    Build(true, 0, 0, 10);  // one pass is 1000 units
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    float start = list->scrollPosition();
    EXPECT_EQ(list->JumpPosition(9, 0, 0, false), start - 100);  // back one cell, not on by nine
    EXPECT_EQ(list->JumpPosition(1, 0, 0, false), start + 100);
    EXPECT_EQ(list->JumpPosition(5, 0, 0, false), start + 500);

    std::vector<float> path;
    list->JumpToDataIndex(8, 0, 0, false, 0.3f);
    for (int i = 0; i < 30 && list->isJumping(); ++i) {
        Step();
        if (list->isJumping()) path.push_back(list->scrollPosition());
    }
    ASSERT_GT(path.size(), 10u);
    EXPECT_GT(path.front(), start - 200);
    EXPECT_LT(path.front(), start);
    for (size_t i = 1; i < path.size(); ++i) EXPECT_LE(path[i], path[i - 1] + 1e-3f);
    // Once there the strip wraps back into its middle pass: the same picture.
    EXPECT_NEAR(list->scrollPosition(), start - 200 + list->dataLength(), 1e-2f);
    EXPECT_EQ(Shown().front(), 8);
    EXPECT_EQ(Shown(), (std::vector<int>{8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_NEAR(TopInView(list->visibleCells().front()), 0, 1e-2f);

    // Far round the loop by hand: the strip wraps and nothing is made anew.
    int made = list->createdCount();
    for (int i = 0; i < 25; ++i) list->SetScrollPosition(list->scrollPosition() + 370);
    EXPECT_EQ(list->createdCount(), made);
    EXPECT_LE(made, 11);  // ten in sight, eleven when both edges cut one
    int top = int(std::fmod(800 + 25 * 370, 1000) / 100);
    EXPECT_EQ(Shown().front(), top);
}

}  // namespace
}  // namespace engine
