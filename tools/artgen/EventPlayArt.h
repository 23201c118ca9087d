#pragma once
// Sprites/Events/: the event clock (the event panel, the start and lose popups) and the win trophy.
namespace artgen {

class Output;

void WriteEventPlayArt(Output& out);

}  // namespace artgen
