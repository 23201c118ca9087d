#pragma once
// Sorts its object's subtree as one unit among the other drawables, by its own layer and order; the
// drawables inside sort among themselves by the usual rule.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Component.h"

namespace engine {

class GameObject;

class SortingGroup : public Component {
public:
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;

    void Fields(engine::Fields& f) override;
    SortingKey sortingKey() const;
    // The enabled group on an active object, if any: a lookup, so the draw order need not scan every
    // object's components.
    static SortingGroup* On(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable SortingLayers::Lookup lookup_;
};

}  // namespace engine
