/*
 * Builds a layout template into objects and pairs each object with the JSON entry it came from, so
 * that copies can be taken from the JSON instead of from the built object. Load fills the tree and
 * calls Index, which walks objects and entries together and follows nested templates into their
 * own JSON. The pairs are kept by instance id and point into sources_, whose references keep those
 * templates alive. CopyOf reads the pairs and falls back to describing the object when there is
 * none.
 */
#include "tools/levelwriter/LayoutTree.h"

#include "engine/data/Resources.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/runtime/Log.h"

namespace game {

bool LayoutTree::Load(const std::string& path) {
    path_ = path;
    // Everything is cleared before loading, so a failed load leaves an empty tree and not the
    // previous layout. The path stays set even then.
    root_.reset();
    sources_.clear();
    entries_.clear();
    engine::Ref<engine::Template> layout = engine::Resources::Load<engine::Template>(path);
    if (!layout) {
        engine::Log::Error("Layout: no template at '", path, "'");
        return false;
    }
    if (layout->IsScene()) {
        engine::Log::Error("Layout: '", path, "' is a scene, not a level layout");
        return false;
    }
    root_ = engine::TemplateBuilder::Build(*layout);
    if (!root_) return false;
    // Index reads sources_[0], so the layout must be stored first. The empty pointer stands for
    // the whole document, which is the root's entry.
    sources_.push_back(layout);
    Index(*root_, 0, engine::OrderedJson::json_pointer());
    return true;
}

// Pairs the object with its entry and its children with the entry's children, in order. The children of a
// nested template entry come from that template's root.
void LayoutTree::Index(const engine::GameObject& object, size_t source,
                       engine::OrderedJson::json_pointer where) {
    // Recorded before nested templates are followed, so a copy keeps the outer entry with its
    // template name and overrides, not the contents of the nested template.
    entries_[object.GetInstanceID()] = {source, where};
    // A nested template entry takes its children from the template's root (which may nest again).
    size_t childSource = source;
    engine::OrderedJson::json_pointer at = where;
    // The bound ends the search when templates name each other in a circle.
    for (size_t depth = 0; depth < 32; ++depth) {
        const engine::OrderedJson& e = sources_[childSource]->json()[at];
        if (!e.contains("template") || !e["template"].is_string()) break;
        engine::Ref<engine::Template> nested =
            engine::Resources::Load<engine::Template>(e["template"].get<std::string>());
        // The object keeps its own entry, but its children stay unpaired and CopyOf will describe
        // them.
        if (!nested) return;
        sources_.push_back(nested);
        childSource = sources_.size() - 1;
        at = engine::OrderedJson::json_pointer();
    }
    engine::OrderedJson::json_pointer childrenAt = at / "children";
    const engine::OrderedJson& json = sources_[childSource]->json();
    size_t count = json.contains(childrenAt) && json[childrenAt].is_array() ? json[childrenAt].size() : 0;
    // Pairing goes by position, so one entry that did not build would shift all those after it.
    // With 3 entries and 2 objects none of the children are paired, as there is no telling which
    // entry is the odd one.
    if (count != object.children().size()) {
        if (!object.children().empty())
            engine::Log::Warning(path_, ": ", PathOf(object),
                                 ": its children do not match their entries; copies of them are described "
                                 "from the built objects");
        return;
    }
    for (size_t i = 0; i < count; ++i) Index(*object.children()[i], childSource, childrenAt / i);
}

bool LayoutTree::ActiveInLayout(const engine::GameObject& object) {
    for (const engine::GameObject* g = &object; g; g = g->parent())
        if (!g->activeSelf()) return false;
    return true;
}

engine::OrderedJson LayoutTree::CopyOf(const engine::GameObject& object) const {
    auto it = entries_.find(object.GetInstanceID());
    // Returns a copy, so callers can change the result without touching the loaded template.
    if (it != entries_.end() && sources_[it->second.source])
        return sources_[it->second.source]->json()[it->second.where];
    engine::Log::Warning(path_, ": ", PathOf(object), ": no layout entry; copied from the built object");
    std::vector<engine::Ref<engine::Object>> externals;
    return engine::TemplateBuilder::Describe(object, externals);
}

void LayoutTree::SetPlacement(engine::OrderedJson& entry, engine::Vec3 position, engine::Vec3 euler,
                              engine::Vec3 scale) {
    auto vec = [](engine::Vec3 v) {
        return engine::OrderedJson::array(
            {engine::Json::Float(v.x), engine::Json::Float(v.y), engine::Json::Float(v.z)});
    };
    // Indexing creates the key when it is missing, and the next line turns that null into an
    // object. Other fields of an existing transform are kept.
    engine::OrderedJson& transform = entry["transform"];
    if (!transform.is_object()) transform = engine::OrderedJson::object();
    // A described object writes its fields under "fields".
    engine::OrderedJson& fields = transform.contains("fields") ? transform["fields"] : transform;
    fields["localPosition"] = vec(position);
    fields["localEulerAngles"] = vec(euler);
    fields["localScale"] = vec(scale);
}

std::string LayoutTree::PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* g = object.parent(); g; g = g->parent()) path = g->name + "/" + path;
    return path;
}

}  // namespace game
