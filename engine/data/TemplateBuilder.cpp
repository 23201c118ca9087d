/*
 * Builds object trees from JSON in two passes, and copies a live tree by describing it as the same
 * kind of JSON and building that. The first pass creates objects and components, reads their
 * fields and queues components that met a reference; Resolve then runs Fields on those again, once
 * the frame's scope knows the root, so a reference may name an object built later. Each template
 * in the making has its own Frame, which keeps its paths and error lines apart from those of the
 * file that includes it.
 */
#include "engine/data/TemplateBuilder.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/data/TreeScope.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Compared with the number of templates in progress, the outermost included: with 32 on the stack,
// the next one is refused.
constexpr size_t kMaxNesting = 32;  // templates inside templates

// One template file being built: its error context and the scope its paths resolve in.
struct Frame {
    Fields::Context context;
    TreeScope scope;
};

// A component whose references wait until the whole tree exists.
struct Pending {
    // The component and fields pointers are used again in Resolve, so the tree and the JSON must
    // both live until then. In Clone that JSON is the local description.
    Component* component;
    const OrderedJson* fields;
    Frame* frame;
    std::string location;
    std::vector<std::string_view> reserved;  // keys of the entry that are not fields
};

// "." for a template's root, the name for a scene's root, "Panel/BtnClose" below.
std::string JoinLocation(const std::optional<std::string>& parent, const std::string& name) {
    if (!parent) return ".";
    // A scene passes an empty parent and a template's root is "."; neither becomes a prefix, so a
    // child of the root is "Panel" and not "./Panel".
    if (parent->empty() || *parent == ".") return name;
    return *parent + "/" + name;
}

bool AllowedKey(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class Builder {
public:
    explicit Builder(Runtime& runtime) : runtime_(runtime) {}
    std::vector<GameObject*>* nodes = nullptr;      // clones: every object in pre-order
    std::vector<Ref<Object>>* externals = nullptr;  // clones: handles to things outside the tree

    // The context points at the scope in the same Frame, so a Frame must not be moved or copied
    // after this.
    Frame& NewFrame(const std::string& file) {
        Frame& f = frames_.emplace_back();
        f.context.file = file;
        f.context.scope = &f.scope;
        f.context.externals = externals;
        return f;
    }

    std::unique_ptr<GameObject> Build(const OrderedJson& j, Frame& frame,
                                      const std::optional<std::string>& parent);
    void Resolve() {
        // Runs in queue order. A template's own components are queued before the overrides of the
        // entry that includes it, so where both set the same reference, the override is applied
        // last.
        for (Pending& p : pending_) {
            Fields f(Fields::Mode::Resolve, p.frame->context, p.fields, nullptr, p.location);
            f.Reserve(p.reserved);
            p.component->Fields(f);
        }
        pending_.clear();
    }
    void PushSource(const std::string& source) { stack_.push_back(source); }

private:
    // Reports and counts a problem but does not stop the build; the caller decides whether to skip
    // the entry or go on with a default.
    void Fail(Frame& frame, const std::string& location, const std::string& message) {
        ++frame.context.errors;
        if (frame.context.file.empty())
            Log::Error(location, ": ", message);
        else
            Log::Error(frame.context.file, ": ", location, ": ", message);
    }
    std::unique_ptr<GameObject> Nested(const OrderedJson& j, Frame& frame,
                                       const std::optional<std::string>& parent);
    void Overrides(const OrderedJson& list, GameObject& root, Frame& frame, const std::string& location,
                   const std::string& templatePath);
    void ObjectKeys(const OrderedJson& j, GameObject& go, Frame& frame, const std::string& location);
    void Components(const OrderedJson& list, GameObject& go, Frame& frame, const std::string& location);
    // Builds each entry of list and appends it under go.
    void Children(const OrderedJson& list, GameObject& go, Frame& frame, const std::string& location);
    void ReadComponent(Component& c, const OrderedJson& entry, bool isTransform, Frame& frame,
                       const std::string& location);

    Runtime& runtime_;
    std::deque<Frame> frames_;  // stable addresses for the pending list
    std::vector<Pending> pending_;
    std::vector<std::string> stack_;  // sources of the templates being built, innermost last
};

// Makes one object with everything below it, still detached, and returns null only if the entry
// cannot give an object at all. Smaller mistakes, such as an unknown key, are reported and the
// object is built without them.
std::unique_ptr<GameObject> Builder::Build(const OrderedJson& j, Frame& frame,
                                           const std::optional<std::string>& parent) {
    if (!j.is_object()) {
        Fail(frame, JoinLocation(parent, "?"), "expected an object, got " + Json::Describe(j));
        return nullptr;
    }
    // Has to come before the key check below, which does not know "template" and would report it.
    if (j.contains("template")) return Nested(j, frame, parent);
    std::string name = "GameObject";
    if (j.contains("name")) {
        if (j["name"].is_string())
            name = j["name"].get<std::string>();
        else
            Fail(frame, JoinLocation(parent, "?"), "expected a text name, got " + Json::Describe(j["name"]));
    }
    std::string location = JoinLocation(parent, name);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!AllowedKey(it.key(), {"name", "active", "layer", "tag", "transform", "components", "children"}))
            Fail(frame, location, "unknown key '" + it.key() + "'");

    // A transform entry that is not an object is dropped after its error, and the object is built
    // as if it had none.
    const OrderedJson* tj = j.contains("transform") ? &j["transform"] : nullptr;
    if (tj && !tj->is_object()) {
        Fail(frame, location, "expected a transform object, got " + Json::Describe(*tj));
        tj = nullptr;
    }
    std::string transformType = "Transform";
    // Stays null for a plain "Transform" and for an unknown type, so a wrong type name costs an
    // error line but not the object.
    std::unique_ptr<Transform> transform;
    if (tj && tj->contains("type")) {
        const OrderedJson& type = (*tj)["type"];
        if (!type.is_string()) {
            Fail(frame, location, "expected a transform type name, got " + Json::Describe(type));
        } else if (type.get<std::string>() != "Transform") {
            transform = ComponentRegistry::CreateTransform(type.get<std::string>());
            if (transform)
                transformType = type.get<std::string>();
            else
                Fail(frame, location, "unknown transform type '" + type.get<std::string>() + "'");
        }
    }
    auto go = GameObject::CreateDetached(name, std::move(transform));
    // Added before the children are built, which gives pre-order: the root is 0, its first child
    // 1, that child's child 2, the root's second child 3. AssignIds counts the same way, and
    // references in a copy depend on the two agreeing.
    if (nodes) nodes->push_back(go.get());
    ObjectKeys(j, *go, frame, location);
    if (tj) ReadComponent(go->transform(), *tj, true, frame, location + "#" + transformType);
    if (j.contains("components")) Components(j["components"], *go, frame, location);
    if (j.contains("children")) Children(j["children"], *go, frame, location);
    return go;
}

