/*
 * Turns a reference into a live object or component of the tree being built. Find splits a string
 * at '#': FindObject walks the path before it, and the type name after it picks a component. A
 * JSON object goes to FindById, which looks up positions in nodes_. A failed lookup returns null
 * and leaves its reason in why.
 */
#include "engine/data/TreeScope.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {

Object* TreeScope::Find(const OrderedJson& ref, std::string& why) const {
    if (ref.is_object()) return FindById(ref, why);
    if (!ref.is_string()) {
        why = "expected a path";
        return nullptr;
    }
    const std::string& text = ref.get_ref<const std::string&>();
    size_t hash = text.find('#');
    std::string path = text.substr(0, hash);
    GameObject* go = FindObject(path, why);
    // Without '#', substr(0, npos) has taken the whole text as the path, and the object itself is
    // the answer.
    if (!go || hash == std::string::npos) return go;
    std::string type = text.substr(hash + 1);
    const ComponentRegistry::Type* info = ComponentRegistry::Find(type);
    if (!info || info->kind == ComponentRegistry::Kind::DataAsset) {
        why = "unknown component type '" + type + "'";
        return nullptr;
    }
    // The first living match in component order wins, so later components of the same type can't
    // be reached by path.
    for (auto& c : go->components())
        if (c->IsAlive() && info->isA(*c)) return c.get();
    why = "'" + (path.empty() ? std::string(".") : path) + "' has no " + type;
    return nullptr;
}

GameObject* TreeScope::FindObject(const std::string& pathIn, std::string& why) const {
    std::string path = pathIn;
    if (path.rfind("./", 0) == 0) path = path.substr(2);
    if (path.empty() || path == ".") {
        if (root_) return root_;
        why = "a scene has no single root; name one";
        return nullptr;
    }
    GameObject* start = root_;
    std::string rest = path;
    if (!root_) {
        if (!sceneRoots_) {
            why = "nothing to resolve in";
            return nullptr;
        }
        // In a scene, "Panel/BtnClose" gives first "Panel" and rest "BtnClose"; of roots with
        // equal names the first is taken.
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        start = nullptr;
        for (auto& r : *sceneRoots_)
            if (r && r->name == first) {
                start = r.get();
                break;
            }
        if (!start) {
            why = "no root object '" + first + "'";
            return nullptr;
        }
        if (slash == std::string::npos) return start;
        rest = path.substr(slash + 1);
    }
    Transform* t = start->transform().Find(rest);
    if (!t) {
        why = "no object '" + path + "'";
        return nullptr;
    }
    return &t->gameObject();
}

namespace {
// Accepts a null j, so a missing "node" fails here; with size 3, only the integers 0 to 2 pass.
bool IsIndex(const OrderedJson* j, size_t size) {
    return j && j->is_number_integer() && j->get<long long>() >= 0 && j->get<unsigned long long>() < size;
}
}  // namespace

Object* TreeScope::FindById(const OrderedJson& id, std::string& why) const {
    const OrderedJson* node = id.contains("node") ? &id["node"] : nullptr;
    if (!IsIndex(node, nodes_.size())) {
        why = "bad object id";
        return nullptr;
    }
    GameObject* go = nodes_[node->get<size_t>()];
    if (!id.contains("component")) return go;
    const OrderedJson& k = id["component"];
    // Checked against this object's own list, dead components included, since ids count positions.
    if (!IsIndex(&k, go->components().size())) {
        why = "bad component id";
        return nullptr;
    }
    return go->components()[k.get<size_t>()].get();
}

}  // namespace engine
