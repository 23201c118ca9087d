#pragma once
// The lucky wheel's pictures (Sprites/Daily/): the two wheel discs and the pointer.
namespace artgen {

class Output;

void WriteWheelArt(Output& out);

}  // namespace artgen
