#pragma once
// Base of everything a canvas draws: a colour, whether it catches touches, and its rect.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class DrawList;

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

    // Whether a world point hits this element placed by localToWorld; the default is its rect.
    virtual bool Raycast(Vec3 world, const Mat4& localToWorld) const;
    bool Raycast(Vec3 world) const { return Raycast(world, transform().localToWorldMatrix()); }
    // Adds its quads to the frame's list, alpha being the fading groups' above it.
    virtual void Submit(DrawList& list, const Mat4& localToWorld, float alpha);
    // Colour, press tint and alpha together, as drawn.
    Color DrawColor(float alpha) const {
        return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
    }

private:
    Color tint_ = Color::White();
};

}  // namespace engine
