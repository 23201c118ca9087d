/*
 * Fills the list of cell rects when the asset loads, from explicit pixel rects or, without any,
 * from an even grid. Icon numbers are positions in that list, so an invalid cell stays in place as
 * an empty rect, which Has rejects.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"

namespace engine {

void SpriteSheet::Fields(engine::Fields& f) {
    f("picture", picture);
    f("cells", cellList_);
    f("columns", columns_);
    f("rows", rows_);
}

void SpriteSheet::OnLoaded() {
    if (!picture) {
        Log::Error("Sprite sheet '", path(), "' has no picture");
        return;
    }
    // Counts left out of the data are 0 and become 1, so a sheet with only a picture is one cell
    // covering it.
    if (cellList_.empty()) return MakeGrid(std::max(1, columns_), std::max(1, rows_));
    // Without a texture the size is 0 x 0, and each listed cell then fails the bounds check.
    int w = picture->texture ? picture->texture->width() : 0,
        h = picture->texture ? picture->texture->height() : 0;
    cells.clear();
    for (size_t i = 0; i < cellList_.size(); ++i) {
        const auto& c = cellList_[i];
        SDL_Rect r = c.size() == 4 ? SDL_Rect{c[0], c[1], c[2], c[3]} : SDL_Rect{};
        if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > w || r.y + r.h > h) {
            Log::Error("Sprite sheet '", path(), "': cell ", i, " is not [x, y, w, h] inside the ", w, " x ",
                       h, " picture");
            r = {};
        }
        cells.push_back(r);
    }
}

void SpriteSheet::MakeGrid(int columns, int rows) {
    cells.clear();
    if (!picture || !picture->texture || columns <= 0 || rows <= 0) return;
    int w = picture->texture->width(), h = picture->texture->height();
    // Multiplying before dividing spreads the rounding: 100 pixels in 3 columns start at 0, 33 and
    // 66, each 33 wide.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            cells.push_back({x * w / columns, y * h / rows, w / columns, h / rows});
}

float SpriteSheet::Aspect(int index) const {
    if (!Has(index)) return 1;
    return float(cells[size_t(index)].w) / float(cells[size_t(index)].h);
}

ENGINE_ASSET(SpriteSheet)

}  // namespace engine
