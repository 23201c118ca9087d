#pragma once
// Makes object trees from templates and copies of live trees. Every object and component is created and
// its fields set, then references inside the tree are resolved; nothing is attached or awake yet (see
// Instantiate.h and Runtime::Attach). Bad content gives error lines naming file and place, and the build
// goes on without the bad part.
//
// A nested entry {"template": "LevelObjects/Item", ...} builds that template and may set, beside it:
// "name", "active", "layer", "tag", "transform" (fields only; the type is the template's), "components"
// and "children".
//   "components": [{"type": "SpriteRenderer", "sprite": "ImgItem/ImgItemMap/Cup", "sortingOrder": 12}]
//     sets fields (and "enabled") of the first component of that type on the template's root, after the
//     template's own values. The values are written in the outer file, so they are read as its entries
//     are: errors name the outer file, and references into the tree resolve in the outer tree's scope
//     (paths from the outer root, as for "children" beside them), never in the nested template's.
//     A type the root lacks is one error line; the object builds without that override.
//   "children": [...] are built like the outer file's other entries and appended after the template's own.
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
