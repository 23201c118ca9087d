#pragma once
// Sprites/Loading/LoadingBg1..4.png: illustrated 1080 x 1920 scenes (town, desert, spooky night, seaside).
namespace artgen {

class Glyphs;
class Output;

void WriteLoadingBackgrounds(Output& out, Glyphs& glyphs);

}  // namespace artgen
