// Transform's fields for templates, saves and clones (declared in engine/runtime/Transform.h).
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Transform.h"

namespace engine {

void Transform::Fields(engine::Fields& f) {
    // Through locals: the setters keep the version count that world caches watch.
    Vec3 position = localPosition_, euler = localEuler_, scale = localScale_;
    f("localPosition", position);
    f("localEulerAngles", euler);
    f("localScale", scale);
    if (f.reading()) {
        SetLocalPosition(position);
        SetLocalEulerAngles(euler);
        SetLocalScale(scale);
    }
}

ENGINE_COMPONENT(Transform)

}  // namespace engine
