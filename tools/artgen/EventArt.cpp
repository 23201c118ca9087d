/*
 * Builds each event from a map plan in a fixed chain, where every step feeds the next. The layout
 * comes first and yields the placed items, then the picture is painted and, for a black and white
 * event, overdrawn with those items and greyed. The template is derived from the same plan, and
 * the sprite names found in it decide which decoration pictures are written. The card comes last
 * because it is a scaled copy of the finished picture. Layout, card and card data go to content,
 * while picture, template and decorations go to packages.
 */
#include "tools/artgen/EventArt.h"

#include <set>
#include <string>
#include <vector>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/LevelLayouts.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/MapPlan.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kEvents = 8;
// Events from this number on are grey; with eight events that is the last one alone.
constexpr int kFirstBlackAndWhite = 8;
// Event n is drawn from the plan numbered 3 + n: the three themes in turn, each with its own scatter.
constexpr int kPlanOffset = 3;
constexpr double kPictureScale = 0.5;  // of the normal maps' 100 px per unit; the template scales it back
constexpr int kCardWidth = 512, kCardHeight = 220;  // px
constexpr int kIconSide = 160;                      // px

struct EventRecipe {
    const char* name;
    const char* description;
    const char* emoji;  // the card's badge
    uint32_t badge;     // its colour
    int seconds;        // the countdown
};

// Indexed by event number minus one, so the order here is the numbering of the events.
const EventRecipe kRecipes[kEvents] = {
    {"Garden Party",
     "The village dresses up for a party in the gardens. Find every object before the time "
     "runs out.",
     "🌷", 0x5BA84A, 180},
    {"Harbour Festival",
     "Boats, stalls and music all along the quay. Find every object before the time runs "
     "out.",
     "⚓", 0x3B7DD8, 180},
    {"Winter Market",
     "Hot drinks and sweets in the snowy square. Find every object before the time runs out.", "❄", 0x79B2D9,
     180},
    {"Harvest Fair",
     "Baskets full of fruit and vegetables from every farm. Find every object before the time "
     "runs out.",
     "🌾", 0xE8A13A, 180},
    {"Beach Day", "Towels, parasols and buckets on the sand. Find every object before the time runs out.",
     "🏖", 0xF2C14E, 180},
    {"Snow Carnival", "Skaters, sleds and snowmen all over town. Find every object before the time runs out.",
     "⛄", 0x6C8FD4, 180},
    {"Country Fete", "Games, cakes and flowers in the meadow. Find every object before the time runs out.",
     "🎪", 0xE2574C, 180},
    {"Silent Film",
     "The harbour has lost its colours. Find each object where it stands to bring its colour "
     "back.",
     "🎬", 0x6B7482, 240},
};

// The folder, the file names, the template's root and its content path are all built from this
// name, which keeps them in step.
std::string EventName(int n) {
    return "Event" + std::to_string(n);
}

// The grey picture draws each hidden object where its sprite will stand, exactly under it.
void DrawInPlace(Image& img, Glyphs& glyphs, const std::vector<PlacedItem>& placed,
                 const std::map<std::string, PictureSize>& itemSizes) {
    cairo_t* cr = img.cr();
    for (const PlacedItem& p : placed) {
        const auto it = itemSizes.find(p.kind->name);
        // An item with no recorded size falls back to a default PictureSize instead of stopping
        // the run. dx and dy lead from the centre of the trimmed sprite to the centre of the
        // emoji, as WriteItemArt records them, and they shrink with the item: a dx of -4 at scale
        // 0.5 moves the emoji 2 px left.
        const PictureSize ps = it == itemSizes.end() ? PictureSize{} : it->second;
        glyphs.Emoji(cr, p.kind->emoji, PixelX(p.x) + ps.dx * p.scale, PixelY(p.y) + ps.dy * p.scale,
                     kItemEmojiHeight * p.scale);
    }
}

// The package's template: the normal maps' decorations on the event's picture, under a MapController.
Json EventTemplate(const MapPlan& plan, int n) {
    const std::string name = EventName(n), content = "EventContent/" + name + "/";
    // Decorations are theme-wise the same as the normal map of the theme, whose fish bounds they share.
    const std::string themeMap = "StreamingAssets/map" + std::to_string((plan.map - 1) % 3 + 1) + "/";
    // The three themes repeat, so a plan with map 11 gives (11 - 1) % 3 + 1 = 2 and takes its fish
    // bounds from StreamingAssets/map2/.
    Json t = MapTemplate(plan, {name, content + name, content, themeMap + "FishBounds"});
    // The picture has to be the first child MapTemplate returns, since it is found by position.
    Json& picture = t["children"][0];
    // The node is rebuilt beside the old one, which is still being read. It keeps the name and
    // components and gets a new transform, whose scale of 1 / 0.5 = 2 brings the half-size picture
    // back to the map's full extent.
    Json scaled = {{"name", picture["name"]},
                   {"transform", {{"localScale", Json::array({1 / kPictureScale, 1 / kPictureScale, 1})}}},
                   {"components", picture["components"]}};
    picture = std::move(scaled);
    // Only t's children are carried over, under a new root; they are moved out, so t must not be
    // used after this.
    return {{"name", name},
            {"components", Json::array({{{"type", "MapController"},
                                         {"backgroundImage", "Picture#SpriteRenderer"},
                                         {"onMapBGFinishLoading", "Events/OnMapBGFinishLoading"}}})},
            {"children", std::move(t["children"])}};
}

