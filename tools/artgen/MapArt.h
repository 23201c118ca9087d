#pragma once
// StreamingAssets/map{m}/: each map's illustrated picture (3200 x 3840 px, 100 px per unit) heaped with
// look-alikes, the map template that shows it with its moving decorations, and their sprites; the
// decorations' animator controllers under Animations/Deco/.
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "tools/artgen/MapPlan.h"

namespace artgen {

class Glyphs;
class Image;
class Output;

void WriteMapArt(Output& out, Glyphs& glyphs);

// Where a map template finds its pieces: resource paths, decorations as a prefix of their names.
struct MapNames {
    std::string root;         // the template's root object
    std::string picture;      // "StreamingAssets/map1/Map1"
    std::string decorations;  // "StreamingAssets/map1/Deco/"
    std::string fishBounds;   // the fish's boundary asset
};

// Paints the plan's picture at 100 px per unit into img; an img scaled on its context paints smaller.
void PaintMapPicture(Image& img, Glyphs& glyphs, const MapPlan& plan);
// The template that shows the picture behind the plan's vehicles, walkers, train, ducks, fish, animals.
nlohmann::ordered_json MapTemplate(const MapPlan& plan, const MapNames& names);
// The decoration pictures MapTemplate may name, as folder + name + ".png": every one, or those of only.
void WriteDecorationPictures(Output& out, Glyphs& glyphs, const std::string& folder, Theme theme,
                             const std::set<std::string>& only = {});

}  // namespace artgen
