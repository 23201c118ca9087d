#pragma once
// StreamingAssets/map{m}/: each map's illustrated picture (3200 x 3840 px, 100 px per unit) heaped with
// look-alikes, the map template that shows it with its moving decorations, and their sprites; the
// decorations' animator controllers under Animations/Deco/.
namespace artgen {

class Glyphs;
class Output;

void WriteMapArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