// The names of the sprites under prefix that a template shows.
void CollectSprites(const Json& j, const std::string& prefix, std::set<std::string>& out) {
    if (j.is_array())
        for (const Json& v : j) CollectSprites(v, prefix, out);
    if (!j.is_object()) return;
    // Matches a string under the key sprite that starts with prefix, and keeps what follows it:
    // EventContent/Event1/Tree gives Tree for the prefix EventContent/Event1/. Anything else is
    // searched deeper, and plain values end the recursion at the object test above.
    for (const auto& [key, v] : j.items())
        if (key == "sprite" && v.is_string() && v.get<std::string>().rfind(prefix, 0) == 0)
            out.insert(v.get<std::string>().substr(prefix.size()));
        else
            CollectSprites(v, prefix, out);
}

// The set folds repeats together, so a decoration shown many times in the template is named once.
std::set<std::string> SpriteNames(const Json& tpl, const std::string& prefix) {
    std::set<std::string> names;
    CollectSprites(tpl, prefix, names);
    return names;
}

void WriteCard(Output& content, Glyphs& glyphs, int n, const Image& picture) {
    const EventRecipe& r = kRecipes[n - 1];
    Image card(kCardWidth, kCardHeight);
    // A 1600 x 1920 picture needs the larger ratio, 512 / 1600 = 0.32, to cover the card. It
    // becomes 614.4 px tall, and the card shows the middle 220.
    ScaledCover(picture, card, 24);
    content.Png("Sprites/Events/EventMap" + std::to_string(n) + ".png", card);

    Image icon(kIconSide, kIconSide);
    cairo_t* cr = icon.cr();
    const double c = kIconSide / 2.0;
    Ellipse(cr, c, c, c - 6, c - 6);
    FillShaded(cr, Hex(r.badge), 6, kIconSide - 6, 6);
    glyphs.Emoji(cr, r.emoji, c, c, kIconSide * 0.58);
    content.Png("Sprites/Events/EventIcon" + std::to_string(n) + ".png", icon);

    // The same threshold decides the greying in WriteEventArt, so the card's data and its picture
    // agree.
    const bool blackAndWhite = n >= kFirstBlackAndWhite;
    content.Json(std::string("Database/EventCellData/") + (blackAndWhite ? "BlackAndWhile" : "Normal") +
                     "/TimeLimitEvent" + std::to_string(n) + ".json",
                 {{"type", "MapCellEventTimeLimitDataSO"},
                  {"fields",
                   {{"mapIndex", n},
                    {"typeEventTimeLimit", blackAndWhite ? "BlackAndWhite" : "Normal"},
                    {"mapName", r.name},
                    {"description", r.description},
                    {"winConditionText", "Find all objects"},
                    {"eventIcon", "Sprites/Events/EventIcon" + std::to_string(n)},
                    {"mapIcon", "Sprites/Events/EventMap" + std::to_string(n)},
                    {"timeLimitBySecond", r.seconds}}}});
}

}  // namespace

void WriteEventArt(Output& content, Output& packages, Glyphs& glyphs,
                   const std::map<std::string, PictureSize>& itemSizes) {
    for (int n = 1; n <= kEvents; ++n) {
        const MapPlan plan = PlanOf(kPlanOffset + n);
        const std::string name = EventName(n), folder = name + "/";
        std::vector<PlacedItem> placed;
        // Has to run before the painting, because DrawInPlace needs the positions collected in
        // placed.
        WriteEventLayout(content, plan, n, itemSizes, placed);

        Image picture(int(kMapWidth * kPixelsPerUnit * kPictureScale),
                      int(kMapHeight * kPixelsPerUnit * kPictureScale));
        // The scale sits on the picture's context, so what is drawn through it can use full-size
        // map coordinates and still land on the half-size surface.
        cairo_scale(picture.cr(), kPictureScale, kPictureScale);
        PaintMapPicture(picture, glyphs, plan);
        if (n >= kFirstBlackAndWhite) {
            // The objects go in before the greying so that they lose their colour together with
            // the scenery.
            DrawInPlace(picture, glyphs, placed, itemSizes);
            Greyed(picture, 100);
        }
        packages.Png(folder + name + ".png", picture);
        const Json tpl = EventTemplate(plan, n);
        packages.Json(folder + name + ".json", tpl);
        WriteDecorationPictures(packages, glyphs, folder, plan.theme,
                                SpriteNames(tpl, "EventContent/" + folder));
        WriteCard(content, glyphs, n, picture);
    }
}

}  // namespace artgen
