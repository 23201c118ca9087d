#pragma once
// A region of a picture with its size in world units, its pivot and optional 9-slice borders.
//
// Content sprites load by resource path, Resources::Load<Sprite>("ImgItem/Cup") (content/ImgItem/Cup.png,
// shared with every other sprite of that picture), with optional settings beside the picture in
// "Cup.png.meta": {"pivot": [0.5, 0], "pixelsPerUnit": 100, "border": [left, bottom, right, top],
// "rect": [x, y, w, h]}. Sprites made in code belong to their maker; handles to them test false once
// it lets them go.
#include <SDL2/SDL_rect.h>

#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

// 9-slice borders: picture pixels at each edge that keep their size when the sprite stretches.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
public:
    using Border = SpriteBorder;

    // The whole picture, or a region of it (pixels, y down), with pivot (0..1, (0,0) at bottom-left).
    // Null, with an error line, without a picture or when the region misses it.
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture> texture, SDL_Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Border border = {});
    // The whole picture of a file on disk, with its ".meta" settings when present; null when unreadable.
    static std::unique_ptr<Sprite> LoadFile(const std::string& file);

    std::shared_ptr<Texture> texture;
    SDL_Rect rect{};  // picture pixels, y down
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Border border;

    // For messages: the resource path, else the picture's name.
    std::string label() const { return path().empty() && texture ? texture->name() : path(); }
    // World units at scale 1.
    Vec2 size() const { return {float(rect.w) / pixelsPerUnit, float(rect.h) / pixelsPerUnit}; }
    // The quad around the pivot, local units.
    Bounds localBounds() const;
    // A pixel of rect (x right, y down from rect's top-left) in local units.
    Vec2 PixelToLocal(Vec2 pixel) const;
};

}  // namespace engine
