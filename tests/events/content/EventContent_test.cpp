// The event content as committed: each package's template and pictures, each event's level file, find
// list and card, and the loader's and find step's event branches run over them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/LevelDatabase.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/ResManager.h"
#include "engine/data/Json.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/touch/TouchSelectable.h"
#include "level/ItemController.h"
#include "level/JsonCreator.h"
#include "level/SpawnManager.h"
#include "support/TestApp.h"
#include "support/game/LevelObjects.h"
#include "tools/levelwriter/PackageManifest.h"

namespace {

namespace fs = std::filesystem;
using engine::OrderedJson;

const fs::path kContent = HO_CONTENT_DIR;
const fs::path kPackages = kContent.parent_path() / "packages" / "events";
constexpr int kEvents = 8, kFirstBlackAndWhite = 8;
constexpr float kMapWidth = 32, kMapHeight = 38.4f;  // world units: the normal maps' size
constexpr float kPixelsPerUnit = 100;

std::string EventName(int n) {
    return "Event" + std::to_string(n);
}

OrderedJson Read(const fs::path& file) {
    engine::Json::Result r = engine::Json::ReadFile(file.string());
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// Width and height from a PNG's header; 0 x 0 when it is not one.
std::pair<int, int> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (!in || b[1] != 'P' || b[12] != 'I') return {0, 0};
    auto big = [&b](int at) {
        return int(b[at]) << 24 | int(b[at + 1]) << 16 | int(b[at + 2]) << 8 | int(b[at + 3]);
    };
    return {big(16), big(20)};
}

// Every value under a key of that name, anywhere in a template.
void Collect(const OrderedJson& j, const std::string& key, std::vector<std::string>& out) {
    if (j.is_array())
        for (const auto& v : j) Collect(v, key, out);
    if (!j.is_object()) return;
    for (const auto& [k, v] : j.items()) {
        if (k == key && v.is_string())
            out.push_back(v.get<std::string>());
        else
            Collect(v, key, out);
    }
}

// A package's template shows its own picture behind everything, under the MapController that reports
// the map's size, and every sprite it names is a file of the package (mounted at EventContent/Event<n>);
// what it borrows from the game (animations, the fish's bounds) ships in content. The package holds
// nothing else.
TEST(EventPackages, TemplateNamesItsControllerPictureAndOwnFiles) {
    for (int n = 1; n <= kEvents; ++n) {
        const std::string name = EventName(n), mount = "EventContent/" + name + "/";
        SCOPED_TRACE(name);
        const fs::path folder = kPackages / name;
        const OrderedJson t = Read(folder / (name + ".json"));
        ASSERT_TRUE(t.is_object());
        EXPECT_EQ(t["name"], name);
        EXPECT_EQ(
            t["components"],
            OrderedJson::parse(
                R"([{"type": "MapController", "backgroundImage": "Picture#SpriteRenderer", "onMapBGFinishLoading": "Events/OnMapBGFinishLoading"}])"));
        const OrderedJson& picture = t["children"][0];
        EXPECT_EQ(picture["name"], "Picture");
        EXPECT_EQ(picture["components"][0]["type"], "SpriteRenderer");
        EXPECT_EQ(picture["components"][0]["sprite"], mount + name);
        EXPECT_EQ(picture["components"][0]["sortingOrder"], -1000);
        // The picture, at most 2048 px long, spans the normal maps' area once scaled.
        const auto [w, h] = PngSize(folder / (name + ".png"));
        EXPECT_LE(std::max(w, h), 2048);
        const float scale = picture["transform"]["localScale"][0].get<float>();
        EXPECT_EQ(picture["transform"]["localScale"][1].get<float>(), scale);
        EXPECT_FLOAT_EQ(w * scale / kPixelsPerUnit, kMapWidth);
        EXPECT_FLOAT_EQ(h * scale / kPixelsPerUnit, kMapHeight);

        std::vector<std::string> sprites, borrowed;
        Collect(t, "sprite", sprites);
        EXPECT_GT(sprites.size(), 10u) << "decorations";
        std::set<std::string> used = {name + ".json", game::PackageManifest::kFileName};
        for (const std::string& s : sprites) {
            ASSERT_EQ(s.rfind(mount, 0), 0u) << s;
            const std::string file = s.substr(mount.size()) + ".png";
            EXPECT_TRUE(game::PackageManifest::IsSafeName(file)) << file;
            EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
            used.insert(file);
        }
        for (const auto& entry : fs::directory_iterator(folder))  // nothing downloaded for nothing
            EXPECT_TRUE(used.count(entry.path().filename().string()))
                << entry.path().filename() << " is unused";
        Collect(t, "controller", borrowed);
        Collect(t, "Boundery", borrowed);
        for (const std::string& b : borrowed) EXPECT_TRUE(fs::is_regular_file(kContent / (b + ".json"))) << b;
    }
}

// Over the shipped content, as the level scene has them: the card, the find list, and the loader's
// event branch building every object of the level file on the picture.
class EventLevels : public ::testing::Test {
protected:
    void SetUp() override {
        game_tests::RegisterLevelLayers();
        engine::GameObject::Create("JsonCreator")->AddComponent<game::JsonCreator>();
        engine::GameObject* go = engine::GameObject::Create("SpawnManager");
        go->SetActive(false);  // only its lists are used
        spawner = go->AddComponent<game::SpawnManager>();
        game::SpawnManager::instance = engine::Ref<game::SpawnManager>(spawner);
        game_tests::MakeCamera();
        finder = engine::GameObject::Create("ItemController")->AddComponent<game::ItemController>();
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    void TearDown() override { game::SpawnManager::instance.reset(); }

    // Event n's level as the spawner has the loader build it.
    engine::Ref<engine::GameObject> Load(int n) {
        data->isEventMap = true;
        data->eventMapIndex = n;
        spawner->remainedItemList.clear();
        game::LevelLoadResult r = game::JsonCreator::instance->LoadLevelEventJsonToScene(n);
        EXPECT_TRUE(r.error.empty()) << r.error;
        return r.root;
    }

    engine_tests::TestApp app{kContent.string()};
    game::SpawnManager* spawner = nullptr;
    game::ItemController* finder = nullptr;
    game::DataManager* data = nullptr;
};

TEST_F(EventLevels, EveryObjectIsOnTheFindListAndOnThePicture) {
    for (int n = 1; n <= kEvents; ++n) {
        SCOPED_TRACE(EventName(n));
        engine::Ref<game::MapCellEventTimeLimitDataSO> card =
            game::ResManager::GetMapCellEventTimeLimitDataSOByIndex(n);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->mapIndex, n);
        EXPECT_FALSE(card->mapName.empty());
        EXPECT_FALSE(card->description.empty());
        EXPECT_TRUE(card->eventIcon);
        EXPECT_TRUE(card->mapIcon);

        engine::Ref<game::LevelDatabase> list = game::ResManager::GetLevelDatabaseEventByIndex(n);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->mapData.size(), 1u);
        std::map<std::string, int> wanted;
        for (const auto& row : list->GetItemData(1)) wanted[row.itemName] += row.itemCount;
        const int total = list->GetAllItemCount(1);

        engine::Ref<engine::GameObject> root = Load(n);
        ASSERT_TRUE(root);
        std::map<std::string, int> built;
        for (const auto& item : spawner->remainedItemList) {
            ASSERT_TRUE(item);
            const engine::GameObject& go = item->gameObject();
            ++built[go.name];
            auto* sprite = go.GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(sprite && sprite->sprite) << go.name << " has no picture";
            EXPECT_GT(sprite->sortingOrder, -1000) << go.name << " is drawn behind the map";
            const engine::Vec3 at = go.transform().position();
            const engine::Vec2 half = sprite->sprite->size() * go.transform().localScale().x / 2;
            EXPECT_LE(std::abs(at.x) + half.x, kMapWidth / 2) << go.name;
            EXPECT_LE(std::abs(at.y) + half.y, kMapHeight / 2) << go.name;
            // The black-and-white map's objects are drawn on its picture: their sprites start unseen.
            EXPECT_EQ(sprite->color.a, n >= kFirstBlackAndWhite ? 0 : 1) << go.name;
            EXPECT_EQ(go.GetComponent<engine::PolygonCollider2D>() != nullptr, n >= kFirstBlackAndWhite);
        }
        EXPECT_EQ(built, wanted);
        EXPECT_EQ(int(spawner->remainedItemList.size()), total);
        engine::Destroy(root.get());
        app.RunFrames(1);
    }
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadRgba(const fs::path& file) {
    Surface raw(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!raw) return Surface(nullptr, SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

const uint8_t* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

int Grey(const uint8_t* p) {
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100;
}

// The black-and-white picture draws each object exactly under its sprite, so the colour that fades in
// covers its grey likeness: over the sprite's opaque inside, the picture's grey follows the sprite's.
TEST_F(EventLevels, TheBlackAndWhitePictureDrawsEachObjectUnderItsSprite) {
    engine::Ref<engine::GameObject> root = Load(kFirstBlackAndWhite);
    ASSERT_TRUE(root);
    const std::string name = EventName(kFirstBlackAndWhite);
    Surface picture = LoadRgba(kPackages / name / (name + ".png"));
    ASSERT_TRUE(picture);
    const float pictureScale = kMapWidth * kPixelsPerUnit / float(picture->w);  // world px per picture px
    ASSERT_FALSE(spawner->remainedItemList.empty());
    for (const auto& item : spawner->remainedItemList) {
        const engine::GameObject& go = item->gameObject();
        SCOPED_TRACE(go.name);
        Surface sprite = LoadRgba(kContent / "ImgItem/ImgItemMap" / (go.name + ".png"));
        ASSERT_TRUE(sprite);
        const engine::Vec3 at = go.transform().position();
        const float s = go.transform().localScale().x;
        long difference = 0, samples = 0;
        for (int v = 2; v < sprite->h - 2; v += 3)
            for (int u = 2; u < sprite->w - 2; u += 3) {
                if (Pixel(*sprite, u, v)[3] < 255 || Pixel(*sprite, u - 2, v)[3] < 255 ||
                    Pixel(*sprite, u + 2, v)[3] < 255 || Pixel(*sprite, u, v - 2)[3] < 255 ||
                    Pixel(*sprite, u, v + 2)[3] < 255)
                    continue;
                const float wx = at.x + (u + 0.5f - sprite->w / 2.0f) * s / kPixelsPerUnit;
                const float wy = at.y - (v + 0.5f - sprite->h / 2.0f) * s / kPixelsPerUnit;
                const int px = int((wx + kMapWidth / 2) * kPixelsPerUnit / pictureScale);
                const int py = int((kMapHeight / 2 - wy) * kPixelsPerUnit / pictureScale);
                ASSERT_TRUE(px >= 0 && py >= 0 && px < picture->w && py < picture->h);
                difference += std::abs(Grey(Pixel(*sprite, u, v)) - Grey(Pixel(*picture, px, py)));
                ++samples;
            }
        ASSERT_GT(samples, 20);
        EXPECT_LT(difference / samples, 16) << "mean grey difference over " << samples << " samples";
    }
}

// A find on the black-and-white map leaves the object where it stands and brings its colour in; on a
// normal event map the object leaves its place.
TEST_F(EventLevels, TheBlackAndWhiteMapsFindIsInPlace) {
    for (int n : {1, kFirstBlackAndWhite}) {
        SCOPED_TRACE(EventName(n));
        engine::Ref<engine::GameObject> root = Load(n);
        ASSERT_TRUE(root);
        ASSERT_FALSE(spawner->remainedItemList.empty());
        engine::Ref<engine::GameObject> found(spawner->remainedItemList.front()->gameObject());
        found->SetActive(true);
        const engine::Vec3 at = found->transform().position();
        auto* tap = found->GetComponent<engine::TouchSelectable>();
        ASSERT_TRUE(tap);
        tap->SelectSelf();
        tap->DeselectSelf();
        app.RunFor(1.0);  // longer than the colour fade
        if (n >= kFirstBlackAndWhite) {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->transform().position(), at);
            EXPECT_FLOAT_EQ(found->GetComponent<engine::SpriteRenderer>()->color.a, 1);
            EXPECT_FALSE(tap->enabled()) << "found once";
        } else {
            EXPECT_TRUE(!found || found->transform().position() != at);
        }
        if (root) engine::Destroy(root.get());
        app.RunFrames(1);
    }
}

}  // namespace
