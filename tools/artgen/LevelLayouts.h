#pragma once
// LevelLayouts/Map{m}level{n}.json: each episode's hidden objects, containers, keys and coins, placed on
// the heaps of look-alikes of its map's picture; Database/LevelDataBase/Map{m}.json: the find lists that
// count them; Animations/Container*.json: the containers' tap animations; ImgItem/ImgContainer/: their
// pictures.
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/ItemArt.h"
#include "tools/artgen/MapPlan.h"

namespace artgen {

class Glyphs;
class Output;

void WriteLevelLayouts(Output& out, Glyphs& glyphs, const std::map<std::string, PictureSize>& itemSizes);

// A hidden object where a layout places it: world units, and its picture's scale.
struct PlacedItem {
    const ItemKind* kind;
    double x, y, scale;
};

// LevelLayouts/Event{n}.json and Database/EventLevelDatabase/Event{n}.json: event n's hidden objects
// (no containers, coins or keys) on the heaps of the plan's picture, and their find list; placed receives
// the objects in layout order.
void WriteEventLayout(Output& out, const MapPlan& plan, int event,
                      const std::map<std::string, PictureSize>& itemSizes, std::vector<PlacedItem>& placed);

}  // namespace artgen
