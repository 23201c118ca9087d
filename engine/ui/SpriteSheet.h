#pragma once
// A picture cut into cells, for the inline icons of rich text ("<sprite index=N>" shows cell N).
//
//   {"type": "SpriteSheet", "picture": "Ui/Icons", "cells": [[0, 0, 64, 64], [64, 0, 64, 64]]}
//   {"type": "SpriteSheet", "picture": "Ui/Icons", "columns": 4, "rows": 2}     // an even grid, row by row
//
// Cells are [x, y, w, h] in the picture's pixels, y down.
#include <SDL2/SDL_rect.h>

#include <memory>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteSheet : public DataAsset {
public:
    Ref<Sprite> picture;
    std::vector<SDL_Rect> cells;

    void Fields(engine::Fields& f) override;
    std::shared_ptr<Texture> texture() const { return picture ? picture->texture : nullptr; }
    bool Has(int index) const {
        return index >= 0 && index < int(cells.size()) && cells[size_t(index)].w > 0;
    }
    // Width over height of a cell; 1 for an index it does not have.
    float Aspect(int index) const;
    // Cuts the picture into an even grid, row by row.
    void MakeGrid(int columns, int rows);

protected:
    void OnLoaded() override;

private:
    std::vector<std::vector<int>> cellList_;  // as read
    int columns_ = 0, rows_ = 0;
};

}  // namespace engine
