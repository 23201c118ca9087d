#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/runtime/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    SDL_Rect whole{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SDL_Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Border border) {
    if (!texture) return nullptr;
    SDL_Rect whole{0, 0, texture->width(), texture->height()};
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&rect, &whole, &clipped)) {
        Log::Error("Sprite: region ", rect.x, ",", rect.y, " ", rect.w, "x", rect.h, " lies outside '",
                   texture->name(), "'");
        return nullptr;
    }
    if (pixelsPerUnit <= 0) {
        Log::Warning("Sprite: pixels per unit ", pixelsPerUnit, " on '", texture->name(), "'; using 100");
        pixelsPerUnit = 100;
    }
    auto s = std::make_shared<Sprite>();
    s->name = std::filesystem::path(texture->name()).stem().string();
    s->texture = std::move(texture);
    s->rect = clipped;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) { return Create(Texture::Load(path)); }

Bounds Sprite::localBounds() const {
    Vec2 s = size();
    Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    return {min, min + s};
}

Vec2 Sprite::PixelToLocal(Vec2 pixel) const {
    return {(pixel.x - pivot.x * float(rect.w)) / pixelsPerUnit,
            ((float(rect.h) - pixel.y) - pivot.y * float(rect.h)) / pixelsPerUnit};
}

}  // namespace engine
