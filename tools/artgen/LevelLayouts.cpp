/*
 * Lays out hidden-object episodes from seeded random draws and writes them as JSON, together with
 * the find lists that count their objects. An Episode holds the generator and the centres taken so
 * far; kinds, spots and scales all draw from it, so adding or moving a call changes everything
 * after it. WantedList picks the kinds, Layout or WriteEventLayout places them and notes each
 * name, and FindRow turns those names into counts. WriteLevelLayouts draws the container pictures
 * first, because Layout looks up their sizes.
 */
#include "tools/artgen/LevelLayouts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/Random.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/MapPlan.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

using Json = nlohmann::ordered_json;
// Event layouts seed with kEpisodes + event, so events numbered from 1 stay clear of the seeds of
// the same map's own episodes.
constexpr int kEpisodes = 8;
constexpr double kMinGap = 0.8;  // units between two objects' centres: overlapping a little, never covered

// The name is the node's name, the picture's file name and the start of the paths that point into
// the node, so names must differ.
struct ContainerKind {
    const char* name;
    const char* emoji;
};
const ContainerKind kContainers[] = {{"Basket", "🧺"}, {"Box", "📦"},     {"Toolbox", "🧰"},
                                     {"Backpack", "🎒"},  {"Handbag", "👜"}, {"Bucket", "🪣"}};
// Also sets how many ContainerTap controllers are written; raising it extends both the draw in
// Layout and that loop.
constexpr int kMaxHeld = 4;  // hidden objects per container

double Round2(double v) {
    return std::round(v * 100) / 100;
}
Json Pos(double x, double y) {
    return Json::array({Round2(x), Round2(y), 0});
}
// A lower object gets a larger order: y = -1.5 gives 15 and y = 2 gives -20. Callers add 400,
// which keeps the sum positive while y stays below about 40.
int Depth(double y) {
    return int(std::lround(-10 * y));
}

Json Clip(double length, Json curves, Json events) {
    return {{"length", length}, {"curves", std::move(curves)}, {"events", std::move(events)}};
}

// Idle, and a tap that shakes the container and releases its objects one by one (InitItem per object,
// or the self-container's own release in place), then clears the tap.
Json ContainerController(int held, bool self) {
    // Each key is a time and a value. Both curves are back at their resting values, scale 1 and
    // rotation 0, by 0.4, so the container ends the shake in the pose it started from.
    const Json shake = Json::array(
        {{{"path", ""},
          {"property", "scale"},
          {"keys", Json::array({Json::array({0, 1}), Json::array({0.1, 1.15}), Json::array({0.2, 0.92}),
                                Json::array({0.3, 1.05}), Json::array({0.4, 1})})}},
         {{"path", ""},
          {"property", "rotation.z"},
          {"keys", Json::array({Json::array({0, 0}), Json::array({0.1, -8}), Json::array({0.2, 8}),
                                Json::array({0.3, -4}), Json::array({0.4, 0})})}}});
    Json events = Json::array();
    // Releases start at 0.35 and come 0.25 apart, and t ends one step past the last. With held = 2
    // they fall at 0.35 and 0.6, TurnOffTapAnim at 0.85, OnItemTapAnimEnd at 0.95, and the clip
    // lasts 1.05, so every event lies inside it.
    double t = 0.35;
    for (int i = 0; i < held; ++i, t += 0.25)
        events.push_back({{"time", Round2(t)}, {"function", self ? "InitItemNoMove" : "InitItem"}});
    events.push_back({{"time", Round2(t)}, {"function", "TurnOffTapAnim"}});
    events.push_back({{"time", Round2(t + 0.1)}, {"function", "OnItemTapAnimEnd"}});
    const Json cond = {{"parameter", "itemTap"}, {"mode", "if"}};
    // itemCount defaults to 0, so a tap alone does not meet this condition: the count has to be
    // raised first.
    const Json more = {{"parameter", "itemCount"}, {"mode", "greater"}, {"threshold", 0}};
    return {
        {"parameters", Json::array({{{"name", "itemTap"}, {"type", "bool"}},
                                    {{"name", "itemCount"}, {"type", "int"}, {"default", 0}}})},
        {"defaultState", "Idle"},
        {"states",
         Json::array({{{"name", "Idle"}, {"clip", Clip(1, Json::array(), Json::array())}, {"loop", true}},
                      {{"name", "Tap"}, {"clip", Clip(Round2(t + 0.2), shake, events)}, {"loop", false}}})},
        {"transitions",
         Json::array({{{"from", "Idle"}, {"to", "Tap"}, {"conditions", Json::array({cond, more})}},
                      {{"from", "Tap"}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}})}};
}

