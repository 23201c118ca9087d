/*
 * Checks where the horizontal, vertical and grid groups put their children. Make builds a centred
 * group with equal children; a test then sets the group's fields, steps a frame so the layout
 * runs, and reads the results through Box. Positions are top-left corners with y up, so a 400 x
 * 100 group starts at (-200, 50).
 */
#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

struct LayoutGroups : UiFixture {
    GameObject* group = nullptr;
    std::vector<GameObject*> kids;

    // Call it once in a test: kids is added to and not cleared.
    void Make(Vec2 size, int children, Vec2 childSize) {
        group = MakeRect("Group", root(), size);
        for (int i = 0; i < children; ++i)
            kids.push_back(MakeRect("Kid" + std::to_string(i), &group->transform(), childSize));
    }
    // A child's top-left corner and size in canvas units (the group is centred on the canvas).
    std::pair<Vec2, Vec2> Box(int i) {
        RectTransform& r = Rect(kids[size_t(i)]);
        // Corner 1 is the top-left. Converting it back from world space removes the canvas's scale
        // and position.
        Vec2 tl = canvas->transform().InverseTransformPoint(r.GetWorldCorners()[1]).xy();
        return {tl, r.size()};
    }
};

TEST_F(LayoutGroups, HorizontalPlacesByAlignmentPaddingAndSpacing) {
    struct Case {
        Alignment align;
        bool control;
        Vec2 first, second, size;  // top-left corners of the first two children and their size
    };
    // Three children of 50 with two gaps of 10 take 170 of the 380 inside the padding. Centred
    // they start at -85, and at the right at 190 - 170 = 20. With controlled sizes they share the
    // room: (380 - 20) / 3 = 120 wide and 90 high, which leaves the alignment nothing to move.
    const Case cases[] = {
        {Alignment::UpperLeft, false, {-190, 45}, {-130, 45}, {50, 50}},
        {Alignment::MiddleCenter, false, {-85, 25}, {-25, 25}, {50, 50}},
        {Alignment::LowerRight, false, {20, 5}, {80, 5}, {50, 50}},
        {Alignment::LowerRight, true, {-190, 45}, {-60, 45}, {120, 90}},
    };
    Make({400, 100}, 3, {50, 50});
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        h->childAlignment = c.align;
        h->controlChildWidth = h->controlChildHeight = c.control;
        // Controlled sizes are written into the children, so each case starts from 50 x 50 again.
        for (auto* k : kids) Rect(k).SetSizeDelta({50, 50});
        Step();
        ExpectNear(Box(0).first, c.first);
        ExpectNear(Box(1).first, c.second);
        ExpectNear(Box(1).second, c.size);
    }
    // An inactive child takes no room.
    kids[0]->SetActive(false);
    h->controlChildWidth = false;
    h->childAlignment = Alignment::UpperLeft;
    Step();
    // The second child has moved into the first place, at the left and top padding.
    ExpectNear(Box(1).first, {-190, 45});
}

TEST_F(LayoutGroups, VerticalStacksTopDownAndSharesTheHeight) {
    Make({200, 400}, 2, {80, 60});
    auto* v = group->AddComponent<VerticalLayoutGroup>();
    v->spacing = 20;
    v->padding.top = 10;
    v->childAlignment = Alignment::UpperCenter;
    Step();
    ExpectNear(Box(0).first, {-40, 190});
    // 190 less the first child's 60 and the gap of 20.
    ExpectNear(Box(1).first, {-40, 110});
    v->controlChildHeight = true;
    v->controlChildWidth = true;
    Step();
    ExpectNear(Box(1).first, {-100, 200 - 10 - 185 - 20});
    // The height left after padding and gap, 370, is split in two; the width is the group's full
    // 200.
    ExpectNear(Box(1).second, {200, 185});
}

TEST_F(LayoutGroups, GridFillsRowsWithFlexibleOrFixedColumns) {
    Make({400, 400}, 5, {10, 10});
    auto* g = group->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    Step();
    // Columns, then rows. Three cells with gaps take 320 of 400 and a fourth would need 430, so
    // five children fill two rows.
    EXPECT_EQ(g->GridSize(5), (Vec2{3, 2}));
    ExpectNear(Box(3).first, {-200, 140});
    ExpectNear(Box(4).first, {-90, 140});
    ExpectNear(Box(4).second, {100, 50});
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->childAlignment = Alignment::MiddleCenter;
    Step();
    EXPECT_EQ(g->GridSize(5), (Vec2{2, 3}));
    // The block is 210 x 170, so centred it starts at (-105, 85).
    ExpectNear(Box(0).first, {-105, 85});
    // The last row has one cell, which stays in the first column; the block is centred, not the
    // row.
    ExpectNear(Box(4).first, {-105, -35});
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    // constraintCount is still 2 and now means rows, so five children need three columns. No frame
    // is stepped, as GridSize works from the current fields.
    EXPECT_EQ(g->GridSize(5), (Vec2{3, 2}));
}

}  // namespace
}  // namespace engine
