// The generated episodes as the game reads them: each layout's hidden objects are exactly its map's find
// list row, every object has its picture, and everything lies on the map picture.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string kContent = HO_CONTENT_DIR;
// Half the map picture at 100 pixels per unit: 3200 / 100 / 2 = 16 and 3840 / 100 / 2 = 19.2. Keep
// these in step with kWidth and kHeight in the map template test.
constexpr double kHalfWidth = 16, kHalfHeight = 19.2;  // the map picture, world units

// Parses with exceptions off, so a missing or malformed file comes back as a discarded value whose
// is_object() is false. The layouts, the database and the map templates are checked that way
// before their fields are read.
Json Load(const std::string& path) {
    std::ifstream in(kContent + "/" + path);
    return Json::parse(in, nullptr, false);
}

bool HasComponent(const Json& entry, const std::string& type) {
    if (!entry.contains("components")) return false;
    for (const Json& c : entry["components"])
        if (c.value("type", "") == type) return true;
    return false;
}

struct Walk {
    std::vector<std::string> hidden;  // in document order
    std::vector<std::string> sprites;
    std::vector<std::string> containers;
    std::vector<std::pair<double, double>> placed;  // world positions of what stands on the map
};

// Hidden objects are the Item template's entries and the self-containers (objects carrying an Item).
void Visit(const Json& e, double x, double y, bool top, Walk& w) {
    // x and y arrive as copies of the parent's world position, so the shift reaches the children
    // but not the siblings. Scale and rotation are not applied. A group at (5, 5) with a child at
    // (1, 2) puts the child at (6, 7).
    if (e.contains("transform") && e["transform"].contains("localPosition")) {
        x += e["transform"]["localPosition"][0].get<double>();
        y += e["transform"]["localPosition"][1].get<double>();
    }
    const std::string name = e.value("name", "");
    // An entry counts once even when it both uses the Item template and carries an Item component.
    // It is recorded before its children, which gives the document order the find list comparison
    // rests on.
    if (e.value("template", "") == "LevelObjects/Item" || HasComponent(e, "Item")) w.hidden.push_back(name);
    if (HasComponent(e, "InteractableItem")) w.containers.push_back(name);
    if (e.contains("components"))
        for (const Json& c : e["components"])
            if (c.contains("sprite")) w.sprites.push_back(c["sprite"]);
    // Only a layout's direct children come in with top true, so nested objects, such as those
    // inside a container, take no part in the bounds check.
    if (top) w.placed.emplace_back(x, y);
    if (e.contains("children"))
        for (const Json& c : e["children"]) Visit(c, x, y, false, w);
}

TEST(LevelContent, EveryLayoutMatchesItsFindListAndHasItsPictures) {
    for (int m = 1; m <= 3; ++m) {
        const Json db = Load("Database/LevelDataBase/Map" + std::to_string(m) + ".json");
        ASSERT_TRUE(db.is_object()) << m;
        EXPECT_EQ(db["fields"]["CurrentMap"], "Map" + std::to_string(m));
        const Json& rows = db["fields"]["mapData"];
        // Asserted because the loop below reads rows[0] to rows[7] without a check of its own.
        ASSERT_EQ(rows.size(), 8u) << m;
        // Gathered over all eight layouts, so one layout with a key, a coin or a self-container is
        // enough for its map.
        bool anyKey = false, anyCoin = false, anySelf = false;
        for (int n = 1; n <= 8; ++n) {
            const std::string file =
                "LevelLayouts/Map" + std::to_string(m) + "level" + std::to_string(n) + ".json";
            SCOPED_TRACE(file);
            const Json layout = Load(file);
            ASSERT_TRUE(layout.is_object());
            EXPECT_EQ(layout["name"], "Level");
            Walk w;
            for (const Json& c : layout["children"]) {
                Visit(c, 0, 0, true, w);
                anyKey |= c.value("template", "") == "LevelObjects/Key";
                anyCoin |= c.value("template", "").rfind("LevelObjects/Coin", 0) == 0;
                if (c.contains("components"))
                    for (const Json& k : c["components"]) anySelf |= k.value("isSelf", false);
            }
            EXPECT_GE(w.hidden.size(), 10u);
            EXPECT_LE(w.hidden.size(), 30u);
            // Grouped by name in first-appearance order.
            std::vector<std::pair<std::string, int>> groups;
            // The linear search in a vector keeps first-appearance order, which a sorted map would
            // lose. Cup, Pear, Cup becomes (Cup, 2), (Pear, 1).
            for (const std::string& name : w.hidden) {
                auto it =
                    std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == name; });
                if (it == groups.end())
                    groups.emplace_back(name, 1);
                else
                    ++it->second;
            }
            const Json& row = rows[size_t(n - 1)];
            EXPECT_EQ(row["level"], "Level " + std::to_string(n));
            // Repeats count here but not in the number of rows: Cup, Pear, Cup needs allItemCount
            // 3 and two listItem rows.
            EXPECT_EQ(row["allItemCount"].get<size_t>(), w.hidden.size());
            ASSERT_EQ(row["listItem"].size(), groups.size());
            for (size_t i = 0; i < groups.size(); ++i) {
                EXPECT_EQ(row["listItem"][i]["itemName"], groups[i].first) << i;
                EXPECT_EQ(row["listItem"][i]["itemCount"], groups[i].second) << i;
            }
            for (const std::string& name : w.hidden) {
                EXPECT_TRUE(fs::is_regular_file(kContent + "/ImgItem/ImgItemMap/" + name + ".png")) << name;
                // isalpha is undefined for negative values, hence the cast. A digit, space or
                // bracket in the name fails, so several copies of an object share one plain name
                // instead of being numbered.
                for (char ch : name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(ch))) << name;
            }
            for (const std::string& s : w.sprites)
                EXPECT_TRUE(fs::is_regular_file(kContent + "/" + s + ".png")) << s;
            // A container's references are paths from the root, so its name names one object only.
            for (const std::string& c : w.containers)
                EXPECT_EQ(std::count_if(layout["children"].begin(), layout["children"].end(),
                                        [&](const Json& e) { return e.value("name", "") == c; }),
                          1)
                    << c;
            // Tests the object's position, not its outline: x must stay within 15.7 and y within
            // 18.9 of the centre, which leaves 0.3 units at each edge.
            for (auto [x, y] : w.placed) {
                EXPECT_LT(std::abs(x), kHalfWidth - 0.3) << x << ", " << y;
                EXPECT_LT(std::abs(y), kHalfHeight - 0.3) << x << ", " << y;
            }
        }
        EXPECT_TRUE(anyKey) << m;
        EXPECT_TRUE(anyCoin) << m;
        EXPECT_TRUE(anySelf) << m;
    }
}

