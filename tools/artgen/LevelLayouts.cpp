#include "tools/artgen/LevelLayouts.h"

namespace artgen {
void WriteLevelLayouts(Output&, Glyphs&, const std::map<std::string, PictureSize>&) {}
}  // namespace artgen