// Used both to write the controllers and to refer to them from the layouts, which keeps the two in
// step; writers add ".json". The number belongs to the tap variant only, and held is ignored when
// self is set.
std::string ControllerPath(int held, bool self) {
    return self ? "Animations/ContainerSelf" : "Animations/ContainerTap" + std::to_string(held);
}

// One episode being laid out: every placed centre, to keep objects apart.
class Episode {
public:
    // The seed differs by map and episode, so each layout has its own repeatable sequence: map 1,
    // episode 2 adds 102 to the base. Episode numbers must stay below 100 or they run into the
    // next map's seeds.
    Episode(const MapPlan& plan, const std::map<std::string, PictureSize>& sizes, int episode)
        : plan_(plan), sizes_(sizes), rng_(0x5EED0000u + uint64_t(plan.map) * 100 + uint64_t(episode)) {}

    // Hands out the generator itself, not a copy, so draws made outside the class advance the same
    // sequence.
    engine::RandomSource& rng() { return rng_; }

    // A free spot on a heap of the family (any heap when the map has none of it).
    Point SpotOn(Family f) {
        std::vector<const Patch*> heaps;
        for (const Patch& p : plan_.patches)
            if (p.family == f) heaps.push_back(&p);
        // With no heap of the family, every heap becomes a candidate. The plan must have at least
        // one patch, since the loop below indexes into this list.
        if (heaps.empty())
            for (const Patch& p : plan_.patches) heaps.push_back(&p);
        Point best{0, 0};
        // Starts below any real gap, so the first rejected candidate is already kept as the best.
        // After 80 tries without a gap of kMinGap the roomiest candidate is taken: the search
        // always ends, but crowded heaps can put objects closer than kMinGap.
        double bestGap = -1;
        for (int attempt = 0; attempt < 80; ++attempt) {
            const Patch& p = *heaps[size_t(rng_.Range(0, int(heaps.size())))];
            const Point c{Rand(rng_, p.box.x0 + 0.35, p.box.x1 - 0.35),
                          Rand(rng_, p.box.y0 + 0.35, p.box.y1 - 0.35)};
            const double gap = Gap(c);
            if (gap >= kMinGap) return Take(c);
            if (gap > bestGap) bestGap = gap, best = c;
        }
        return Take(best);
    }

    // A free spot anywhere in a lot (coins and keys lie in the open).
    Point SpotInLots() {
        // A sea lot uses up a try. Unlike SpotOn, this keeps no second best: a spot in a lot is
        // either far enough from the others or not used.
        for (int attempt = 0; attempt < 80; ++attempt) {
            const Lot& l = plan_.lots[size_t(rng_.Range(0, int(plan_.lots.size())))];
            if (l.kind == LotKind::Sea) continue;
            const Point c{Rand(rng_, l.box.x0 + 0.5, l.box.x1 - 0.5),
                          Rand(rng_, l.box.y0 + 0.5, l.box.y1 - 0.5)};
            if (Gap(c) >= kMinGap) return Take(c);
        }
        // Count marks the end of the enum and is no real family, so this is meant to match no heap
        // and let SpotOn choose among all of them.
        return SpotOn(Family::Count);
    }

    // 0.6 to 0.85 units across its longer side.
    double ScaleOf(const std::string& name) {
        // Divides the wanted length in pixels by the picture's longer side. A 200 px wide, 100 px
        // high picture with a draw of 0.7 gets 0.7 * kPixelsPerUnit / 200. A name without a
        // recorded size counts as 128 px.
        const auto it = sizes_.find(name);
        const double px = it == sizes_.end() ? 128.0 : double(std::max(it->second.width, it->second.height));
        return Round2(Rand(rng_, 0.6, 0.85) * kPixelsPerUnit / px);
    }