// The map template shows its picture, as tiles behind everything that cover the whole map once (no gap,
// no overlap, one pixel of neighbour kept beyond each inner edge), and every sprite it names exists.
TEST(LevelContent, MapTemplatesShowTheirPictureBehindTheirDecorations) {
    constexpr int kWidth = 3200, kHeight = 3840;  // pixels, 100 per world unit, centred on the origin
    for (int m = 1; m <= 3; ++m) {
        const std::string folder = "StreamingAssets/map" + std::to_string(m) + "/";
        const Json map = Load(folder + "Map" + std::to_string(m) + ".json");
        ASSERT_TRUE(map.is_object()) << m;
        EXPECT_EQ(map["name"], "Map" + std::to_string(m));
        Walk w;
        Visit(map, 0, 0, false, w);
        ASSERT_FALSE(w.sprites.empty());
        for (const std::string& s : w.sprites)
            EXPECT_TRUE(fs::is_regular_file(kContent + "/" + s + ".png")) << s;
        const Json& tiles = map["children"][0];
        EXPECT_EQ(tiles["name"], "Picture");
        ASSERT_FALSE(tiles["children"].empty());
        std::vector<int> covered(size_t(kWidth) * kHeight / 100, 0);  // per 10 x 10 pixel cell
        for (const Json& tile : tiles["children"]) {
            const Json& sprite = tile["components"][0];
            EXPECT_EQ(sprite["sortingOrder"], -1000) << tile["name"];
            const std::string file = kContent + "/" + sprite["sprite"].get<std::string>() + ".png";
            // The rect is x, y, width and height, in pixels, of the tile's own part inside its
            // image file.
            const Json rect = Load(sprite["sprite"].get<std::string>() + ".png.meta")["rect"];
            ASSERT_EQ(rect.size(), 4u) << file;
            const int rx = rect[0], ry = rect[1], rw = rect[2], rh = rect[3];
            const double cx = tile["transform"]["localPosition"][0],
                         cy = tile["transform"]["localPosition"][1];
            // Turns the tile's centre in world units into its top left pixel on the map. Pixel y
            // grows downwards, so cy is subtracted: a 1600 x 1920 tile centred at (-8, 9.6) gives
            // x0 = -800 - 800 + 1600 = 0 and y0 = 1920 - 960 - 960 = 0. Rounding absorbs floating
            // point error.
            const int x0 = int(std::lround(cx * 100 - rw / 2.0 + kWidth / 2.0));
            const int y0 = int(std::lround(kHeight / 2.0 - cy * 100 - rh / 2.0));
            SDL_Surface* png = IMG_Load(file.c_str());
            ASSERT_TRUE(png) << file;
            // The margin beyond the rect is exactly the neighbours' pixel, and none past the map's edge.
            EXPECT_EQ(rx, x0 > 0 ? 1 : 0) << file;
            EXPECT_EQ(ry, y0 > 0 ? 1 : 0) << file;
            // What is left of the image after the left margin and the rect is the right margin;
            // with neighbours on both sides, a 1600 pixel rect needs a 1602 pixel image.
            EXPECT_EQ(png->w - rw - rx, x0 + rw < kWidth ? 1 : 0) << file;
            EXPECT_EQ(png->h - rh - ry, y0 + rh < kHeight ? 1 : 0) << file;
            SDL_FreeSurface(png);
            // Each step of 10 pixels marks one cell, and the bounds test keeps a misplaced tile
            // from writing outside the vector. Pixel (1600, 10) falls into cell 1 * 3200 / 10 +
            // 160 = 480.
            for (int y = y0; y < y0 + rh; y += 10)
                for (int x = x0; x < x0 + rw; x += 10)
                    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
                        ++covered[size_t(y / 10) * kWidth / 10 + size_t(x / 10)];
        }
        // A cell at 0 is a gap and a cell at 2 or more an overlap; either one lowers the count of
        // ones.
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), std::ssize(covered)) << m;
    }
}

}  // namespace
