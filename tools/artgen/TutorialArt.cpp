#include "tools/artgen/TutorialArt.h"

#include "tools/artgen/Image.h"

namespace artgen {

void WriteTutorialArt(Output& out, Glyphs& glyphs) {
    // The fingertip sits at the top centre: the hand's pivot in the overlay.
    Image img(160, 180);
    glyphs.Emoji(img.cr(), "\xF0\x9F\x91\x86", 80, 90, 170);
    out.Png("Sprites/Tutorial/Hand.png", img);
}

}  // namespace artgen
