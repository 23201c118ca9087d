#pragma once
// A cell of an icon carousel: shows the picture of the data it is given.
#include "core/Data.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingCell.h"

namespace game {

class CellView : public engine::RecyclingCell {
public:
    Data data;
    engine::Ref<engine::Image> icon;

    void SetData(int index, const Data& value);
    int index() const { return index_; }

    void Fields(engine::Fields& f) override;

private:
    int index_ = -1;
};

}  // namespace game
