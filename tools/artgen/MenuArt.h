#pragma once
// Sprites/Menu/: the home menu's backdrop, tab bar and tabs, the map cards' frame, notice and list
// backing, the coming-soon picture, and each map's card picture (open and greyed) cut from its map.
namespace artgen {

class Glyphs;
class Image;
class Output;

void WriteMenuArt(Output& out, Glyphs& glyphs);
// The card pictures of map m, scaled from the map's full picture.
void WriteMapCardPictures(Output& out, int map, const Image& mapPicture);

}  // namespace artgen
