#pragma once
// Sprites/UI/: panel, ribbon, buttons, bar, dimmer, currency, booster and reward icons.
namespace artgen {

class Glyphs;
class Output;

void WriteInterfaceArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
