// Bundles: folders of templates and pictures whose pictures decode on worker threads before the template
// loads.
#include "engine/data/AssetBundle.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "DataTest.h"
#include "engine/data/Instantiate.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace enginetest {
namespace {

using namespace engine;

// Each test gets its own content folder with a small bundle, map1: two 8x4 pictures and a template
// whose children A and B each show one of them. Loading the template therefore needs both
// pictures.
class AssetBundleTest : public ::testing::Test {
protected:
    AssetBundleTest() : runtime(clock) {
        int shade = 0;
        for (const char* name : {"Tile0", "Tile1"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
            // The red value is 100 for Tile0 and 200 for Tile1, so the two files differ in
            // content.
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(shade += 100), 0, 0, 255));
            std::filesystem::create_directories(dir.Path("StreamingAssets/map1"));
            IMG_SavePNG(s, dir.Path(std::string("StreamingAssets/map1/") + name + ".png").c_str());
            SDL_FreeSurface(s);
        }
        dir.Write("StreamingAssets/map1/Map1.json", R"({"name": "Map1", "children": [
            {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "StreamingAssets/map1/Tile0"}]},
            {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "StreamingAssets/map1/Tile1"}]}]})");
        // Every test uses the same resource paths under a different folder, so assets cached under
        // those paths must be dropped once the root has changed.
        Resources::SetRoot(dir.Path());
        Resources::UnloadAll();
    }
    // The runtime shuts down before the assets go, and both steps come before the members, the
    // temporary folder among them, are destroyed.
    ~AssetBundleTest() override {
        runtime.Shutdown();
        Resources::UnloadAll();
    }
    void Frame() {
        clock.Advance(1.0 / 60);
        runtime.Frame();
    }
    // Opening is never finished at the call, even for a folder that will be refused; one frame
    // completes it. A refused folder leaves the returned pointer empty, which the tests check.
    std::shared_ptr<AssetBundle> Open(const std::string& folder) {
        auto open = AssetBundle::LoadFromFileAsync(folder);
        EXPECT_FALSE(open->isDone());
        Frame();
        EXPECT_TRUE(open->isDone());
        return open->assetBundle;
    }
    // Decodes finish on the workers, then one frame hands them over and loads the template.
    Ref<Template> Load(AssetBundle& bundle, const std::string& name) {
        // Waiting for the decodes is not enough to finish the request: it is still open
        // afterwards, and only a frame closes it. That keeps the handover at a known point. A
        // request that finds no asset also ends as done with progress 1, so callers must look at
        // the asset itself.
        auto request = bundle.LoadAssetAsync(name);
        EXPECT_FALSE(request->isDone());
        Texture::WaitForDecodes();
        EXPECT_FALSE(request->isDone());
        Frame();
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->progress(), 1);
        return request->asset;
    }

    // The order matters: the runtime is built on the clock, so the clock comes first. Members are
    // destroyed in reverse, so the runtime goes before the clock, the log and the folder.
    TempDir dir;
    LogCapture log;
    FakeClock clock;
    Runtime runtime;
};

TEST_F(AssetBundleTest, AssetsLoadAfterTheirPicturesWithoutASecondDecode) {
    // Opened with a trailing slash, which the bundle's folder name must not keep, since picture
    // paths are built from the same form.
    auto bundle = Open("StreamingAssets/map1/");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->folder(), "StreamingAssets/map1");
    EXPECT_EQ(bundle->pictures(),
              (std::vector<std::string>{"StreamingAssets/map1/Tile0", "StreamingAssets/map1/Tile1"}));
    // The counter is static and keeps running across tests, so checks compare with a starting
    // value and never with a fixed number.
    int before = Texture::filesDecoded();
    Ref<Template> map = Load(*bundle, "Map1");
    ASSERT_TRUE(map);
    EXPECT_EQ(Texture::filesDecoded(), before + 2);

    GameObject* go = Instantiate(map);
    ASSERT_TRUE(go);
    auto* a = go->transform().Find("A")->gameObject().GetComponent<SpriteRenderer>();
    auto* b = go->transform().Find("B")->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(a->sprite && b->sprite);
    EXPECT_EQ(a->sprite->texture->width(), 8);
    EXPECT_NE(a->sprite->texture, b->sprite->texture);
    // Still only the two decodes of the load: instantiating takes its sprites from what the bundle
    // already decoded.
    EXPECT_EQ(Texture::filesDecoded(), before + 2);

    // A second asset request finds every picture warm.
    EXPECT_EQ(Load(*bundle, "Map1").get(), map.get());
    EXPECT_EQ(Texture::filesDecoded(), before + 2);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors()[0]);

    bundle->Unload(false);  // what was loaded stays
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(map);
    EXPECT_TRUE(Instantiate(map));
    EXPECT_EQ(Texture::filesDecoded(), before + 2);
    // A request to an unloaded bundle follows the same course as others. It is open until the next
    // frame, then ends without an asset and with a log line.
    auto late = bundle->LoadAssetAsync("Map1");
    EXPECT_FALSE(late->isDone());
    Frame();
    EXPECT_TRUE(late->isDone());
    EXPECT_FALSE(late->asset);
    EXPECT_TRUE(log.Has("'StreamingAssets/map1' is unloaded"));
}

