#include "tools/artgen/SoundArt.h"
namespace artgen {
void WriteSoundArt(Output&) {}
}  // namespace artgen
