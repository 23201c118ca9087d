#pragma once
// A picture kept in memory (for outlines and hit shapes) and its copies on the GPU, split into tiles
// small enough for any GPU. Pictures loaded from files are shared by path.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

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
    // Frees every GPU copy made for a renderer; call before destroying the renderer.
    static void ReleaseAll(SDL_Renderer* renderer);

private:
    Texture(SDL_Surface* rgba, std::string name);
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
