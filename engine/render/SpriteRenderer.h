#pragma once
// Draws a sprite at its object's transform: tint, flips, sorting layer and order in layer.
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldMatrixCache.h"
#include "engine/runtime/Component.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();  // tint and alpha
    bool flipX = false;            // mirrors about the pivot
    bool flipY = false;
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;

    int sortingLayerIndex() const { return lookup_.Get(sortingLayerName); }
    // The drawn quad's world box, also for inactive objects; empty without a sprite.
    Bounds bounds() const;

    void Fields(engine::Fields& f) override;

    SortingKey sortingKey() const override { return {sortingLayerIndex(), sortingOrder}; }
    void Submit(DrawList& list) override;

private:
    mutable SortingLayers::Lookup lookup_;
    mutable WorldMatrixCache matrix_;
};

}  // namespace engine
