#pragma once
// Draws the ParticleSystem on its object inside a canvas, in the canvas's order, tinted by this graphic's
// colour and the fading groups above it. It catches no touches.
#include "engine/ui/Graphic.h"

namespace engine {

class UiParticleRenderer : public Graphic {
public:
    UiParticleRenderer() { raycastTarget = false; }
    void Submit(DrawList& list, const Mat4& localToWorld, float alpha) override;
};

}  // namespace engine
