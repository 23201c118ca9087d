#pragma once
// The view of one list cell, on the root of the cell template. A recycling list reuses it for whatever
// data index scrolls into sight.
#include "engine/runtime/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RecyclingCell : public Component {
public:
    // The data index it shows, or -1 while it waits in the pool.
    int dataIndex() const { return dataIndex_; }
    // Its place in the list; in a looping list it counts on through the repeats.
    int cellIndex() const { return cellIndex_; }
    RectTransform* rectTransform() const { return RectTransform::Of(&transform()); }

private:
    friend class RecyclingList;
    int dataIndex_ = -1;
    int cellIndex_ = 0;
};

}  // namespace engine
