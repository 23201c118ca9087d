#pragma once
// A template: a JSON object tree of one object and its children, or a scene ({"objects": [...]}).
//
//   {"name": "PopupShop", "active": true, "layer": "UI", "tag": "Untagged",
//    "transform": {"type": "Transform", "localPosition": [0, 1, 0]},
//    "components": [{"type": "Blinker", "enabled": true, "interval": 0.25, "target": "Body#SpriteRenderer"}],
//    "children": [{...}, {"template": "PopupUi/Coin", "name": "Coin2", "transform": {...}}]}
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Json.h"

namespace engine {

class Template : public Asset {
public:
    using ResourceBase = Template;

    Template() = default;
    // source names the template in error lines (e.g. "PopupUi/PopupShop.json").
    Template(OrderedJson json, std::string source) : json_(std::move(json)), source_(std::move(source)) {}

    const OrderedJson& json() const { return json_; }
    const std::string& source() const { return source_; }
    bool IsScene() const { return json_.is_object() && json_.contains("objects"); }

private:
    OrderedJson json_;
    std::string source_;
};

}  // namespace engine