    // The position is relative to the parent node: the map for plain objects, the holder for those
    // in a container. Objects in containers start inactive.
    Json ItemEntry(const std::string& name, Point at, bool active, double scale) {
        return {{"template", "LevelObjects/Item"},
                {"name", name},
                {"active", active},
                {"transform",
                 {{"localPosition", Pos(at.x, at.y)}, {"localScale", Json::array({scale, scale, 1})}}},
                {"components", Json::array({{{"type", "SpriteRenderer"},
                                             {"sprite", "ImgItem/ImgItemMap/" + name},
                                             {"sortingOrder", Depth(at.y) + 400}}})}};
    }

private:
    // Distance to the nearest centre taken so far. With none taken it returns 1e9, so the first
    // spot always passes.
    double Gap(Point c) const {
        double gap = 1e9;
        for (const Point& p : taken_) gap = std::min(gap, std::hypot(p.x - c.x, p.y - c.y));
        return gap;
    }
    // Every spot handed out by the two searches goes through here; one that did not would be
    // invisible to later Gap checks.
    Point Take(Point c) {
        taken_.push_back(c);
        return c;
    }

    // The plan and the sizes are borrowed, so both must outlive the Episode.
    const MapPlan& plan_;
    const std::map<std::string, PictureSize>& sizes_;
    engine::RandomSource rng_;
    std::vector<Point> taken_;
};

// The episode's wanted objects: a few names, some more than once, all of families the map heaps.
// With uniqueLast the last name stands nowhere else (a self-container's name must name one object only).
std::vector<const ItemKind*> WantedList(const MapPlan& plan, engine::RandomSource& rng, int count,
                                        bool uniqueLast) {
    // The pool takes each catalogue kind whose family has a heap. The break stops a family with
    // several heaps from entering its kinds more than once, which would make them likelier to be
    // drawn.
    std::vector<const ItemKind*> pool;
    for (const ItemKind& k : ItemCatalogue())
        for (const Patch& p : plan.patches)
            if (p.family == k.family) {
                pool.push_back(&k);
                break;
            }
    std::vector<const ItemKind*> out;
    // About three fifths of the list are different kinds, at least six: count = 20 gives 12, and
    // the rest repeat some of those 12. The loops redraw until they hit a new kind, so the pool
    // must hold at least this many, and one more with uniqueLast.
    const int distinct = std::max(6, count * 3 / 5);
    while (int(out.size()) < distinct) {
        const ItemKind* k = pool[size_t(rng.Range(0, int(pool.size())))];
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    }
    while (int(out.size()) < count - (uniqueLast ? 1 : 0)) out.push_back(out[size_t(rng.Range(0, distinct))]);
    // Runs after the repeats are filled in, so the new kind is checked against the whole list and
    // nothing can repeat it later.
    while (uniqueLast) {
        const ItemKind* k = pool[size_t(rng.Range(0, int(pool.size())))];
        if (std::find(out.begin(), out.end(), k) != out.end()) continue;
        out.push_back(k);
        break;
    }
    return out;
}

// A find list row: the hidden objects' names in first-appearance order with their counts.
Json FindRow(const std::string& level, const std::vector<std::string>& order) {
    // A vector with a linear search keeps first-appearance order, which a map would lose. The
    // names A, B, A give A with 2, B with 1 and an allItemCount of 3.
    std::vector<std::pair<std::string, int>> rows;
    for (const std::string& name : order) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == name; });
        if (it == rows.end())
            rows.emplace_back(name, 1);
        else
            ++it->second;
    }
    Json list = Json::array();
    for (const auto& [name, c] : rows) list.push_back({{"itemName", name}, {"itemCount", c}});
    return {{"level", level}, {"allItemCount", int(order.size())}, {"listItem", list}};
}

