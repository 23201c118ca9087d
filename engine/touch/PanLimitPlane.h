#pragma once
// A rectangle in the x-y plane that bounds where a dragged camera may go.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

class PanLimitPlane : public Component {
public:
    void Fields(engine::Fields& f) override;
    bool ClampX = true;
    float MinX = -10, MaxX = 10;  // world units
    bool ClampY = true;
    float MinY = -10, MaxY = 10;  // world units

    Vec3 Clamp(Vec3 p) const;
};

}  // namespace engine
