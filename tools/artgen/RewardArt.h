#pragma once
// The rewards' pictures: the claim popup's rays and sparkle (Sprites/UI/), the coin stack, the video
// icon, the offer cell, and the booster purchase popup's icons (PopupBuy/Contend2/<kind>/0).
namespace artgen {

class Glyphs;
class Output;

void WriteRewardArt(Output& out, Glyphs& glyphs);

}  // namespace artgen
