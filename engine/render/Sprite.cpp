/*
 * Makes sprites from pictures and converts picture pixels to local units. Loading a file first
 * makes a sprite of the whole picture with default settings, then lets the .meta file beside it
 * replace them one by one. The loader for .png registers itself during static initialisation,
 * which is how Resources comes to use it.
 */
#include "engine/render/Sprite.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// Numbers of a JSON list of exactly n, or false.
bool Numbers(const OrderedJson& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        // Failing here can leave out partly written, so callers use it only after true.
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Settings beside a picture; each bad one is an error line and keeps its default.
void ReadMeta(const std::string& file, Sprite& s) {
    Json::Result read = Json::ReadFile(file + ".meta");
    if (read.missing) return;
    if (!read.ok || !read.value.is_object()) {
        Log::Error("Sprite: ", read.ok ? file + ".meta: expected an object" : read.error);
        return;
    }
    const OrderedJson& j = read.value;
    // Indexing a const object needs the key to exist, so call this only inside a contains check.
    auto bad = [&](const char* key, const char* want) {
        Log::Error("Sprite: ", file, ".meta: '", key, "' should be ", want, ", got ", Json::Describe(j[key]));
    };
    float v[4];
    if (j.contains("rect")) {
        SDL_Rect whole{0, 0, s.texture->width(), s.texture->height()}, want{}, cut{};
        // The comma expression fills want only once Numbers has set v; fractions are cut off. A
        // rect partly outside is trimmed without an error: [48, 0, 32, 32] on a 64x64 picture
        // becomes 16 wide.
        if (Numbers(j["rect"], v, 4) && (want = {int(v[0]), int(v[1]), int(v[2]), int(v[3])}, true) &&
            SDL_IntersectRect(&want, &whole, &cut))
            s.rect = cut;
        else
            bad("rect", "[x, y, w, h] inside the picture");
    }
    if (j.contains("pivot")) {
        if (Numbers(j["pivot"], v, 2))
            s.pivot = {v[0], v[1]};
        else
            bad("pivot", "[x, y]");
    }
    if (j.contains("pixelsPerUnit")) {
        // Zero must not get through, because size() and PixelToLocal divide by this value.
        if (j["pixelsPerUnit"].is_number() && j["pixelsPerUnit"].get<float>() > 0)
            s.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        else
            bad("pixelsPerUnit", "a number above 0");
    }
    if (j.contains("border")) {
        if (Numbers(j["border"], v, 4))
            s.border = {v[0], v[1], v[2], v[3]};
        else
            bad("border", "[left, bottom, right, top]");
    }
}

std::unique_ptr<Sprite> LoadResource(const ResourceFile& f) {
    return Sprite::LoadFile(f.file);
}

[[maybe_unused]] const bool registered = Resources::RegisterLoader<Sprite>({".png"}, LoadResource);

}  // namespace

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // Measured before the move empties texture. A null texture gives an empty rect and is turned
    // away by the other overload.
    SDL_Rect whole{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SDL_Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, Border border) {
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
    auto s = std::make_unique<Sprite>();
    s->texture = std::move(texture);
    // The pivot is a fraction of this trimmed region, not of the one asked for.
    s->rect = clipped;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    s->border = border;
    return s;
}

std::unique_ptr<Sprite> Sprite::LoadFile(const std::string& file) {
    auto s = Create(Texture::Load(file));
    if (s) ReadMeta(file, *s);
    return s;
}

Bounds Sprite::localBounds() const {
    Vec2 s = size();
    // The pivot lands on the local origin: 200x100 pixels at 100 per unit with pivot (0.5, 0)
    // spans (-1, 0) to (1, 1).
    Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    return {min, min + s};
}

Vec2 Sprite::PixelToLocal(Vec2 pixel) const {
    // Pixel y runs down and local y up, so y is flipped within the rect before the pivot is taken
    // off. In a 200x100 rect with pivot (0.5, 0) at 100 per unit, pixel (0, 0) gives (-1, 1).
    return {(pixel.x - pivot.x * float(rect.w)) / pixelsPerUnit,
            ((float(rect.h) - pixel.y) - pivot.y * float(rect.h)) / pixelsPerUnit};
}

}  // namespace engine