// Builds the included template in a Frame of its own, then applies the rest of the entry in the
// including file's frame. Paths inside the template therefore start at the template's root, while
// paths written beside "template" belong to the outer file.
std::unique_ptr<GameObject> Builder::Nested(const OrderedJson& j, Frame& frame,
                                            const std::optional<std::string>& parent) {
    // For the name below, "PopupUi/Coin" gives "Coin". Without a slash rfind returns npos, and
    // npos + 1 wraps to 0, so the whole path is used.
    const OrderedJson& path = j["template"];
    // Named in messages before the template is read: the entry's name, else the template's file name.
    std::string shown =
        path.is_string() ? path.get<std::string>().substr(path.get<std::string>().rfind('/') + 1) : "?";
    if (j.contains("name") && j["name"].is_string()) shown = j["name"].get<std::string>();
    if (!path.is_string()) {
        Fail(frame, JoinLocation(parent, shown), "expected a template path, got " + Json::Describe(path));
        return nullptr;
    }
    Ref<Template> tpl = Resources::Load<Template>(path.get<std::string>());
    if (!tpl) {
        Fail(frame, JoinLocation(parent, shown), "missing template '" + path.get<std::string>() + "'");
        return nullptr;
    }
    if (tpl->IsScene()) {
        Fail(frame, JoinLocation(parent, shown),
             "'" + path.get<std::string>() + "' is a scene, not a template");
        return nullptr;
    }
    // Catches a loop through other files too: when A includes B and B includes A, the stack holds
    // A and B as A comes up again. The depth limit ends in the same message.
    if (std::find(stack_.begin(), stack_.end(), tpl->source()) != stack_.end() ||
        stack_.size() >= kMaxNesting) {
        Fail(frame, JoinLocation(parent, shown),
             "template '" + path.get<std::string>() + "' includes itself");
        return nullptr;
    }
    Frame& inner = NewFrame(tpl->source());
    stack_.push_back(tpl->source());
    // With no parent given, locations inside the template start at its own root, which matches the
    // file name its error lines carry.
    auto root = Build(tpl->json(), inner, std::nullopt);
    // Popped before the entry's own children are built, so the same template may be used again
    // beside or below this one without counting as a loop.
    stack_.pop_back();
    if (!root) return nullptr;
    // The scope must know the root before Resolve runs. The object stays at its address when the
    // unique_ptr is moved into a parent, so the pointer remains good.
    inner.scope.SetRoot(root.get());

    // Renamed before location is made, so that later errors show the name given in the entry.
    if (j.contains("name") && j["name"].is_string()) root->name = j["name"].get<std::string>();
    std::string location = JoinLocation(parent, root->name);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!AllowedKey(it.key(), {"template", "name", "active", "layer", "tag", "transform", "components",
                                   "children"}))
            Fail(frame, location, "unknown key '" + it.key() + "' beside \"template\"");
    if (j.contains("name") && !j["name"].is_string())
        Fail(frame, location, "expected a text name, got " + Json::Describe(j["name"]));
    // Touches only the keys the entry has; the template's active state, layer and tag stay where
    // it is silent.
    ObjectKeys(j, *root, frame, location);
    if (j.contains("transform")) {
        // The transform already exists, so its type can no longer be chosen. An entry that gives
        // one is reported, and none of its fields are applied.
        const OrderedJson& tj = j["transform"];
        if (!tj.is_object())
            Fail(frame, location, "expected a transform object, got " + Json::Describe(tj));
        else if (tj.contains("type"))
            Fail(frame, location,
                 "the transform type comes from the template '" + path.get<std::string>() + "'");
        else
            ReadComponent(root->transform(), tj, true, frame, location + "#Transform");
    }
    // Beside "template", "components" changes components the root already has and adds none.
    // "children", in contrast, are appended after the template's own.
    if (j.contains("components")) Overrides(j["components"], *root, frame, location, path.get<std::string>());
    if (j.contains("children")) Children(j["children"], *root, frame, location);
    return root;
}

