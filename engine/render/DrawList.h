#pragma once
// The frame's quads in draw order, merged into as few draw calls as the order allows.
//
// Drawables add quads in screen pixels (or sprites through a matrix, projected by view()); a quad may
// join an earlier batch of the same texture, blend and clip when nothing drawn in between overlaps it,
// so the picture is the same as drawing every quad in order. Pictures larger than one GPU tile are split
// here along the tile edges; the pieces share their edges exactly, so no seam shows.
#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace engine {

class DrawList {
public:
    using Corners =
        std::array<Vec2, 4>;  // screen pixels of the source's top-left, top-right, bottom-right, bottom-left

    struct Stats {
        int quads = 0;    // pieces drawn: quads (one per tile of a large picture) and triangles
        int culled = 0;   // quads wholly outside the screen or the clip
        int batches = 0;  // draw calls
    };

    // Empties the list for a frame seen through view.
    void Begin(const View& view);
    const View& view() const { return view_; }
    // Whether a world box can show on screen.
    bool IsVisible(const Bounds& world) const { return view_.worldBounds().Intersects(world); }
    Vec2 ToScreen(const Mat4& localToWorld, Vec2 local) const {
        return view_.WorldToScreen(localToWorld.MultiplyPoint(local).xy());
    }

    // A region of a picture (picture pixels, y down) onto four screen points.
    void AddQuad(const std::shared_ptr<Texture>& texture, const SDL_FRect& src, const Corners& corners,
                 Color tint, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void AddSolid(const Corners& corners, Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Triangles, every three points one (filled shapes, radial fills): screen pixels with their picture
    // pixels (y down). A triangle draws from the tile under its middle, so keep each within one tile of
    // a large picture. Null texture: solid colour.
    struct Point {
        Vec2 screen;
        Vec2 picture;
    };
    void AddTriangles(const std::shared_ptr<Texture>& texture, const std::vector<Point>& points, Color tint,
                      SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // A sprite placed by a local-to-world matrix: scale, rotation (about x and y too, flattened by the
    // orthographic view) and mirroring come from the matrix; flips mirror about the pivot.
    void AddSprite(const Sprite& sprite, const Mat4& localToWorld, Color tint, bool flipX = false,
                   bool flipY = false);
    // A 9-slice sprite over a local rectangle; borders keep borderScale local units per picture pixel
    // (1 / pixelsPerUnit in the world) and shrink evenly when the rectangle is too small for them.
    void AddSliced(const Sprite& sprite, const Mat4& localToWorld, const Bounds& localRect, float borderScale,
                   Color tint);
    // Quads added until the matching PopClip are cut to this screen rectangle (pixels), inside any
    // enclosing clip.
    void PushClip(const SDL_Rect& screen);
    void PopClip();

    // SDL's software rasterizer overflows on large textured triangles that are not upright rectangles:
    // for it, such quads are cut into pieces of at most this many pixels a side (0: never).
    void SetMaxPieceSize(float pixels) { maxPiece_ = pixels; }

    // Draws the batches in order; may run again for the same frame (a screenshot of a presented frame).
    void Flush(SDL_Renderer* renderer);
    const Stats& stats() const { return stats_; }

private:
    struct Batch {
        std::shared_ptr<Texture> texture;  // null for solid colour
        size_t tile = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        int clip = -1;  // index into clips_, -1 for none
        Bounds box;     // screen pixels covered so far
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    static constexpr int kLookBack = 16;  // batches a quad may reach back past

    void AddPiece(const std::shared_ptr<Texture>& texture, size_t tile, const SDL_FRect& uv,
                  const Corners& corners, SDL_Color color, SDL_BlendMode blend);
    void AddTriangle(const std::shared_ptr<Texture>& texture, const Point* p, SDL_Color color,
                     SDL_BlendMode blend);
    // Counts and refuses a box wholly off the screen or outside the clip.
    bool Culled(const Bounds& box);
    Batch& BatchFor(const Texture* texture, size_t tile, SDL_BlendMode blend, const Bounds& box);
    int currentClip() const { return clipStack_.empty() ? -1 : clipStack_.back(); }

    View view_;
    std::vector<Batch> batches_;  // reused across frames; the first used_ are this frame's
    size_t used_ = 0;
    std::vector<SDL_Rect> clips_;
    std::vector<int> clipStack_;
    Stats stats_;
    float maxPiece_ = 0;
};

}  // namespace engine
