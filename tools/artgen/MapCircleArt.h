#pragma once
// Sprites/UI/MapCircle{m}.png: map m's picture shrunk into a round frame, shown in the win popup's ring
// on the card of the map before it.
namespace artgen {

class Image;
class Output;

void WriteMapCircle(Output& out, const Image& mapPicture, int map);

}  // namespace artgen
