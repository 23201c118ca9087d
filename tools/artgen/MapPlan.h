#pragma once
// Where things stand on each map picture, in world units (x right, y up, the picture centred at the
// origin, 100 px per unit). The picture, its decorations and the episodes' hidden objects all read it,
// so an object is hidden where the picture draws its look-alikes.
#include <vector>

#include "tools/artgen/ItemArt.h"

namespace artgen {

constexpr double kMapWidth = 32, kMapHeight = 38.4;  // world units
constexpr double kPixelsPerUnit = 100;

struct Box {
    double x0, y0, x1, y1;  // x0 < x1, y0 < y1
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

struct Point {
    double x, y;
};

enum class LotKind {
    Houses,
    Orchard,
    Farm,
    Garden,
    Market,
    Playground,
    Picnic,
    Workshop,
    Sea,
    Pier,
    Beach,
    BeachBar,
    Forest,
    IceRink,
    SledHill
};

// A place heaped with look-alikes of one family: the picture draws them, the episodes hide objects there.
struct Patch {
    Box box;
    Family family;
};

struct Lot {
    Box box;
    LotKind kind;
};

enum class Theme { Village, Harbour, Winter };

struct MapPlan {
    int map = 1;
    Theme theme = Theme::Village;
    std::vector<Lot> lots;
    std::vector<Patch> patches;
    std::vector<std::vector<Point>> roads;  // cars drive along them
    double roadWidth = 1.1;
    double railY = 4.8;        // the railway's centre line, across the whole map
    Box water{0, 0, 0, 0};     // river or sea band (full width), where fish swim
    Box duckArea{0, 0, 0, 0};  // where the ducks wander
};

// The plan of map 1, 2 or 3.
MapPlan PlanOf(int map);

inline double PixelX(double x) {
    return (x + kMapWidth / 2) * kPixelsPerUnit;
}
inline double PixelY(double y) {
    return (kMapHeight / 2 - y) * kPixelsPerUnit;
}

}  // namespace artgen
