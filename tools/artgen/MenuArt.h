#pragma once
// Sprites/Menu/: the home menu's backdrop, tab bar and tabs, the map cards' frame, notice and list
// backing, the coming-soon picture, and each map's card picture (open and greyed) cut from its map.
#include <string>

#include "tools/artgen/Paint.h"

namespace artgen {

class Glyphs;
class Image;
class Output;

void WriteMenuArt(Output& out, Glyphs& glyphs);
// A rounded board, Sprites/Menu/<name>.png, sliced: a darker rim around a lighter field.
void Board(Output& out, const std::string& name, int size, int radius, Rgb rim, Rgb top, Rgb bottom,
           double alpha = 1);
// The card pictures of map m, scaled from the map's full picture.
void WriteMapCardPictures(Output& out, int map, const Image& mapPicture);

}  // namespace artgen
