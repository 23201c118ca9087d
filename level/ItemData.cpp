/*
 * Builds level records and converts them to and from JSON. Reading is strict: the first member
 * that is missing or of the wrong kind ends it with a message naming that member.
 */
#include "level/ItemData.h"

#include <limits>

namespace game {
namespace {

// Leaves out untouched on failure. A value such as 3.0 is refused because it is not stored as an
// integer, and 2147483648 because it is one above the int range.
bool ReadInt(const engine::OrderedJson& j, const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return false;
    auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = int(v);
    return true;
}

}  // namespace

ItemData::ItemData(std::string itemName, int id, int layOut, Vector3Data position, Vector3Data scale,
                   int typeItem)
    : itemName(std::move(itemName)),
      id(id),
      layOut(layOut),
      position(position),
      scale(scale),
      typeItem(typeItem) {}

engine::OrderedJson ItemData::ToJson() const {
    engine::OrderedJson j = engine::OrderedJson::object();
    j["itemName"] = itemName;
    j["id"] = id;
    j["layOut"] = layOut;
    j["position"] = position.ToJson();
    j["scale"] = scale.ToJson();
    j["typeItem"] = typeItem;
    return j;
}

std::string ItemData::FromJson(const engine::OrderedJson& j) {
    if (!j.is_object()) return "not a record but " + engine::Json::Describe(j);
    // Filled on the side and moved over at the end, so a failed read leaves this record as it was.
    ItemData r;
    auto name = j.find("itemName");
    if (name == j.end() || !name->is_string()) return "\"itemName\" is not a text";
    r.itemName = name->get<std::string>();
    if (!ReadInt(j, "id", r.id)) return "\"id\" is not a 32-bit integer";
    if (!ReadInt(j, "layOut", r.layOut)) return "\"layOut\" is not a 32-bit integer";
    // A missing member is passed on as null.
    if (!r.position.FromJson(j.value("position", engine::OrderedJson())))
        return "\"position\" is not {x, y, z}";
    if (!r.scale.FromJson(j.value("scale", engine::OrderedJson()))) return "\"scale\" is not {x, y, z}";
    if (!ReadInt(j, "typeItem", r.typeItem)) return "\"typeItem\" is not a 32-bit integer";
    *this = std::move(r);
    return {};
}

}  // namespace game
