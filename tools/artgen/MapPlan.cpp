/*
 * Turns a map number into a fixed layout in world units: a table gives the theme and what fills
 * each of nine lots, and PlanOf gives them coordinates. The theme sets water, duck area and roads
 * first. Each grid cell is then trimmed to clear roads, water and railway, stored as a lot, and
 * given up to two heap boxes measured from the trimmed box.
 */
#include "tools/artgen/MapPlan.h"

namespace artgen {

namespace {
// Edges of the three lot columns. The inner two are also road centre lines, written out again as
// -5.4 and 5.4 in PlanOf's roads, so change both together.
constexpr double kColumns[4] = {-16, -5.4, 5.4, 16};
constexpr double kRoad = 1.1;  // units wide

struct LotRecipe {
    LotKind kind;
    Family a, b;  // the two heaps of look-alikes; Family::Count for none
};

// Rows top to bottom, columns left to right.
struct MapRecipe {
    Theme theme;
    LotRecipe lots[3][3];
};

constexpr Family kNone = Family::Count;

const MapRecipe kMaps[3] = {
    {Theme::Village,
     {{{LotKind::Orchard, Family::Fruit, Family::Vegetable},
       {LotKind::Houses, Family::Home, Family::Hat},
       {LotKind::Farm, Family::Vegetable, Family::Drink}},
      {{LotKind::Garden, Family::Vegetable, Family::Tool},
       {LotKind::Market, Family::Fruit, Family::Drink},
       {LotKind::Playground, Family::Ball, Family::Hat}},
      {{LotKind::Houses, Family::Home, Family::Tool},
       {LotKind::Picnic, Family::Drink, Family::Fruit},
       {LotKind::Workshop, Family::Tool, Family::Ball}}}},
    {Theme::Harbour,
     {{{LotKind::Sea, kNone, kNone},
       {LotKind::Pier, Family::Beach, Family::Tool},
       {LotKind::Sea, kNone, kNone}},
      {{LotKind::Houses, Family::Home, Family::Hat},
       {LotKind::Market, Family::Fruit, Family::Drink},
       {LotKind::BeachBar, Family::Drink, Family::Sweet}},
      {{LotKind::Beach, Family::Ball, Family::Beach},
       {LotKind::Beach, Family::Hat, Family::Beach},
       {LotKind::Beach, Family::Ball, Family::Fruit}}}},
    {Theme::Winter,
     {{{LotKind::Forest, Family::Tool, Family::Winter},
       {LotKind::Houses, Family::Home, Family::Winter},
       {LotKind::Houses, Family::Hat, Family::Sweet}},
      {{LotKind::Market, Family::Sweet, Family::Drink},
       {LotKind::IceRink, Family::Winter, Family::Hat},
       {LotKind::Houses, Family::Home, Family::Sweet}},
      {{LotKind::Houses, Family::Winter, Family::Tool},
       {LotKind::SledHill, Family::Winter, Family::Ball},
       {LotKind::Market, Family::Fruit, Family::Drink}}}},
};
}  // namespace

// Recipes repeat every three maps, so map 4 gets the Village recipe but keeps 4 in plan.map. Needs
// map >= 1, since 0 would index kMaps at -1.
MapPlan PlanOf(int map) {
    const MapRecipe& recipe = kMaps[(map - 1) % 3];
    MapPlan plan;
    plan.map = map;
    plan.theme = recipe.theme;
    plan.roadWidth = kRoad;
    const double half = kMapWidth / 2, top = kMapHeight / 2;
    double rows[4] = {top, 6.4, -6.4, -top};  // road centre lines between the rows
    switch (recipe.theme) {
        case Theme::Village:
            plan.water = {-half, 5.6, half, 7.4};  // a river in place of the upper road
            plan.duckArea = {-14, 5.8, -7.5, 7.2};
            plan.roads = {{{-half - 1, -6.4}, {half + 1, -6.4}},
                          {{-5.4, -top - 1}, {-5.4, top + 1}},
                          {{5.4, -top - 1}, {5.4, top + 1}}};
            break;
        case Theme::Harbour:
            plan.water = {-half, 7.0, half, top};
            plan.duckArea = {7.5, 11, 14.5, 17};
            plan.roads = {{{-half - 1, 6.4}, {half + 1, 6.4}},
                          {{-half - 1, -6.4}, {half + 1, -6.4}},
                          {{-5.4, -6.4}, {-5.4, 6.4}},
                          {{5.4, -6.4}, {5.4, 6.4}}};
            break;
        case Theme::Winter:
            plan.water = {-half, -top, half, -16.8};
            rows[3] = -16.8;
            plan.duckArea = {-3.2, -2.8, 3.2, 2.2};  // penguins on the rink
            plan.roads = {{{-half - 1, 6.4}, {half + 1, 6.4}},
                          {{-half - 1, -6.4}, {half + 1, -6.4}},
                          {{-5.4, -16.8}, {-5.4, top + 1}},
                          {{5.4, -16.8}, {5.4, top + 1}}};
            break;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const LotRecipe& ls = recipe.lots[r][c];
            Box b{kColumns[c], rows[r + 1], kColumns[c + 1], rows[r]};
            // Keep clear of roads, the river and the railway.
            if (c > 0) b.x0 += kRoad / 2 + 0.3;
            // Outer sides stay at the map edge, where no road runs. The centre column loses 0.85
            // on both sides, half a road plus 0.3, and spans -4.55 to 4.55.
            if (c < 2) b.x1 -= kRoad / 2 + 0.3;
            if (r == 0) b.y0 = recipe.theme == Theme::Village ? 7.7 : 7.3;
            if (r == 0 && recipe.theme == Theme::Harbour) b.y0 = 7.0;
            // The comma keeps both assignments under the if. With the rails at 4.8, this row spans
            // -5.55 to 4.0.
            if (r == 1) b.y1 = plan.railY - 0.8, b.y0 += kRoad / 2 + 0.3;
            if (r == 2) b.y1 -= kRoad / 2 + 0.3;
            if (r == 2 && recipe.theme == Theme::Winter) b.y0 = -16.6;
            plan.lots.push_back({b, ls.kind});
            // Heaps in the lot's lower half (upper half on the beach row, whose sea side is open).
            const double pw = b.w() * 0.43, ph = b.h() * 0.36;
            const double py0 = b.y0 + b.h() * 0.08;
            if (ls.kind == LotKind::Pier) {
                // Two heaps stacked along the pier, at y 8 to 11 and 13.2 to 16.2. Neither is
                // tested for kNone, so a pier recipe must name two families.
                plan.patches.push_back({{b.cx() - 1.6, b.y0 + 1.0, b.cx() + 1.6, b.y0 + 4.0}, ls.a});
                plan.patches.push_back({{b.cx() - 1.6, b.y0 + 6.2, b.cx() + 1.6, b.y0 + 9.2}, ls.b});
                continue;
            }
            // Heap a sits 0.4 in from the left side, b 0.4 in from the right. At 43% of the width
            // each, a lot 9.1 wide leaves about 0.47 between them; under about 5.7 they would
            // overlap. Sea lots add no patches, so patches and lots don't share indexes.
            if (ls.a != kNone) plan.patches.push_back({{b.x0 + 0.4, py0, b.x0 + 0.4 + pw, py0 + ph}, ls.a});
            if (ls.b != kNone) plan.patches.push_back({{b.x1 - 0.4 - pw, py0, b.x1 - 0.4, py0 + ph}, ls.b});
        }
    }
    return plan;
}

}  // namespace artgen