TEST_F(AssetBundleTest, UnloadingEverythingDestroysWhatTheBundleLoaded) {
    auto bundle = Open("StreamingAssets/map1");
    ASSERT_TRUE(bundle);
    Ref<Template> map = Load(*bundle, "Map1");
    // Fetched through Resources and not through the bundle, to show that a full unload also
    // destroys the sprites behind the template. Both references turn false.
    Ref<Sprite> tile = Resources::Load<Sprite>("StreamingAssets/map1/Tile0");
    ASSERT_TRUE(map && tile);
    bundle->Unload(true);
    EXPECT_FALSE(map);
    EXPECT_FALSE(tile);
}

TEST_F(AssetBundleTest, MissingAssetsAndUnloadDuringDecodesGiveNone) {
    auto bundle = Open("StreamingAssets/map1");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(Load(*bundle, "Nothing"));
    EXPECT_TRUE(log.Has("no template 'Nothing' in 'StreamingAssets/map1'"));
    // This path would lead back to the real Map1, so the refusal comes from the form of the name
    // and not from a file that is absent.
    EXPECT_FALSE(Load(*bundle, "../map1/Map1"));  // a name is one plain part
    EXPECT_TRUE(log.Has("refused name '../map1/Map1'"));

    // The unload falls between the request and the frame that would finish it. The request must
    // still end, so that code waiting on it does not wait for good.
    auto request = bundle->LoadAssetAsync("Map1");
    bundle->Unload(false);
    Texture::WaitForDecodes();
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset);
}

TEST_F(AssetBundleTest, UnsafeOrMissingFoldersOpenNoBundle) {
    // The link lies inside the content folder but its target lies beside it, so a check of the
    // path's text alone would let "Escape" through. The process id in the name keeps test
    // processes that run at the same time apart.
    std::filesystem::create_directories(dir.Path("../outside-" + std::to_string(::getpid())));
    std::filesystem::create_directory_symlink(dir.Path("../outside-" + std::to_string(::getpid())),
                                              dir.Path("Escape"));
    struct Case {
        std::string folder;
        const char* line;
    };
    // "StreamingAssets/../../x" goes down one level and up two, so it ends above the root although
    // it starts inside. The last case names a file that exists, but a bundle has to be a folder.
    for (const Case& c : {Case{"../x", "refused folder '../x': '..' leaves the content folder"},
                          Case{"StreamingAssets/../../x", "'..' leaves the content folder"},
                          Case{dir.Path("StreamingAssets/map1"), "absolute path"}, Case{"", "empty path"},
                          Case{"Escape", "leads outside the content folder"},
                          Case{"StreamingAssets/map2", "no bundle folder 'StreamingAssets/map2'"},
                          Case{"StreamingAssets/map1/Map1.json", "no bundle folder"}}) {
        // Cleared for each case, so that the expected line cannot come from an earlier one.
        log.Clear();
        EXPECT_FALSE(Open(c.folder)) << c.folder;
        EXPECT_TRUE(log.Has(c.line)) << c.folder;
    }
    // This folder lies outside the fixture's temporary folder, which would not take it along when
    // it is removed.
    std::filesystem::remove_all(dir.Path("../outside-" + std::to_string(::getpid())));
}
// With a renderer, the pictures go up to it within a pixel budget per frame before the template loads.
class AssetBundleUploadTest : public AssetBundleTest {
protected:
    static constexpr int kSide = 1000;  // two pictures fill a frame's budget, the third waits

