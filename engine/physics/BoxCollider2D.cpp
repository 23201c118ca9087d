#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    Vec2 h = size * 0.5f;
    out = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
}

}  // namespace engine
