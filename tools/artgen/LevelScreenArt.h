#pragma once
// Sprites/LevelScreen/: the level screen's bars, item cells, tick, arrow, counter backdrop and icons.
namespace artgen {

class Output;

void WriteLevelScreenArt(Output& out);

}  // namespace artgen
