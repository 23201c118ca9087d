#pragma once
// Clips the elements below it to its rect (an axis-aligned screen rectangle). A CutoutImage below it
// draws the other way round: only outside the rect.
#include "engine/runtime/Component.h"
#include "engine/ui/Canvas.h"

namespace engine {

class RectMask : public Component {
public:
    RectTransform* rectTransform() const;
    // The rect's screen bounds.
    Bounds ScreenBounds(const View& view) const {
        return ScreenBounds(view, transform().localToWorldMatrix());
    }
    Bounds ScreenBounds(const View& view, const Mat4& localToWorld) const;
};

}  // namespace engine
