#pragma once
// LevelLayouts/Map{m}level{n}.json: each episode's hidden objects, containers, keys and coins, placed on
// the heaps of look-alikes of its map's picture; Database/LevelDataBase/Map{m}.json: the find lists that
// count them; Animations/Container*.json: the containers' tap animations; ImgItem/ImgContainer/: their
// pictures.
#include <map>
#include <string>

#include "tools/artgen/ItemArt.h"

namespace artgen {

class Glyphs;
class Output;

void WriteLevelLayouts(Output& out, Glyphs& glyphs, const std::map<std::string, PictureSize>& itemSizes);

}  // namespace artgen
