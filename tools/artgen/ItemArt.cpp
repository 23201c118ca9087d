/*
 * Holds the list of findable items and draws each one as a tightly cropped sprite. WriteItemArt
 * renders an emoji on a roomy canvas, measures the pixels it touched, copies that box into its own
 * picture and records the box's size and how far its centre lies from the emoji's. Those offsets
 * let other code, such as DrawInPlace in the event art, draw the same emoji exactly where the
 * cropped sprite will stand.
 */
#include "tools/artgen/ItemArt.h"

#include <algorithm>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"

namespace artgen {

// An item's name is both its file name and its key in the size map, so names have to be unique and
// a rename moves the sprite.
const std::vector<ItemKind>& ItemCatalogue() {
    // Built on the first call and unchanged until the program ends, which keeps the pointers
    // ItemsOf hands out valid.
    static const std::vector<ItemKind> kinds = {
        {"Apple", "🍎", Family::Fruit},
        {"GreenApple", "🍏", Family::Fruit},
        {"Pear", "🍐", Family::Fruit},
        {"Orange", "🍊", Family::Fruit},
        {"Lemon", "🍋", Family::Fruit},
        {"Peach", "🍑", Family::Fruit},
        {"Cherries", "🍒", Family::Fruit},
        {"Strawberry", "🍓", Family::Fruit},
        {"Grapes", "🍇", Family::Fruit},
        {"Banana", "🍌", Family::Fruit},
        {"Tomato", "🍅", Family::Fruit},
        {"Carrot", "🥕", Family::Vegetable},
        {"Corn", "🌽", Family::Vegetable},
        {"Pepper", "🌶", Family::Vegetable},
        {"Broccoli", "🥦", Family::Vegetable},
        {"Mushroom", "🍄", Family::Vegetable},
        {"Eggplant", "🍆", Family::Vegetable},
        {"Potato", "🥔", Family::Vegetable},
        {"Onion", "🧅", Family::Vegetable},
        {"Hammer", "🔨", Family::Tool},
        {"Wrench", "🔧", Family::Tool},
        {"Screwdriver", "🪛", Family::Tool},
        {"Saw", "🪚", Family::Tool},
        {"Axe", "🪓", Family::Tool},
        {"Pickaxe", "⛏", Family::Tool},
        {"Magnet", "🧲", Family::Tool},
        {"Scissors", "✂", Family::Tool},
        {"Hat", "🎩", Family::Hat},
        {"Cap", "🧢", Family::Hat},
        {"Crown", "👑", Family::Hat},
        {"SunHat", "👒", Family::Hat},
        {"Helmet", "⛑", Family::Hat},
        {"Football", "⚽", Family::Ball},
        {"Basketball", "🏀", Family::Ball},
        {"Baseball", "⚾", Family::Ball},
        {"TennisBall", "🎾", Family::Ball},
        {"Volleyball", "🏐", Family::Ball},
        {"RugbyBall", "🏉", Family::Ball},
        {"Cup", "☕", Family::Drink},
        {"Teapot", "🫖", Family::Drink},
        {"Bottle", "🍾", Family::Drink},
        {"WineGlass", "🍷", Family::Drink},
        {"MilkGlass", "🥛", Family::Drink},
        {"JuiceBox", "🧃", Family::Drink},
        {"Mug", "🍺", Family::Drink},
        {"Clock", "⏰", Family::Home},
        {"Book", "📕", Family::Home},
        {"Shoe", "👟", Family::Home},
        {"Boot", "👢", Family::Home},
        {"Candle", "🕯", Family::Home},
        {"Umbrella", "🌂", Family::Home},
        {"Lamp", "💡", Family::Home},
        {"Shell", "🐚", Family::Beach},
        {"Crab", "🦀", Family::Beach},
        {"Anchor", "⚓", Family::Beach},
        {"Sunglasses", "🕶", Family::Beach},
        {"Flipflop", "🩴", Family::Beach},
        {"Bikini", "👙", Family::Beach},
        {"Snowman", "⛄", Family::Winter},
        {"Gloves", "🧤", Family::Winter},
        {"Scarf", "🧣", Family::Winter},
        {"Coat", "🧥", Family::Winter},
        {"Skate", "⛸", Family::Winter},
        {"Sled", "🛷", Family::Winter},
        {"Gift", "🎁", Family::Winter},
        {"Bell", "🔔", Family::Winter},
        {"Candy", "🍬", Family::Sweet},
        {"Lollipop", "🍭", Family::Sweet},
        {"Cookie", "🍪", Family::Sweet},
        {"Doughnut", "🍩", Family::Sweet},
        {"Cake", "🍰", Family::Sweet},
        {"Cupcake", "🧁", Family::Sweet},
    };
    return kinds;
}

// Returns pointers into the catalogue, in catalogue order; a family without items gives an empty
// vector.
std::vector<const ItemKind*> ItemsOf(Family family) {
    std::vector<const ItemKind*> out;
    for (const ItemKind& k : ItemCatalogue())
        if (k.family == family) out.push_back(&k);
    return out;
}

namespace {
// Leaves (192 - 128) / 2 = 32 px on each side of the strike, so a glyph that reaches beyond it is
// not cut before it is measured.
constexpr int kCanvas = 192;  // px; room around the 128 px strike

// The smallest box holding every pixel that is not fully transparent, or an empty one.
void OpaqueBounds(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The box starts inside out, so the first visible pixel sets all four sides. If there is none,
    // x1 stays -1 and below x0, which is how the caller recognises an empty picture.
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    // Byte 3 of each pixel is its alpha on a little-endian machine, where the ARGB word lies in
    // memory as B, G, R, A.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[size_t(y) * size_t(stride) + size_t(x) * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
}
}  // namespace

void WriteItemArt(Output& out, Glyphs& glyphs, std::map<std::string, PictureSize>& sizes) {
    for (const ItemKind& k : ItemCatalogue()) {
        Image canvas(kCanvas, kCanvas);
        glyphs.Emoji(canvas.cr(), k.emoji, kCanvas / 2, kCanvas / 2, kItemEmojiHeight);
        int x0, y0, x1, y1;
        OpaqueBounds(canvas.surface(), x0, y0, x1, y1);
        // With nothing drawn the box becomes the single pixel at (0, 0), so the sprite is a
        // transparent 1 x 1 picture instead of one with a negative size.
        if (x1 < x0) x0 = y0 = 0, x1 = y1 = 0;
        // Both ends of the box are inclusive, hence the + 1: columns 40 to 150 make a width of
        // 111.
        Image picture(x1 - x0 + 1, y1 - y0 + 1);
        // The negative offset puts the box's top left corner at the new picture's origin; whatever
        // falls outside the picture is cut off.
        cairo_set_source_surface(picture.cr(), canvas.surface(), -x0, -y0);
        cairo_paint(picture.cr());
        // The offset is the canvas centre minus the box centre. Columns 40 to 150 have their
        // centre at 95.5, so dx is 96 - 95.5 = 0.5, and the emoji's centre lies half a pixel to
        // the right of the sprite's.
        sizes[k.name] = {picture.width(), picture.height(), kCanvas / 2.0 - (x0 + x1 + 1) / 2.0,
                         kCanvas / 2.0 - (y0 + y1 + 1) / 2.0};
        out.Png(std::string("ImgItem/ImgItemMap/") + k.name + ".png", picture);
    }
}

}  // namespace artgen
