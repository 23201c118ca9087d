#pragma once
// The time-limited events' content. Into the event packages folder, one flat folder per event:
// Event{n}/Event{n}.png (the map picture, 1600 x 1920 px, shown at twice its size so it spans the normal
// maps' 32 x 38.4 units), Event{n}/Event{n}.json (its template, rooted on a MapController) and its
// decoration pictures. Into content/: each event's layout and find list, its card data and the card's
// pictures (Sprites/Events/EventMap{n}.png, EventIcon{n}.png). Event 8 is black and white: its picture
// draws every hidden object in place, in grey, and the found object fades to colour over it.
// The packages' manifests are written afterwards by `levelwriter --manifests`.
#include <map>
#include <string>

#include "tools/artgen/ItemArt.h"

namespace artgen {

class Glyphs;
class Output;

void WriteEventArt(Output& content, Output& packages, Glyphs& glyphs,
                   const std::map<std::string, PictureSize>& itemSizes);

}  // namespace artgen