void Builder::Overrides(const OrderedJson& list, GameObject& root, Frame& frame, const std::string& location,
                        const std::string& templatePath) {
    if (!list.is_array()) {
        Fail(frame, location, "expected a list of component overrides, got " + Json::Describe(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const OrderedJson& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Fail(frame, location + " components[" + std::to_string(i) + "]",
                 "expected {\"type\": \"<component type>\", ...}, got " + Json::Describe(entry));
            continue;
        }
        const std::string& type = entry["type"].get_ref<const std::string&>();
        Component* target = nullptr;
        // Takes the first component whose registered name matches. Two overrides of the same type
        // therefore both go to that first component, and a second component of the type cannot be
        // reached. Transforms are passed over, as they have their own key.
        for (auto& c : root.components())
            if (!dynamic_cast<Transform*>(c.get()) && ComponentRegistry::NameOf(*c) == type) {
                target = c.get();
                break;
            }
        if (!target) {
            Fail(
                frame, location,
                "no component '" + type + "' on the root of the template '" + templatePath + "' to override");
            continue;
        }
        if (entry.contains("enabled")) {
            if (entry["enabled"].is_boolean())
                target->SetEnabled(entry["enabled"].get<bool>());
            else
                Fail(frame, location + "#" + type,
                     "expected \"enabled\": true or false, got " + Json::Describe(entry["enabled"]));
        }
        // Read with the including file's frame, so references in an override resolve against that
        // file's tree and not the template's.
        ReadComponent(*target, entry, false, frame, location + "#" + type);
    }
}

void Builder::Children(const OrderedJson& list, GameObject& go, Frame& frame, const std::string& location) {
    if (!list.is_array()) {
        Fail(frame, location, "expected a list of children, got " + Json::Describe(list));
        return;
    }
    // Each child is complete, with its own subtree, before it is attached. One that fails is left
    // out and the rest follow in order.
    for (const OrderedJson& cj : list)
        if (auto child = Build(cj, frame, location)) runtime_.Attach(std::move(child), &go.transform());
}

// Shared by plain objects and included templates: a missing key leaves the current value alone,
// and so does one of the wrong type, after an error.
void Builder::ObjectKeys(const OrderedJson& j, GameObject& go, Frame& frame, const std::string& location) {
    if (j.contains("active")) {
        if (j["active"].is_boolean())
            go.SetActive(j["active"].get<bool>());
        else
            Fail(frame, location, "expected \"active\": true or false, got " + Json::Describe(j["active"]));
    }
    if (j.contains("layer")) {
        const OrderedJson& layer = j["layer"];
        if (layer.is_string()) {
            int index = Layers::Register(layer.get<std::string>());
            // A negative index means the name got no layer; the object then keeps the one it has.
            if (index >= 0) go.layer = index;
        } else if (layer.is_number_integer() && layer.get<long long>() >= 0 &&
                   layer.get<long long>() < Layers::kCount) {
            // Copies come through here, as WriteObject writes the layer as a number. The range is
            // checked as long long first, so a huge value cannot wrap into a valid layer when
            // narrowed to int.
            go.layer = layer.get<int>();
        } else {
            Fail(frame, location, "expected a layer name, got " + Json::Describe(layer));
        }
    }
    if (j.contains("tag")) {
        if (j["tag"].is_string())
            go.tag = j["tag"].get<std::string>();
        else
            Fail(frame, location, "expected a text tag, got " + Json::Describe(j["tag"]));
    }
}

// Creates, adds and reads the components one at a time in list order. An entry that fails a check
// is reported and skipped, and the others are still made.
void Builder::Components(const OrderedJson& list, GameObject& go, Frame& frame, const std::string& location) {
    if (!list.is_array()) {
        Fail(frame, location, "expected a list of components, got " + Json::Describe(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const OrderedJson& entry = list[i];
        std::string at = location + " components[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Fail(frame, at, "expected {\"type\": \"<component type>\", ...}, got " + Json::Describe(entry));
            continue;
        }
        const std::string& type = entry["type"].get_ref<const std::string&>();
        const ComponentRegistry::Type* info = ComponentRegistry::Find(type);
        if (!info) {
            Fail(frame, location, "unknown component type '" + type + "'");
            continue;
        }
        // Transforms are refused here because an object gets its transform when it is created,
        // from the "transform" key.
        if (info->kind == ComponentRegistry::Kind::Transform) {
            Fail(frame, location, "'" + type + "' is a transform; give it as \"transform\"");
            continue;
        }
        if (info->kind != ComponentRegistry::Kind::Component) {
            Fail(frame, location, "'" + type + "' is a data asset, not a component");
            continue;
        }
        std::unique_ptr<Component> c = ComponentRegistry::CreateComponent(type);
        if (!c) {
            Fail(frame, location, "component type '" + type + "' cannot be made (abstract)");
            continue;
        }
        if (entry.contains("enabled")) {
            // Set before AddComponent, so the component joins the object already in the state the
            // data asks for.
            if (entry["enabled"].is_boolean())
                c->SetEnabled(entry["enabled"].get<bool>());
            else
                Fail(frame, location + "#" + type,
                     "expected \"enabled\": true or false, got " + Json::Describe(entry["enabled"]));
        }
        // Ownership passes to the object, so from here on only raw may be used. It is null if the
        // component was not added, and then there is nothing to read into.
        Component* raw = go.AddComponent(std::move(c));
        if (raw) ReadComponent(*raw, entry, false, frame, location + "#" + type);
    }
}

// Accepts two shapes: fields beside the type, as in {"type": "Blinker", "interval": 0.25}, or
// gathered under "fields". WriteObject uses the second, where a component's own field called
// "type" or "enabled" cannot clash with the entry's keys.
void Builder::ReadComponent(Component& c, const OrderedJson& entry, bool isTransform, Frame& frame,
                            const std::string& location) {
    const OrderedJson* values = &entry;
    bool nested = entry.contains("fields");
    if (nested) {
        values = &entry["fields"];
        // With "fields" present, other values beside it would go unread, so they are reported. A
        // transform has no "enabled" here either.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!AllowedKey(it.key(), {"type", "enabled", "fields"}) ||
                (isTransform && it.key() == "enabled"))
                Fail(frame, location, "unknown key '" + it.key() + "' beside \"fields\"");
        if (!values->is_object()) {
            Fail(frame, location, "expected an object of fields, got " + Json::Describe(*values));
            return;
        }
    }
    Fields f(Fields::Mode::Read, frame.context, values, nullptr, location);
    // The views point at string literals, which live as long as the program, so the list can be
    // kept in Pending.
    std::vector<std::string_view> reserved;
    if (!nested)
        reserved = isTransform ? std::vector<std::string_view>{"type"}
                               : std::vector<std::string_view>{"type", "enabled"};
    f.Reserve(reserved);
    // The context is shared by the components of a frame. Clearing the flag just before the call
    // makes it speak for this component alone.
    frame.context.needsResolve = false;
    c.Fields(f);
    if (nested)
        f.ReportUnknown();
    else if (isTransform)
        f.ReportUnknown({"type"});
    else
        f.ReportUnknown({"type", "enabled"});
    // Resolve gets the same values, location and reserved keys, so the second run of Fields sees
    // the entry as the first did.
    if (frame.context.needsResolve) pending_.push_back({&c, values, &frame, location, reserved});
    frame.context.needsResolve = false;
}

// Trees are linked through the runtime, which leaves a tree under a detached parent asleep.
Runtime* RuntimeFor(const std::string& what) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) Log::Error(what, ": building objects needs a runtime");
    return runtime;
}

