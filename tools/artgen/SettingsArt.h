#pragma once
// Sprites/Settings/: the settings' round switch and link buttons (on and muted), and Sprites/Album/: the
// album's empty cell.
namespace artgen {

class Glyphs;
class Output;

void WriteSettingsArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
