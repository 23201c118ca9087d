#pragma once
// Sprites/UI/: the level end's ring toward the next map, its lock, the multiplier's arrow and slots.
namespace artgen {

class Output;

void WriteLevelEndArt(Output& out);

}  // namespace artgen