// Builds one episode's node tree and fills findRow to match. Plain objects are placed first, then
// containers, the self-container, and last the coins and keys, each keeping its distance from the
// spots already taken.
Json Layout(const MapPlan& plan, const std::map<std::string, PictureSize>& sizes,
            const std::map<std::string, PictureSize>& containerSizes, int n, Json& findRow) {
    Episode ep(plan, sizes, n);
    auto& rng = ep.rng();
    // Grows by two per episode, with a wobble of 0 to 2 that shifts between maps: map 1 has 14
    // objects in episode 1 and 20 in episode 5.
    const int count = 10 + 2 * n + (plan.map + n) % 3;
    // Containers in episodes 2, 3, 5 and 7; episode 5 also has a self-container. Episode 2 teaches
    // containers and keys, so it holds one of each.
    const int containers = n == 2 || n == 3 ? 1 : n == 5 || n == 7 ? 2 : 0;
    // In the teaching episode what comes out lands beside the container, in the same view.
    const bool landsNear = n == 2;
    const bool self = n == 5;
    const std::vector<const ItemKind*> wanted = WantedList(plan, rng, count, self);
    std::vector<int> held(static_cast<size_t>(containers), 0);
    int inside = 0;
    // Range leaves out its upper bound, so each container holds 2 to 4. The assignment runs first,
    // then the new value is added to inside.
    for (int& h : held) inside += h = 2 + rng.Range(0, kMaxHeld - 1);
    const int plain = count - inside - (self ? 1 : 0);

    Json children = Json::array();
    std::vector<std::string> order;  // hidden objects in document order, for the find list
    // One index runs through wanted across all three groups. In episode 5 with count 20 and
    // containers of 3 and 4, 12 are plain, 7 are held, and the last entry, the unique one, is left
    // for the self-container.
    size_t next = 0;
    for (int i = 0; i < plain; ++i, ++next) {
        const ItemKind* k = wanted[next];
        children.push_back(ep.ItemEntry(k->name, ep.SpotOn(k->family), true, ep.ScaleOf(k->name)));
        order.push_back(k->name);
    }
    std::vector<std::string> usedContainers;
    for (int c = 0; c < containers; ++c) {
        const ContainerKind* ck = nullptr;
        // Redraws until the kind is new to this episode, because the references below find a
        // container by its name. This needs no more containers than there are kinds.
        while (!ck) {
            const ContainerKind& cand = kContainers[rng.Range(0, int(std::size(kContainers)))];
            if (std::find(usedContainers.begin(), usedContainers.end(), cand.name) == usedContainers.end())
                ck = &cand;
        }
        usedContainers.push_back(ck->name);
        const std::string name = ck->name;
        const Point at = ep.SpotOn(Family(rng.Range(0, int(Family::Count))));
        const PictureSize ps = containerSizes.at(name);
        Json items = Json::array(), destinations = Json::array(), destRefs = Json::array();
        for (int i = 0; i < held[size_t(c)]; ++i, ++next) {
            const ItemKind* k = wanted[next];
            items.push_back(ep.ItemEntry(k->name, {0, 0}, false, ep.ScaleOf(k->name)));
            items.back()["transform"]["localPosition"] = Pos(0, 0.1);
            // The near spots alternate left and right and step down after each pair: offsets
            // (-1.2, -0.7), (1.2, -0.7), (-1.2, -1.3), (1.2, -1.3). They are fixed, so they
            // neither consult nor update the taken centres.
            const Point d = landsNear ? Point{at.x + (i % 2 ? 1.2 : -1.2), at.y - 0.7 - 0.6 * (i / 2)}
                                      : ep.SpotOn(k->family);
            const std::string dn = "D" + std::to_string(i + 1);
            // Destinations are children of the container, so its position is subtracted from the
            // map position. They are listed in the same order as the items, one for each.
            destinations.push_back(
                {{"name", dn}, {"transform", {{"localPosition", Pos(d.x - at.x, d.y - at.y)}}}});
            destRefs.push_back(name + "/Destinations/" + dn);
            order.push_back(k->name);
        }
        children.push_back(
            {{"name", name},
             {"layer", "Interactable"},
             {"transform", {{"localPosition", Pos(at.x, at.y)}}},
             {"components",
              Json::array({{{"type", "SpriteRenderer"},
                            {"sprite", "ImgItem/ImgContainer/" + name},
                            {"sortingOrder", Depth(at.y) + 400}},
                           {{"type", "BoxCollider2D"},
                            {"size", Json::array({Round2(ps.width / kPixelsPerUnit),
                                                  Round2(ps.height / kPixelsPerUnit)})}},
                           {{"type", "TouchSelectable"}},
                           {{"type", "Animator"}, {"controller", ControllerPath(held[size_t(c)], false)}},
                           {{"type", "InteractableItem"},
                            {"itemAnimator", name + "#Animator"},
                            {"hasTapAnimation", true},
                            {"items", name + "/Items"},
                            {"itemSpawnPoint", name + "/SpawnPoint"},
                            {"itemDestination", destRefs}}})},
             {"children",
              Json::array({{{"name", "Items"}, {"children", items}},
                           {{"name", "SpawnPoint"}, {"transform", {{"localPosition", Pos(0, 0.3)}}}},
                           {{"name", "Destinations"}, {"children", destinations}}})}});
    }
    if (self) {
        // A hidden object that is also a container: tapped once it opens, then it is found by a tap.
        const ItemKind* k = wanted[next++];
        const Point at = ep.SpotOn(k->family);
        const double s = ep.ScaleOf(k->name);
        // ScaleOf falls back to a default for an unknown name, but at() throws, so a
        // self-container's picture must have a recorded size. The collider takes the unscaled
        // size, as the node's localScale already applies to it.
        const PictureSize ps = sizes.at(k->name);
        const std::string name = k->name;
        children.push_back(
            {{"name", name},
             {"layer", "Interactable"},
             {"transform", {{"localPosition", Pos(at.x, at.y)}, {"localScale", Json::array({s, s, 1})}}},
             {"components", Json::array({{{"type", "SpriteRenderer"},
                                          {"sprite", "ImgItem/ImgItemMap/" + name},
                                          {"sortingOrder", Depth(at.y) + 400}},
                                         {{"type", "BoxCollider2D"},
                                          {"size", Json::array({Round2(ps.width / kPixelsPerUnit),
                                                                Round2(ps.height / kPixelsPerUnit)})}},
                                         {{"type", "TouchSelectable"}},
                                         {{"type", "Animator"}, {"controller", ControllerPath(1, true)}},
                                         {{"type", "InteractableItem"},
                                          {"itemAnimator", name + "#Animator"},
                                          {"hasTapAnimation", true},
                                          {"items", name + "/Items"},
                                          {"itemSpawnPoint", name + "/Items/SpawnPoint"},
                                          {"itemDestination", Json::array({name + "/Destination"})},
                                          {"isSelf", true},
                                          {"timeDelay", 0.5}},
                                         {{"type", "Item"}}})},
             // The holder keeps the spawn point, so its count of one registers the container.
             {"children",
              Json::array({{{"name", "Items"}, {"children", Json::array({{{"name", "SpawnPoint"}}})}},
                           {{"name", "Destination"}}})}});
        // The container counts as a hidden object itself; WantedList kept its name unique, so its
        // find list row has a count of 1.
        order.push_back(name);
    }
    // Coins in most episodes, a coin stack in some, a key in every other one.
    const int coins = n % 3 == 2 ? 0 : 2 + n % 2;
    // Episodes 2, 5 and 8 have no coins; of the others, odd ones get 3 and even ones 2. Coins,
    // stacks and keys are not added to order, so the find list leaves them out.
    for (int i = 0; i < coins; ++i) {
        const Point c = ep.SpotInLots();
        children.push_back(
            {{"template", "LevelObjects/Coin"},
             {"name", "Coin"},
             {"transform",
              {{"localPosition", Pos(c.x, c.y)}, {"localScale", Json::array({0.45, 0.45, 1})}}}});
    }
    // Skips episodes 1, 4 and 7, which all have loose coins, so no episode is without either.
    if (n % 3 != 1) {
        const Point c = ep.SpotInLots();
        children.push_back(
            {{"template", "LevelObjects/CoinStack"},
             {"name", "CoinStack"},
             {"transform",
              {{"localPosition", Pos(c.x, c.y)}, {"localScale", Json::array({0.65, 0.65, 1})}}}});
    }
    if (n % 2 == 0) {
        const Point c = ep.SpotInLots();
        children.push_back(
            {{"template", "LevelObjects/Key"},
             {"name", "Key"},
             {"transform", {{"localPosition", Pos(c.x, c.y)}, {"localScale", Json::array({0.5, 0.5, 1})}}}});
    }
    findRow = FindRow("Level " + std::to_string(n), order);
    return {{"name", "Level"}, {"children", children}};
}

}  // namespace

