#pragma once
// The events screen: the event cell's frame (Sprites/Menu/EventCellFrame), the veil over a locked
// event's picture and the picture shown while an event has none of its own (Sprites/Events/).
namespace artgen {

class Glyphs;
class Output;

void WriteEventsMenuArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