// Writing a live tree ---------------------------------------------------------------------------------

bool Clonable(const Component& c) {
    // Used by both AssignIds and WriteObject, so a component gets a number exactly when it is
    // written. Transforms are left out because they are handled separately.
    return c.IsAlive() && !dynamic_cast<const Transform*>(&c) && !ComponentRegistry::NameOf(c).empty();
}

// Numbers the live tree as its copy will be numbered. The transform is component 0 and the
// clonable ones count from 1: with A, an unregistered X and B, A gets 1 and B gets 2, since X will
// not be in the copy.
void AssignIds(const GameObject& go, std::unordered_map<const engine::Object*, OrderedJson>& ids,
               size_t& next) {
    // next is shared by the whole recursion, so a child's subtree is numbered before its next
    // sibling.
    size_t node = next++;
    ids[&go] = OrderedJson{{"node", node}};
    ids[&go.transform()] = OrderedJson{{"node", node}, {"component", 0}};
    size_t k = 1;
    for (auto& c : go.components())
        if (Clonable(*c)) ids[c.get()] = OrderedJson{{"node", node}, {"component", k++}};
    for (auto& child : go.children())
        if (child->IsAlive()) AssignIds(*child, ids, next);
}

OrderedJson WriteComponent(Component& c, Fields::Context& context, const std::string& location) {
    // The component's own Fields method does the writing: in Write mode it fills this object
    // instead of reading from one.
    OrderedJson fields = OrderedJson::object();
    Fields f(Fields::Mode::Write, context, nullptr, &fields, location);
    c.Fields(f);
    return fields;
}

