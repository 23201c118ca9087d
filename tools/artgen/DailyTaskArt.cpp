/*
 * Walks one table and writes two files per row, an icon and a JSON description, then adds a single
 * gift picture. The row's kind number ties the two together: it names both files, and the JSON
 * carries it along with the icon's path.
 */
#include "tools/artgen/DailyTaskArt.h"

#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {
constexpr int kIcon = 128;

// A row of the table. Where badge is set it repeats the number in name, so a changed target has to
// be edited in both.
struct TaskLook {
    int kind;  // the task kind's number
    const char* name;
    const char* emoji;
    const char* badge;  // a small number on the icon, or none
    uint32_t colour;    // the round badge behind
};

// In kind order, 0 to 11.
constexpr TaskLook kLooks[] = {
    {0, "Spin the lucky wheel 3 times", "🎡", nullptr, 0xF6A04D},
    {1, "Claim the daily bonus", "🎁", nullptr, 0xE86A8E},
    {2, "Finish 1 episode", "🏁", nullptr, 0x5DB8E8},
    {3, "Unlock a new map", "🗺", nullptr, 0x7CC46A},
    {4, "Use 5 boosters", "🔍", "5", 0x9B7FE0},
    {5, "Collect 20 coins on the map", "🪙", "20", 0xF2C443},
    {6, "Collect 10 coin stacks", "💰", "10", 0xE8A03A},
    {7, "Complete 1 event", "🏆", nullptr, 0xE0644F},
    {8, "Use a booster in an event", "💡", nullptr, 0x4FB7A8},
    {9, "Win 2 episodes on an open map", "🧭", "2", 0x6C9BE0},
    {10, "Play for 10 minutes", "⏱", "10", 0x58B86B},
    {11, "Play for 20 minutes", "⏰", "20", 0x3F9F8C},
};

void Icon(Output& out, Glyphs& glyphs, const TaskLook& look) {
    Image img(kIcon, kIcon);
    cairo_t* cr = img.cr();
    const double c = kIcon / 2.0;
    Glow(cr, c, c + 6, c, c * 0.9, Hex(0x000000), 0.25);
    Ellipse(cr, c, c, c - 6, c - 6);
    // The disc has radius 64 - 6 = 58, so it spans 6 to 122, and the shading takes the same two
    // limits.
    FillShaded(cr, Hex(look.colour), 6, kIcon - 6, 4);
    glyphs.Emoji(cr, look.emoji, c, c - 2, 78);
    if (look.badge) {
        Ellipse(cr, kIcon - 30, kIcon - 28, 24, 20);
        // The oval is centred at y = 100 with a half height of 20, which gives the shading limits
        // 80 and 120.
        FillShaded(cr, Hex(0xFFFFFF), kIcon - 48, kIcon - 8, 2, 0.05);
        glyphs.Text(cr, look.badge, kIcon - 30, kIcon - 28, 26, Hex(0x6B3F1D));
    }
    out.Png("Daily/TaskIcons/" + std::to_string(look.kind) + ".png", img);
}

// taskImage is the path Icon saves to, without its .png ending. For kind 5 that is
// Daily/TaskIcons/5, referred to from Daily/Tasks/Task5.json.
void Look(Output& out, const TaskLook& look) {
    std::string kind = std::to_string(look.kind);
    out.Json("Daily/Tasks/Task" + kind + ".json", {{"type", "TaskScriptable"},
                                                   {"fields",
                                                    {{"typeTask", look.kind},
                                                     {"taskImage", "Daily/TaskIcons/" + kind},
                                                     {"taskName", look.name},
                                                     {"imgReward", "Sprites/UI/IconCoin"}}}});
}

// The all-tasks bar's prize: a gift box with a glow.
void BonusGift(Output& out) {
    Image img(160, 160);
    Glow(img.cr(), 80, 80, 78, 78, Hex(0xFFF1B0), 0.8);
    DrawGift(img.cr(), 80, 84, 124);
    out.Png("Daily/BonusGift.png", img);
}
}  // namespace

void WriteDailyTaskArt(Output& out, Glyphs& glyphs) {
    for (const TaskLook& look : kLooks) {
        Icon(out, glyphs, look);
        Look(out, look);
    }
    // The gift belongs to no single kind, so it is drawn once, after the loop.
    BonusGift(out);
}

}  // namespace artgen
