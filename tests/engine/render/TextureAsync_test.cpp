// Pictures decoded on worker threads and handed to the main thread's texture cache.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a picture of one opaque colour, so any pixel inside it can be checked for alpha 255.
void WritePng(const fs::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// The member order matters: png is built from dir, and the runtime is given the clock, so the
// clock has to be constructed before it and destroyed after it.
struct TextureAsyncTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("texture_async_" + std::to_string(::getpid()));
    std::string png = (dir / "cup.png").string();
    FakeClock clock;
    Runtime rt{clock};
    std::shared_ptr<CaptureLogSink> logs = std::make_shared<CaptureLogSink>();

    void SetUp() override {
        Log::AddSink(logs);
        fs::create_directories(dir);
        WritePng(png, 6, 3);
    }
    void TearDown() override {
        Log::RemoveSink(logs);
        fs::remove_all(dir);
    }
    // Moves the clock by 1/60 s and runs one frame. Finished decodes reach the cache inside such a
    // frame, so tests call this before they expect a request to be done.
    void Frame() {
        clock.Advance(1.0 / 60);
        rt.Frame();
    }
};

TEST_F(TextureAsyncTest, DecodedPicturesJoinTheCacheOnALaterFrame) {
    // The counter is static and other tests in the process may have raised it, so the checks use
    // the difference.
    int before = Texture::filesDecoded();
    auto op = Texture::LoadAsync(png);
    // The path is spelled differently but names the same file, so this request must join the
    // running decode. The count of before + 1 below proves it.
    auto again = Texture::LoadAsync((dir / "." / "cup.png").string());  // same file, in flight
    AsyncOp plain = op;
    EXPECT_FALSE(plain->isDone());
    // Blocks until the workers have finished, which makes the next checks independent of thread
    // timing.
    Texture::WaitForDecodes();
    EXPECT_FALSE(op->isDone());  // posted, not yet taken by the main thread
    EXPECT_EQ(op->progress(), 0);
    Frame();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1);
    ASSERT_TRUE(op->texture);
    EXPECT_EQ(op->texture->width(), 6);
    EXPECT_EQ(op->texture->AlphaAt(1, 1), 255);
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(again->texture, op->texture);
    EXPECT_EQ(Texture::filesDecoded(), before + 1);

    // A synchronous load and a later request find it decoded.
    EXPECT_EQ(Texture::Load((dir / ".." / dir.filename() / "cup.png").string()), op->texture);
    auto warm = Texture::LoadAsync(png);
    // Even a picture already in the cache completes at the next frame and not inside the call, so
    // callers see one order of events in both cases.
    EXPECT_FALSE(warm->isDone());
    Frame();
    EXPECT_TRUE(warm->isDone());
    EXPECT_EQ(warm->texture, op->texture);
    EXPECT_EQ(Texture::filesDecoded(), before + 1);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

TEST_F(TextureAsyncTest, UnreadableFilesCompleteWithoutATextureAndOneLine) {
    // This file exists but does not decode, whereas missing.png is never created; both have to end
    // the same way.
    std::ofstream(dir / "broken.png") << "not a picture";
    for (const char* name : {"missing.png", "broken.png"}) {
        // Clearing the log for each file lets the count of exactly one error apply to that file
        // alone.
        logs->Clear();
        auto op = Texture::LoadAsync((dir / name).string());
        Texture::WaitForDecodes();
        EXPECT_FALSE(op->isDone());
        Frame();
        // The request still completes, so code waiting for isDone does not hang; failure shows in
        // the empty texture.
        EXPECT_TRUE(op->isDone()) << name;
        EXPECT_FALSE(op->texture) << name;
        EXPECT_EQ(logs->Count(LogLevel::Error), 1) << name;
        EXPECT_TRUE(logs->Contains(LogLevel::Error, name));
    }
}

// No runtime of the fixture here: this one goes while its workers decode.
TEST(TextureAsyncShutdown, TheRuntimeMayGoWhileDecodesRun) {
    fs::path dir = fs::temp_directory_path() / ("texture_async_big_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WritePng(dir / "big.png", 1024, 1024);
    // The requests are declared outside the block because they are inspected after the runtime and
    // its clock are gone.
    std::vector<std::shared_ptr<TextureRequest>> ops;
    {
        FakeClock clock;
        Runtime rt(clock);
        for (int i = 0; i < 6; ++i) {
            // Six separate copies are needed, since requests for one path would share a single
            // decode.
            fs::copy_file(dir / "big.png", dir / ("big" + std::to_string(i) + ".png"));
            ops.push_back(Texture::LoadAsync((dir / ("big" + std::to_string(i) + ".png")).string()));
        }
    }
    for (auto& op : ops) EXPECT_FALSE(op->texture);  // never handed over: no runtime to take them
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