    // The base constructor has already set the content root and cleared the cache, so this one
    // only adds a second bundle, big, with three large pictures and a template that uses them all.
    AssetBundleUploadTest() {
        std::filesystem::create_directories(dir.Path("StreamingAssets/big"));
        std::string children;
        for (const char* name : {"P0", "P1", "P2"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
            IMG_SavePNG(s, dir.Path(std::string("StreamingAssets/big/") + name + ".png").c_str());
            SDL_FreeSurface(s);
            // Adds one child per picture, with a comma before each but the first, so that the
            // joined text is valid JSON.
            children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + name +
                        R"(", "components": [{"type": "SpriteRenderer", "sprite": "StreamingAssets/big/)" +
                        name + R"("}]})";
        }
        dir.Write("StreamingAssets/big/Big.json", R"({"name": "Big", "children": [)" + children + "]}");
        // Two pictures are 2,000,000 pixels and three are 3,000,000. If the budget changes so that
        // it no longer lies between them, the build stops here instead of the frame counts below
        // failing for no clear reason.
        static_assert(2L * kSide * kSide <= AssetBundle::kUploadPixelsPerFrame &&
                      3L * kSide * kSide > AssetBundle::kUploadPixelsPerFrame);
        runtime.Service<RenderSystem>();
        Frame();  // the first frame makes the renderer
        renderer = runtime.Service<RenderSystem>().renderer();
    }
    // Counts the pictures that are on the renderer now. Asking for a texture that is already
    // decoded must not decode it again, as the decode count in the next test includes these calls.
    int Uploaded() {
        int n = 0;
        for (const char* name : {"P0", "P1", "P2"})
            if (auto t = Texture::Load(dir.Path(std::string("StreamingAssets/big/") + name + ".png")))
                n += t->uploadedTo(renderer) ? 1 : 0;
        return n;
    }
    // Null until the constructor's first frame has run, so each test asserts it before use.
    SDL_Renderer* renderer = nullptr;
};

TEST_F(AssetBundleUploadTest, PicturesGoUpOverFramesAndTheTemplateLoadsOnceAllAreUp) {
    ASSERT_TRUE(renderer);
    auto bundle = Open("StreamingAssets/big");
    ASSERT_TRUE(bundle);
    const int decoded = Texture::filesDecoded();
    auto request = bundle->LoadAssetAsync("Big");
    Texture::WaitForDecodes();
    // The first two pictures fit the budget and the third would exceed it, so the request stays
    // open. The second frame sends the third and loads the template at once, without a further
    // frame.
    Frame();
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(Uploaded(), 2);
    Frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(Uploaded(), 3);
    ASSERT_TRUE(request->asset);
    EXPECT_EQ(Texture::filesDecoded(), decoded + 3);  // each picture decoded once, the checks above included
    GameObject* big = Instantiate(request->asset);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->transform().childCount(), 3);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors()[0]);
}

TEST_F(AssetBundleUploadTest, AnUnloadWhilePicturesGoUpEndsTheLoadWithoutItsTemplate) {
    ASSERT_TRUE(renderer);
    auto bundle = Open("StreamingAssets/big");
    ASSERT_TRUE(bundle);
    auto request = bundle->LoadAssetAsync("Big");
    Texture::WaitForDecodes();
    Frame();
    // Makes sure the unload below really lands between two upload frames. If the request were
    // already done, the test would prove nothing.
    ASSERT_FALSE(request->isDone());
    bundle->Unload(false);  // as a scene change does
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset);
    EXPECT_TRUE(log.Has("was unloaded before 'Big' loaded"));
    // The test gives up its bundle but still holds the finished request, then runs one more frame
    // to show that no leftover work reaches for the bundle.
    bundle.reset();
    Frame();  // nothing left to run
}

}  // namespace
}  // namespace enginetest
