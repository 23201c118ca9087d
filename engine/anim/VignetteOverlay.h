#pragma once
// Draws the vignette: one full-screen quad of a radial picture made in code, tinted by the colour and
// the intensity. The Vignette service puts it on a persistent object of its own.
#include <limits>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Component.h"

namespace engine {

class VignetteOverlay : public Component, public Drawable {
public:
    static constexpr int kPictureSize = 128;  // pixels per side; the quad stretches it over the screen

    SortingKey sortingKey() const override;
    void Submit(DrawList& list) override;

private:
    std::shared_ptr<Texture> picture_;
    float pictureSmoothness_ = -1;  // what picture_ was drawn for
};

}  // namespace engine