OrderedJson WriteObject(const GameObject& go, Fields::Context& context,
                        const std::optional<std::string>& parent) {
    std::string location = JoinLocation(parent, go.name);
    OrderedJson out = OrderedJson::object();
    out["name"] = go.name;
    out["active"] = go.activeSelf();
    out["layer"] = go.layer;
    out["tag"] = go.tag;
    Transform& t = go.transform();
    std::string transformType = ComponentRegistry::NameOf(t);
    // Build finds transform types by registered name, so a class without one cannot be made again
    // from the description.
    if (transformType.empty()) {
        Log::Warning(context.file, ": ", location, ": transform class ", TypeLabel(typeid(t)),
                     " is not registered; the copy gets a plain Transform");
        transformType = "Transform";
    }
    out["transform"] = OrderedJson{{"type", transformType},
                                   {"fields", WriteComponent(t, context, location + "#" + transformType)}};
    OrderedJson components = OrderedJson::array();
    for (auto& c : go.components()) {
        // Dead components and transforms are passed over without a word; the warning below is thus
        // left for live components with an unregistered class.
        if (!c->IsAlive() || dynamic_cast<Transform*>(c.get())) continue;
        if (!Clonable(*c)) {
            Log::Warning(context.file, ": ", location, ": component class ", TypeLabel(typeid(*c)),
                         " is not registered and is not copied");
            continue;
        }
        std::string type = ComponentRegistry::NameOf(*c);
        components.push_back(OrderedJson{{"type", type},
                                         {"enabled", c->enabled()},
                                         {"fields", WriteComponent(*c, context, location + "#" + type)}});
    }
    out["components"] = std::move(components);
    // Keeps the order and the IsAlive test of AssignIds. A child counted in only one of the two
    // would shift the node numbers after it, and references would land on the wrong objects.
    OrderedJson children = OrderedJson::array();
    for (auto& child : go.children())
        if (child->IsAlive()) children.push_back(WriteObject(*child, context, location));
    out["children"] = std::move(children);
    return out;
}

}  // namespace