// Each map's find lists are gathered in episode order while its layouts are written, so every row
// comes from the same run of Layout as the file it describes.
void WriteLevelLayouts(Output& out, Glyphs& glyphs, const std::map<std::string, PictureSize>& itemSizes) {
    std::map<std::string, PictureSize> containerSizes;
    for (const ContainerKind& c : kContainers) {
        Image img(130, 130);
        glyphs.Emoji(img.cr(), c.emoji, 65, 65, 100);
        // Records the whole canvas, untrimmed, so container colliders include the margin around
        // the emoji. Layout reads this with at(), so every kind must be entered before the first
        // call.
        containerSizes[c.name] = {img.width(), img.height()};
        out.Png(std::string("ImgItem/ImgContainer/") + c.name + ".png", img);
    }
    for (int held = 1; held <= kMaxHeld; ++held)
        out.Json(ControllerPath(held, false) + ".json", ContainerController(held, false));
    out.Json(ControllerPath(1, true) + ".json", ContainerController(1, true));
    for (int m = 1; m <= 3; ++m) {
        const MapPlan plan = PlanOf(m);
        Json rows = Json::array();
        for (int n = 1; n <= kEpisodes; ++n) {
            Json row;
            out.Json("LevelLayouts/Map" + std::to_string(m) + "level" + std::to_string(n) + ".json",
                     Layout(plan, itemSizes, containerSizes, n, row));
            rows.push_back(std::move(row));
        }
        out.Json("Database/LevelDataBase/Map" + std::to_string(m) + ".json",
                 {{"type", "LevelDatabase"},
                  {"fields", {{"CurrentMap", "Map" + std::to_string(m)}, {"mapData", rows}}}});
    }
}

