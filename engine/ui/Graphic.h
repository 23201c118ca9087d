#pragma once
// Base of everything a canvas draws: a colour, whether it catches touches, and its rect.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // false lets touches through to what lies behind

    void Fields(engine::Fields& f) override;
    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object, or null.
    Canvas* canvas() const;
    // Press feedback of a button: multiplied with the colour when drawn.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Whether a world point hits this element; the default is its rect.
    virtual bool Raycast(Vec3 world) const;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
