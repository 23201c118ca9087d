#pragma once
// Sprites/Loading/: the backgrounds, the flip-book animations and the tips' icon sheet.
namespace artgen {

class Glyphs;
class Output;

void WriteLoadingArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
