#pragma once
// The daily task panel's icons (Daily/TaskIcons/<kind>.png) and the look of each task kind
// (Daily/Tasks/Task<kind>.json: icon and name), written from one list.
namespace artgen {

class Glyphs;
class Output;

void WriteDailyTaskArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
