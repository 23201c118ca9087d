#pragma once
// A picture kept in memory (for outlines and hit shapes) and its copies on the GPU, split into tiles
// small enough for any GPU. Pictures loaded from files are shared by path.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/AsyncOperation.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

// A picture decoded off the main thread; texture is set (or stays null, with an error line) when done.
class TextureRequest : public AsyncOperation {
public:
    std::string path;  // the cache key: the file's path, normalised
    std::shared_ptr<Texture> texture;
};

class Texture {
public:
    static constexpr int kMaxTileSize = 2048;  // pixels per side of one GPU texture

    struct Tile {
        SDL_Rect inner;  // the picture pixels this tile draws
        SDL_Rect area;   // inner plus one pixel of each neighbour, so filtering shows no seam
    };

    // Decodes a picture once per path and shares it while anyone holds it; null, with an error line,
    // when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Decodes the file on a worker thread and hands the pixels to the main thread, where the texture joins
    // the cache under the same key as Load; completes in the queue phase of a later frame, never inside the
    // call. The request holds the texture, so it stays cached while the request lives. A path already
    // cached or already being decoded is not decoded again. Needs a runtime; its workers end with it.
    static std::shared_ptr<TextureRequest> LoadAsync(const std::string& path);
    // Decodes the files that are not cached yet on several threads at once and caches them, blocking the
    // caller: for a build that is about to load many pictures within one call. The result holds each
    // picture in the order given, so they stay cached while it lives; a file that cannot be read is null
    // here, without a line (the Load that then asks for it says why).
    static std::vector<std::shared_ptr<Texture>> LoadMany(const std::vector<std::string>& paths);
    // Blocks until every decode started on the current runtime has posted its result to the main-thread
    // queue (the next frame completes them). For tests and loading screens that must not miss a frame.
    static void WaitForDecodes();
    // A copy of a surface's pixels (a picture drawn in code). Not cached.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& name);
    // Pictures decoded from files since start; lets a test see that the cache shares.
    static int filesDecoded();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // 0..255 at a pixel (x right, y down); 0 outside the picture.
    uint8_t AlphaAt(int x, int y) const;
    // The pixels in SDL_PIXELFORMAT_RGBA32.
    const SDL_Surface& pixels() const { return *surface_; }
    const std::vector<Tile>& tiles() const { return tiles_; }

    // The GPU copy of one tile for this renderer, made on first use; null when the upload fails.
    SDL_Texture* GpuTile(SDL_Renderer* renderer, size_t tile);
    // Every tile has been handed to this renderer (or the upload failed and is not retried).
    bool uploadedTo(const SDL_Renderer* renderer) const { return renderer && gpuOwner_ == renderer; }
    // Frees every GPU copy made for a renderer; call before destroying the renderer.
    static void ReleaseAll(SDL_Renderer* renderer);

private:
    friend class TextureDecoder;
    Texture(SDL_Surface* rgba, std::string name);
    // The cached texture for key, or a new one made from rgba (which it then owns, else frees).
    static std::shared_ptr<Texture> Adopt(SDL_Surface* rgba, const std::string& key);
    void ReleaseGpu();
    bool Upload(SDL_Renderer* renderer);

    SDL_Surface* surface_;
    std::string name_;
    int width_, height_;
    std::vector<Tile> tiles_;
    SDL_Renderer* gpuOwner_ = nullptr;
    std::vector<SDL_Texture*> gpu_;
};

}  // namespace engine
