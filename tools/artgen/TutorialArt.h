#pragma once
// The tutorials' pictures: the pointing hand.
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Output.h"

namespace artgen {

void WriteTutorialArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