std::unique_ptr<GameObject> TemplateBuilder::Build(const Template& tpl) {
    Runtime* runtime = RuntimeFor(tpl.source());
    if (!runtime) return nullptr;
    Builder b(*runtime);
    Frame& frame = b.NewFrame(tpl.source());
    if (tpl.IsScene()) {
        Log::Error(tpl.source(), ": a scene cannot be instantiated as one object");
        return nullptr;
    }
    // Puts the outermost template on the stack as well, so a nested entry that names it again is
    // caught.
    b.PushSource(tpl.source());
    auto root = b.Build(tpl.json(), frame, std::nullopt);
    if (!root) return nullptr;
    // Must come before Resolve, which looks up the queued references through this scope.
    frame.scope.SetRoot(root.get());
    b.Resolve();
    return root;
}

bool TemplateBuilder::BuildScene(const Template& scene, std::vector<std::unique_ptr<GameObject>>& roots) {
    const OrderedJson& j = scene.json();
    // IsScene goes first because it makes sure that "objects" exists before the const JSON is
    // indexed with it.
    if (!scene.IsScene() || !j["objects"].is_array()) {
        Log::Error(scene.source(), ": a scene is {\"objects\": [root objects...]}");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "objects" && it.key() != "name")
            Log::Error(scene.source(), ": unknown key '", it.key(), "'");
    Runtime* runtime = RuntimeFor(scene.source());
    if (!runtime) return false;
    Builder b(*runtime);
    Frame& frame = b.NewFrame(scene.source());
    b.PushSource(scene.source());
    // The empty parent marks a scene root, so its location is its name. A root that cannot be
    // built is reported and left out, and the function still returns true.
    for (const OrderedJson& rj : j["objects"])
        if (auto root = b.Build(rj, frame, std::string())) roots.push_back(std::move(root));
    frame.scope.SetSceneRoots(&roots);
    // Runs once after all the roots are built, so a reference in the first root can name something
    // in the last.
    b.Resolve();
    return true;
}

OrderedJson TemplateBuilder::Describe(const GameObject& original, std::vector<Ref<Object>>& externals) {
    std::unordered_map<const Object*, OrderedJson> ids;
    size_t next = 0;
    // Numbers the whole tree before anything is written, so a reference to an object further on is
    // already known to be inside the tree.
    AssignIds(original, ids, next);
    Fields::Context context;
    context.file = "copy of '" + original.name + "'";
    context.ids = &ids;
    context.externals = &externals;
    return WriteObject(original, context, std::nullopt);
}

std::unique_ptr<GameObject> TemplateBuilder::Clone(const GameObject& original) {
    std::vector<Ref<Object>> externals;
    // Fills externals, which the builder reads from later. The same vector has to serve both steps
    // and stay alive until Resolve is done.
    OrderedJson description = Describe(original, externals);
    Runtime* runtime = RuntimeFor("copy of '" + original.name + "'");
    if (!runtime) return nullptr;
    std::vector<GameObject*> nodes;
    Builder b(*runtime);
    b.nodes = &nodes;
    b.externals = &externals;
    Frame& frame = b.NewFrame("copy of '" + original.name + "'");
    auto root = b.Build(description, frame, std::nullopt);
    if (!root) return nullptr;
    frame.scope.SetRoot(root.get());
    // Build has filled nodes by now, so {"node": 2} stands for the third object in both the
    // original and the copy. The vector is moved away here, so no further object may be built with
    // this builder.
    frame.scope.SetNodes(std::move(nodes));
    b.Resolve();
    return root;
}

}  // namespace engine
