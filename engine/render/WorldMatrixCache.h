#pragma once
// A transform's local-to-world matrix, worked out again only when the transform or one of its ancestors
// changed (or the chain of parents did): sprites and colliders ask for it every frame or query.
#include <cstdint>

#include "engine/runtime/Math.h"

namespace engine {

class Transform;

class WorldMatrixCache {
public:
    const Mat4& Get(const Transform& transform);

private:
    uint64_t key_ = 0;
    bool valid_ = false;
    Mat4 matrix_;
};

}  // namespace engine
