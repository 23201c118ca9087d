#pragma once
// Audio/Sfx/ and Audio/Music/: short synthesised effects and seamless music loops.
namespace artgen {

class Output;

void WriteSoundArt(Output& out);

}  // namespace artgen
