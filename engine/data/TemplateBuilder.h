#pragma once
// Makes object trees from templates and copies of live trees. Every object and component is created and
// its fields set, then references inside the tree are resolved; nothing is attached or awake yet (see
// Instantiate.h and Runtime::Attach). Bad content gives error lines naming file and place, and the build
// goes on without the bad part.
#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"

namespace engine {

class TemplateBuilder {
public:
    // The tree of a one-object template; null when the template is a scene or has no usable root.
    static std::unique_ptr<GameObject> Build(const Template& tpl);
    // The roots of a scene template {"objects": [...]}; false when it is not one.
    static bool BuildScene(const Template& scene, std::vector<std::unique_ptr<GameObject>>& roots);
    // A live tree as a template: references inside it as ids, others as handles appended to externals.
    static OrderedJson Describe(const GameObject& original, std::vector<Ref<Object>>& externals);
    // A detached copy of a live tree (same names); references inside it point into the copy.
    static std::unique_ptr<GameObject> Clone(const GameObject& original);
};

}  // namespace engine
