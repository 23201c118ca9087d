/*
 * Builds an AnimatorController from JSON, replacing the names in the data with indices that point
 * into its vectors. Parse reads parameters, then states and the default state, and transitions
 * last, because a transition is checked against both earlier lists. An entry that can't be used is
 * logged and left out while parsing goes on, so the indices count the kept entries and not the
 * positions in the JSON. FindState and FindParameter do the name lookups, during parsing and for
 * later callers. A static registration hooks Parse up to the JSON loader for this asset type.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/data/JsonLoader.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// A missing key, a value that is no string and a j that is no object all give the empty string, so
// callers need to test for one failure only.
std::string Text(const OrderedJson& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// The constant is there for the side effect of its initializer, which registers the loader at
// program start. The lambda passes no resolver, so clips named by path come from Resources.
[[maybe_unused]] const bool registered = RegisterJsonLoader<AnimatorController>(
    [](const OrderedJson& j, const std::string& source) { return AnimatorController::Parse(j, source); });
}  // namespace

// Returns the first match by linear search. The -1 for "not found" has the same value as
// AnimatorTransition::kAnyState, so a caller filling a transition must tell the two apart itself.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// When two parameters share a name, the earlier one is found, and conditions bind to it.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::Parse(const OrderedJson& j, const std::string& source,
                                                              const ClipResolver& resolve) {
    if (!j.is_object()) {
        Log::Error(source, ": an animator controller is a JSON object");
        return nullptr;
    }
    auto c = std::make_unique<AnimatorController>();
    c->source = source;
    auto error = [&](const std::string& where, const std::string& what) {
        Log::Error(source, ": ", where, ": ", what);
    };
    // Returns a reference, so the fallback list is static to outlive the call. A missing key is a
    // normal empty list; a key of another type is logged and then treated the same way.
    auto list = [&](const char* key) -> const OrderedJson& {
        static const OrderedJson empty = OrderedJson::array();
        if (!j.contains(key)) return empty;
        if (!j[key].is_array()) {
            error(key, "expected a list");
            return empty;
        }
        return j[key];
    };

    const OrderedJson& params = list("parameters");
    for (size_t i = 0; i < params.size(); ++i) {
        // The number is the position in the JSON, which helps find the entry in the file; it can
        // differ from the index in the vector once an entry was skipped.
        std::string where = "parameters[" + std::to_string(i) + "]";
        const OrderedJson& p = params[i];
        AnimatorParameter param;
        param.name = p.is_object() ? Text(p, "name") : "";
        std::string type = p.is_object() ? Text(p, "type") : "";
        if (param.name.empty()) {
            error(where, "a parameter needs a name");
            continue;
        }
        if (type == "float")
            param.type = Type::Float;
        else if (type == "int")
            param.type = Type::Int;
        else if (type == "bool")
            param.type = Type::Bool;
        else if (type == "trigger")
            param.type = Type::Trigger;
        else {
            error(where + ".type", "expected float, int, bool or trigger, not '" + type + "'");
            continue;
        }
        // The default is read by its JSON type, not by the parameter's type. A number fills both
        // numeric fields, so 2.7 gives defaultFloat 2.7 and defaultInt 2. An unusable default is
        // logged, but the parameter stays with its built-in defaults, since conditions may name
        // it.
        if (p.contains("default")) {
            const OrderedJson& d = p["default"];
            if (d.is_number())
                param.defaultFloat = d.get<float>(), param.defaultInt = int(d.get<double>());
            else if (d.is_boolean())
                param.defaultBool = d.get<bool>();
            else
                error(where + ".default", "expected a number or a bool");
        }
        c->parameters.push_back(std::move(param));
    }

    const OrderedJson& states = list("states");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = "states[" + std::to_string(i) + "]";
        const OrderedJson& s = states[i];
        AnimatorState state;
        state.name = s.is_object() ? Text(s, "name") : "";
        // State names must be unique because transitions refer to states by name; the first one
        // keeps the name. An entry that is no object also ends here, through its empty name, so
        // the code below can rely on s being an object.
        if (state.name.empty() || c->FindState(state.name) >= 0) {
            error(where, state.name.empty() ? "a state needs a name" : "a second state '" + state.name + "'");
            continue;
        }
        state.speed = s.contains("speed") && s["speed"].is_number() ? s["speed"].get<float>() : 1.0f;
        state.loop = s.contains("loop") && s["loop"].is_boolean() ? s["loop"].get<bool>() : true;
        if (s.contains("clip")) {
            const OrderedJson& clip = s["clip"];
            if (clip.is_object()) {
                auto own = AnimationClip::Parse(clip, source + ": " + where + ".clip");
                // The state only refers to the clip, while the controller owns it. The pointer is
                // taken before the move, which empties own but leaves the clip at the same
                // address.
                state.clip = own.get();
                c->ownClips_.push_back(std::move(own));
            } else if (clip.is_string()) {
                const std::string& path = clip.get_ref<const std::string&>();
                // A given resolver replaces the resource lookup entirely. If no clip is found, the
                // state is still kept without one, so transitions naming it keep working.
                AnimationClip* found = resolve ? resolve(path) : Resources::Load<AnimationClip>(path).get();
                if (!found) error(where + ".clip", "no clip '" + clip.get<std::string>() + "'");
                state.clip = found;
            } else if (!clip.is_null()) {
                error(where + ".clip", "expected a clip or a resource path");
            }
        }
        c->states.push_back(std::move(state));
    }
    // Index 0 is the first state that was kept, which is not always the first in the JSON.
    c->defaultState = c->states.empty() ? -1 : 0;
    if (j.contains("defaultState")) {
        // A defaultState that is no string reads as empty, and no kept state has an empty name, so
        // it also falls back to the first state.
        int found = c->FindState(Text(j, "defaultState"));
        if (found < 0)
            error("defaultState", "no state '" + Text(j, "defaultState") + "', using the first");
        else
            c->defaultState = found;
    }

    const OrderedJson& transitions = list("transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
        std::string where = "transitions[" + std::to_string(i) + "]";
        const OrderedJson& t = transitions[i];
        if (!t.is_object()) {
            error(where, "a transition is an object");
            continue;
        }
        AnimatorTransition tr;
        std::string from = Text(t, "from"), to = Text(t, "to");
        // Both "any" and an unknown name give -1 here, so the check below also compares the text:
        // "any" passes, while a misspelt state name is refused.
        tr.from = from == "any" ? AnimatorTransition::kAnyState : c->FindState(from);
        tr.to = c->FindState(to);
        if (tr.from == -1 && from != "any") {
            error(where + ".from", "no state '" + from + "'");
            continue;
        }
        if (tr.to < 0) {
            error(where + ".to", "no state '" + to + "'");
            continue;
        }
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.contains("exitTime") && t["exitTime"].is_number() ? t["exitTime"].get<float>() : 1.0f;
        tr.duration = t.contains("duration") && t["duration"].is_number() ? t["duration"].get<float>() : 0.0f;
        tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
        bool ok = true;
        // One branch is a temporary, so the expression yields a copy, and the const reference
        // keeps it alive for this iteration. Conditions that are no list count as none.
        const OrderedJson& conds =
            t.contains("conditions") && t["conditions"].is_array() ? t["conditions"] : OrderedJson::array();
        for (size_t k = 0; k < conds.size(); ++k) {
            std::string cw = where + ".conditions[" + std::to_string(k) + "]";
            const OrderedJson& cj = conds[k];
            AnimatorCondition cond;
            std::string pname = cj.is_object() ? Text(cj, "parameter") : "";
            cond.parameter = c->FindParameter(pname);
            // Goes on to the next condition instead of leaving the loop, so one run logs each
            // faulty condition; ok then drops the whole transition.
            if (cond.parameter < 0) {
                error(cw, "no parameter '" + pname + "'");
                ok = false;
                continue;
            }
            std::string mode = Text(cj, "mode");
            Type type = c->parameters[size_t(cond.parameter)].type;
            bool onOff = type == Type::Bool || type == Type::Trigger;
            if (mode == "if")
                cond.mode = Mode::If;
            else if (mode == "ifNot")
                cond.mode = Mode::IfNot;
            else if (mode == "greater")
                cond.mode = Mode::Greater;
            else if (mode == "less")
                cond.mode = Mode::Less;
            else if (mode == "equals")
                cond.mode = Mode::Equals;
            else if (mode == "notEqual")
                cond.mode = Mode::NotEqual;
            else
                mode.clear();
            // An unknown word has left cond.mode at If, so the cleared string is what rejects it.
            // The comparison of two bools demands that on/off parameters use if or ifNot and
            // numbers use neither: an int with "if" compares false with true and is refused.
            // Floats pass that test with "equals" but fail the last one, as exact equality is for
            // ints.
            bool fits = !mode.empty() && (onOff == (cond.mode == Mode::If || cond.mode == Mode::IfNot)) &&
                        !(type == Type::Float && (cond.mode == Mode::Equals || cond.mode == Mode::NotEqual));
            if (!fits) {
                // The word is read from the JSON again because mode may have been cleared above.
                error(cw + ".mode", "'" + Text(cj, "mode") + "' does not fit parameter '" + pname + "'");
                ok = false;
                continue;
            }
            cond.threshold =
                cj.contains("threshold") && cj["threshold"].is_number() ? cj["threshold"].get<float>() : 0;
            tr.conditions.push_back(cond);
        }
        // A transition missing a condition would fire when it should not.
        if (!ok) continue;
        // With neither conditions nor an exit time, nothing would hold the transition back.
        if (!tr.hasExitTime && tr.conditions.empty()) {
            error(where, "a transition needs conditions or an exit time");
            continue;
        }
        c->transitions.push_back(std::move(tr));
    }
    return c;
}

}  // namespace engine
