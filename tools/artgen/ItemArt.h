#pragma once
// ImgItem/ImgItemMap/<Name>.png: the hidden objects' pictures, colour emoji at the font's strike size,
// trimmed to their opaque pixels. Look-alikes share a family, so maps can hide one among its kin.
#include <map>
#include <string>
#include <vector>

namespace artgen {

class Glyphs;
class Output;

enum class Family { Fruit, Vegetable, Tool, Hat, Ball, Drink, Home, Beach, Winter, Sweet, Count };

struct ItemKind {
    const char* name;  // letters only; also the picture's file name
    const char* emoji;
    Family family;
};

// Every hidden object the maps use, in a fixed order.
const std::vector<ItemKind>& ItemCatalogue();
// The kinds of one family, in catalogue order.
std::vector<const ItemKind*> ItemsOf(Family family);

struct PictureSize {
    int width = 0, height = 0;  // px
    double dx = 0, dy = 0;      // the emoji's centre from the picture's centre, px (y down)
};

// The height the pictures draw their emoji at, px: at scale s an emoji drawn s times this high, at the
// picture's centre moved by (dx, dy) times s, covers the picture exactly.
constexpr double kItemEmojiHeight = 128;

// Writes every picture; sizes receives each name's trimmed size.
void WriteItemArt(Output& out, Glyphs& glyphs, std::map<std::string, PictureSize>& sizes);

}  // namespace artgen
