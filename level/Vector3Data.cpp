/*
 * Converts three floats to and from a JSON object.
 */
#include "level/Vector3Data.h"

namespace game {

engine::OrderedJson Vector3Data::ToJson() const {
    engine::OrderedJson j = engine::OrderedJson::object();
    j["x"] = engine::Json::Float(x);
    j["y"] = engine::Json::Float(y);
    j["z"] = engine::Json::Float(z);
    return j;
}

bool Vector3Data::FromJson(const engine::OrderedJson& j) {
    if (!j.is_object()) return false;
    // Values are gathered here and copied to the fields only after all three pass, so a bad z
    // cannot leave a new x and y behind.
    float v[3];
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end() || !it->is_number()) return false;
        v[i] = it->get<float>();
    }
    x = v[0];
    y = v[1];
    z = v[2];
    return true;
}

}  // namespace game
