/*
 * Turns sprites, quads and triangles into batches of SDL vertices and draws them. A frame runs
 * Begin, then the Add calls with balanced PushClip and PopClip, then Flush. Sprites and 9-slices
 * become quads, AddQuad splits those along tile and size limits, and AddPiece culls each piece and
 * stores it in the batch that BatchFor picks; triangles take a parallel path through AddTriangle.
 * Batches refer to clips by index and share ownership of their textures, so both stay valid until
 * the next Begin and Flush can be repeated.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    // Clamping comes first because a value above 1 would wrap around in a Uint8. Halves round away
    // from zero: 0.5 * 255 = 127.5 becomes 128.
    auto byte = [](float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Bounds BoxOf(const DrawList::Corners& c) {
    Bounds b = Bounds::Empty();
    for (Vec2 p : c) b.Encapsulate(p);
    return b;
}

// A point of the quad at fractions (u across, v down) of the source. In double, so that an edge that
// falls on a whole pixel lands there exactly.
Vec2 At(const DrawList::Corners& c, double u, double v) {
    // Interpolates along the top edge and the bottom edge by u, then between those two points by
    // v; u = 0.5, v = 0 gives the middle of the top edge.
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double tx = lerp(c[0].x, c[1].x, u), ty = lerp(c[0].y, c[1].y, u);
    double bx = lerp(c[3].x, c[2].x, u), by = lerp(c[3].y, c[2].y, u);
    return {float(lerp(tx, bx, v)), float(lerp(ty, by, v))};
}

// Corners on a 1/256-pixel grid: rounding noise in the matrix no longer makes a 32-pixel sprite 31.99998
// wide, which SDL's software renderer would stretch (slowly, and a pixel short).
float Snap(float v) {
    // 31.99998 * 256 is about 8191.995, which rounds to 8192 and comes back as 32. Equal inputs
    // snap equally, so corners shared by neighbouring pieces stay shared.
    return std::round(v * 256.0f) / 256.0f;
}

bool Upright(const DrawList::Corners& c) {
    // The first case has a level top edge (plain or mirrored), the second a vertical one (a
    // quarter turn). The comparisons are exact.
    return (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x) ||
           (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
}

}  // namespace

void DrawList::Begin(const View& view) {
    view_ = view;
    // Batches are emptied in place rather than destroyed, so their vertex and index storage can be
    // reused. Resetting the texture gives up this list's share of it, which would otherwise last
    // until the slot is used again.
    for (size_t i = 0; i < used_; ++i) {
        batches_[i].texture.reset();
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
    }
    used_ = 0;
    clips_.clear();
    if (!clipStack_.empty()) Log::Warning("DrawList: ", clipStack_.size(), " clip rectangle(s) never popped");
    clipStack_.clear();
    stats_ = {};
}

void DrawList::PushClip(const SDL_Rect& screen) {
    SDL_Rect r = screen;
    if (int outer = currentClip(); outer >= 0) {
        SDL_Rect cut{};
        // No overlap with the outer clip leaves a zero-sized rectangle. Culled refuses everything
        // under it, so no batch is made for such a clip.
        if (!SDL_IntersectRect(&r, &clips_[size_t(outer)], &cut)) cut = {r.x, r.y, 0, 0};
        r = cut;
    }
    // Clips are appended and stay after PopClip, since batches hold their indices until the next
    // Begin. Two pushes of the same rectangle get different indices, so their quads do not share a
    // batch.
    clips_.push_back(r);
    clipStack_.push_back(int(clips_.size() - 1));
}

void DrawList::PopClip() {
    if (clipStack_.empty()) {
        Log::Warning("DrawList: PopClip without PushClip");
        return;
    }
    clipStack_.pop_back();
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, size_t tile, SDL_BlendMode blend,
                                    const Bounds& box) {
    int clip = currentClip();
    // Limits the search to the newest kLookBack batches: with 20 in use, indices 19 down to 4 are
    // tried.
    size_t stop = used_ > size_t(kLookBack) ? used_ - size_t(kLookBack) : 0;
    for (size_t i = used_; i-- > stop;) {
        Batch& b = batches_[i];
        // The match is tested before the overlap, because a quad appended to a batch is drawn
        // after that batch's own contents anyway. With batches A then B, a quad matching A joins
        // it only if it misses B's box; otherwise it would end up beneath B.
        if (b.texture.get() == texture && b.tile == tile && b.blend == blend && b.clip == clip) return b;
        if (b.box.Intersects(box)) break;  // this one must stay drawn under the new quad
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    // The caller must set the texture before the next search, or this batch would match as a solid
    // colour one.
    b.texture.reset();
    b.tile = tile;
    b.blend = blend;
    b.clip = clip;
    b.box = Bounds::Empty();
    return b;
}

bool DrawList::Culled(const Bounds& box) {
    Bounds screen{{0, 0}, {float(view_.width), float(view_.height)}};
    if (int c = currentClip(); c >= 0) {
        const SDL_Rect& r = clips_[size_t(c)];
        // A clip without area becomes the empty box, which intersects nothing, so everything under
        // it is culled. The clip alone is tested here, not its overlap with the screen.
        screen = r.w > 0 && r.h > 0 ? Bounds{{float(r.x), float(r.y)}, {float(r.x + r.w), float(r.y + r.h)}}
                                    : Bounds::Empty();
    }
    if (box.Intersects(screen)) return false;
    ++stats_.culled;
    return true;
}

void DrawList::AddPiece(const std::shared_ptr<Texture>& texture, size_t tile, const SDL_FRect& uv,
                        const Corners& corners, SDL_Color color, SDL_BlendMode blend) {
    Bounds box = BoxOf(corners);
    if (Culled(box)) return;
    Batch& b = BatchFor(texture.get(), tile, blend, box);
    if (!b.texture && texture) b.texture = texture;
    // The box is the union of the batch's pieces and may span gaps between them, so later overlap
    // tests err towards starting another batch.
    b.box.Encapsulate(box);
    int base = int(b.vertices.size());
    // Same corner order as Corners: top-left, top-right, bottom-right, bottom-left. The indices
    // below split the quad along the diagonal from corner 0 to corner 2.
    const float us[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
    const float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
    for (int i = 0; i < 4; ++i)
        b.vertices.push_back(
            {{Snap(corners[size_t(i)].x), Snap(corners[size_t(i)].y)}, color, {us[i], vs[i]}});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
    ++stats_.quads;
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const SDL_FRect& src, const Corners& corners,
                       Color tint, SDL_BlendMode blend) {
    if (!texture || src.w <= 0 || src.h <= 0) return;
    SDL_Color color = ToSdl(tint);
    // Zero alpha changes nothing under normal blending, but other modes, such as
    // SDL_BLENDMODE_MOD, can still affect the picture.
    if (color.a == 0 && blend == SDL_BLENDMODE_BLEND) return;
    const auto& tiles = texture->tiles();
    auto uvOf = [](const Texture::Tile& t, double x0, double y0, double x1, double y1) {
        // Texture coordinates are fractions of the tile's area, not of the whole picture: with an
        // area starting at 0 and 1024 wide, source x 256 to 512 gives x 0.25 and w 0.25.
        return SDL_FRect{float((x0 - t.area.x) / t.area.w), float((y0 - t.area.y) / t.area.h),
                         float((x1 - x0) / t.area.w), float((y1 - y0) / t.area.h)};
    };
    Vec2 size = BoxOf(corners).size();
    // Size is that of the screen box around the quad, so a rotated quad counts by its full reach.
    // Upright quads are left whole at any size.
    bool cut = maxPiece_ > 0 && (size.x > maxPiece_ || size.y > maxPiece_) && !Upright(corners);
    if (tiles.size() == 1 && !cut) {
        AddPiece(texture, 0, uvOf(tiles[0], src.x, src.y, double(src.x) + src.w, double(src.y) + src.h),
                 corners, color, blend);
        return;
    }
    // One grid over the whole source: tile edges, plus even cuts for the software rasterizer. Cells share
    // their corners exactly (no T-junctions), so no pixel falls between two of them.
    std::vector<double> xs{src.x, double(src.x) + src.w}, ys{src.y, double(src.y) + src.h};
    // Only edges strictly inside the source become cuts; one on or beyond its border would make an
    // empty cell or reach outside the source.
    for (const Texture::Tile& t : tiles) {
        if (t.inner.x > src.x && t.inner.x < xs[1]) xs.push_back(t.inner.x);
        if (t.inner.y > src.y && t.inner.y < ys[1]) ys.push_back(t.inner.y);
    }
    if (cut) {
        // Both axes get the same number of cuts, taken from the longer side: a 600 x 300 box with
        // a limit of 256 gives n = 3, so cells have boxes of about 200 x 100.
        int n = int(std::ceil(std::max(size.x, size.y) / maxPiece_));
        for (int i = 1; i < n; ++i) {
            xs.push_back(src.x + src.w * double(i) / n);
            ys.push_back(src.y + src.h * double(i) / n);
        }
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        // Tiles in one row or column repeat the same edge, and duplicates would produce zero-width
        // cells. Sorting must come first, since unique removes only adjacent equals.
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            double x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            size_t tile = 0;
            // The cell's middle decides its tile, which avoids ties on shared edges. The last tile
            // is taken without a test when no earlier one matches.
            while (tile + 1 < tiles.size() &&
                   !(cx >= tiles[tile].inner.x && cx < tiles[tile].inner.x + tiles[tile].inner.w &&
                     cy >= tiles[tile].inner.y && cy < tiles[tile].inner.y + tiles[tile].inner.h))
                ++tile;
            double u0 = (x0 - src.x) / src.w, u1 = (x1 - src.x) / src.w;
            double v0 = (y0 - src.y) / src.h, v1 = (y1 - src.y) / src.h;
            Corners piece{At(corners, u0, v0), At(corners, u1, v0), At(corners, u1, v1), At(corners, u0, v1)};
            AddPiece(texture, tile, uvOf(tiles[tile], x0, y0, x1, y1), piece, color, blend);
        }
}

void DrawList::AddSolid(const Corners& corners, Color color, SDL_BlendMode blend) {
    SDL_Color c = ToSdl(color);
    if (c.a == 0 && blend == SDL_BLENDMODE_BLEND) return;
    AddPiece(nullptr, 0, {0, 0, 0, 0}, corners, c, blend);
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, const std::vector<Point>& points,
                            Color tint, SDL_BlendMode blend) {
    SDL_Color color = ToSdl(tint);
    if (color.a == 0 && blend == SDL_BLENDMODE_BLEND) return;
    // One or two points left over after the last full triple are ignored.
    for (size_t t = 0; t + 2 < points.size(); t += 3) AddTriangle(texture, &points[t], color, blend);
}

void DrawList::AddTriangle(const std::shared_ptr<Texture>& texture, const Point* p, SDL_Color color,
                           SDL_BlendMode blend) {
    Bounds box = Bounds::Empty();
    for (int k = 0; k < 3; ++k) box.Encapsulate(p[k].screen);
    // Culling before the split keeps the recursion away from parts that cannot show; each smaller
    // triangle is tested again on its own.
    if (Culled(box)) return;
    if (maxPiece_ > 0 && (box.size().x > maxPiece_ || box.size().y > maxPiece_)) {
        // Too large for the software rasterizer: four halves' halves, sharing their new corners.
        auto mid = [](const Point& a, const Point& b) {
            return Point{(a.screen + b.screen) * 0.5f, (a.picture + b.picture) * 0.5f};
        };
        // Joining the edge midpoints gives three corner triangles and a middle one, each with half
        // the box size, so the recursion ends: a 1000-pixel box with a limit of 256 goes to 500,
        // then 250. Picture points are halved along with screen points to keep the mapping.
        Point ab = mid(p[0], p[1]), bc = mid(p[1], p[2]), ca = mid(p[2], p[0]);
        const Point parts[12] = {p[0], ab, ca, ab, p[1], bc, ca, bc, p[2], ab, bc, ca};
        for (int i = 0; i < 12; i += 3) AddTriangle(texture, &parts[i], color, blend);
        return;
    }
    size_t tile = 0;
    const Texture::Tile* t = nullptr;
    if (texture) {
        const auto& tiles = texture->tiles();
        Vec2 c = (p[0].picture + p[1].picture + p[2].picture) / 3.0f;
        while (tile + 1 < tiles.size() &&
               !(c.x >= float(tiles[tile].inner.x) &&
                 c.x < float(tiles[tile].inner.x + tiles[tile].inner.w) &&
                 c.y >= float(tiles[tile].inner.y) && c.y < float(tiles[tile].inner.y + tiles[tile].inner.h)))
            ++tile;
        t = &tiles[tile];
    }
    Batch& b = BatchFor(texture.get(), tile, blend, box);
    if (!b.texture && texture) b.texture = texture;
    b.box.Encapsulate(box);
    int base = int(b.vertices.size());
    for (int k = 0; k < 3; ++k) {
        SDL_FPoint uv{0, 0};
        if (t)
            uv = {(p[k].picture.x - float(t->area.x)) / float(t->area.w),
                  (p[k].picture.y - float(t->area.y)) / float(t->area.h)};
        b.vertices.push_back({{Snap(p[k].screen.x), Snap(p[k].screen.y)}, color, uv});
        b.indices.push_back(base + k);
    }
    ++stats_.quads;
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& m, Color tint, bool flipX, bool flipY) {
    Bounds lb = sprite.localBounds();
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // Flips negate local coordinates and leave the source alone, so the mirror axis is the local
    // origin: a box from x -1 to 3 lands on 1 to -3. Local y points up, hence max.y for the
    // picture's top corners.
    auto corner = [&](float x, float y) { return ToScreen(m, {x * fx, y * fy}); };
    Corners c{corner(lb.min.x, lb.max.y), corner(lb.max.x, lb.max.y), corner(lb.max.x, lb.min.y),
              corner(lb.min.x, lb.min.y)};
    SDL_FRect src{float(sprite.rect.x), float(sprite.rect.y), float(sprite.rect.w), float(sprite.rect.h)};
    AddQuad(sprite.texture, src, c, tint);
}

void DrawList::AddSliced(const Sprite& sprite, const Mat4& m, const Bounds& r, float borderScale,
                         Color tint) {
    const Sprite::Border& b = sprite.border;
    Vec2 size = r.size();
    // Borders in local units, shrunk evenly when they would overlap.
    float l = b.left * borderScale, rt = b.right * borderScale, bt = b.bottom * borderScale,
          tp = b.top * borderScale;
    // Scaling both borders by one factor keeps their proportion: 2 and 1 in a width of 1.5 give k
    // = 0.5, so 1 and 0.5, and no middle column remains.
    if (l + rt > size.x && l + rt > 0) {
        float k = size.x / (l + rt);
        l *= k, rt *= k;
    }
    if (bt + tp > size.y && bt + tp > 0) {
        float k = size.y / (bt + tp);
        bt *= k, tp *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rt, r.max.x};
    const float ys[4] = {r.max.y, r.max.y - tp, r.min.y + bt, r.min.y};  // top to bottom
    const SDL_Rect& px = sprite.rect;
    // Source cuts use the unshrunk borders, so shrinking squeezes the whole border picture instead
    // of cropping it.
    const float sx[4] = {float(px.x), float(px.x) + b.left, float(px.x + px.w) - b.right, float(px.x + px.w)};
    const float sy[4] = {float(px.y), float(px.y) + b.top, float(px.y + px.h) - b.bottom, float(px.y + px.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Skips columns and rows that the borders have squeezed to nothing.
            if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
            SDL_FRect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            Corners c{ToScreen(m, {xs[col], ys[row]}), ToScreen(m, {xs[col + 1], ys[row]}),
                      ToScreen(m, {xs[col + 1], ys[row + 1]}), ToScreen(m, {xs[col], ys[row + 1]})};
            AddQuad(sprite.texture, src, c, tint);
        }
}

void DrawList::Flush(SDL_Renderer* renderer) {
    if (!renderer) return;
    // Only this counter restarts, so a repeated Flush reports its own draw calls and leaves the
    // quad and cull counts alone.
    stats_.batches = 0;
    for (size_t i = 0; i < used_; ++i) {
        Batch& b = batches_[i];
        if (b.indices.empty()) continue;
        SDL_Texture* tex = nullptr;
        if (b.texture) {
            tex = b.texture->GpuTile(renderer, b.tile);
            if (!tex) continue;
            // Set for each batch because batches with different blends can use the same texture.
            // Without a texture, SDL_RenderGeometry takes the renderer's draw blend mode instead,
            // set in the other branch.
            SDL_SetTextureBlendMode(tex, b.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, b.blend);
        }
        SDL_RenderSetClipRect(renderer, b.clip >= 0 ? &clips_[size_t(b.clip)] : nullptr);
        SDL_RenderGeometry(renderer, tex, b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                           int(b.indices.size()));
        ++stats_.batches;
    }
    // Leaves no clip behind for whatever draws next with this renderer.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
