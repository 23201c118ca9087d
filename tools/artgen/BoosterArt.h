#pragma once
// The boosters' pictures: the button's round slot and count badge (Sprites/UI/), the compass dial and
// needle and the magnet's pulse (Sprites/Level/).
namespace artgen {

class Output;

void WriteBoosterArt(Output& out);

}  // namespace artgen
