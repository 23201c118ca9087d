#include "engine/render/WorldMatrixCache.h"

#include "engine/runtime/Transform.h"

namespace engine {

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

const Mat4& WorldMatrixCache::Get(const Transform& transform) {
    // Each transform's address and change count, up to the root: any edit or re-parenting alters it.
    uint64_t key = 0xcbf29ce484222325ull;
    for (const Transform* t = &transform; t; t = t->parent())
        key = Mix(Mix(key, uint64_t(reinterpret_cast<uintptr_t>(t))), t->version());
    if (!valid_ || key != key_) {
        matrix_ = transform.localToWorldMatrix();
        key_ = key;
        valid_ = true;
    }
    return matrix_;
}

}  // namespace engine