// Returns the placements through placed, which is cleared first, so a caller can reuse one vector.
// The kind pointers refer to catalogue entries and are not owned.
void WriteEventLayout(Output& out, const MapPlan& plan, int event,
                      const std::map<std::string, PictureSize>& itemSizes, std::vector<PlacedItem>& placed) {
    Episode ep(plan, itemSizes, kEpisodes + event);
    // Cycles through 15 to 18 objects: event 4 has 15 and event 6 has 17.
    const int count = 15 + event % 4;
    Json children = Json::array();
    std::vector<std::string> order;
    placed.clear();
    for (const ItemKind* k : WantedList(plan, ep.rng(), count, false)) {
        const Point at = ep.SpotOn(k->family);
        const double scale = ep.ScaleOf(k->name);
        children.push_back(ep.ItemEntry(k->name, at, true, scale));
        order.push_back(k->name);
        // Rounded the same way as the written positions, so placed agrees with the layout file;
        // scale was already rounded by ScaleOf.
        placed.push_back({k, Round2(at.x), Round2(at.y), scale});
    }
    const std::string name = "Event" + std::to_string(event);
    out.Json("LevelLayouts/" + name + ".json", {{"name", "Level"}, {"children", children}});
    out.Json("Database/EventLevelDatabase/" + name + ".json",
             {{"type", "LevelDatabase"},
              {"fields", {{"mapData", Json::array({FindRow("Event " + std::to_string(event), order)})}}}});
}

}  // namespace artgen
