/*
 * Turns clip JSON into sorted curves and events, reporting bad entries and carrying on. Parse
 * reads a flip-book first, then curves, then events, all appending to one clip, and settles the
 * length last because it may depend on their times. Compound properties are split here, so each
 * stored curve drives a single component. Curves that end up without keys are dropped, which the
 * length step relies on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/data/JsonLoader.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// Prefixes messages with the clip's source. It holds a reference, so it must not outlive the
// string passed to Parse.
struct Reader {
    const std::string& source;
    void Error(const std::string& where, const std::string& what) const {
        Log::Error(source, ": ", where, ": ", what);
    }
};

// The component curves a property name stands for; a compound value spreads over them.
std::vector<ClipProperty> Expand(const std::string& name) {
    using P = ClipProperty;
    if (name == "position") return {P::PositionX, P::PositionY, P::PositionZ};
    if (name == "rotation") return {P::RotationZ};  // arrays re-expand below
    if (name == "scale") return {P::ScaleX, P::ScaleY, P::ScaleZ};
    if (name == "color") return {P::ColorR, P::ColorG, P::ColorB, P::ColorA};
    if (auto p = ClipCurve::ParseProperty(name)) return {*p};
    // An empty list tells ReadCurve that the name is unknown.
    return {};
}

// Accepts both key forms. On success value points into k, so it is valid only as long as the
// document; on failure neither output is touched.
bool ReadKeyPair(const OrderedJson& k, float& time, const OrderedJson*& value) {
    if (k.is_array() && k.size() == 2 && k[0].is_number()) {
        time = k[0].get<float>();
        value = &k[1];
        return true;
    }
    if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value")) {
        time = k["time"].get<float>();
        value = &k["value"];
        return true;
    }
    return false;
}

void ReadCurve(const Reader& r, const OrderedJson& c, const std::string& where, std::vector<ClipCurve>& out) {
    if (!c.is_object()) return r.Error(where, "a curve is an object");
    std::string path = c.value("path", std::string());
    std::string name =
        c.contains("property") && c["property"].is_string() ? c["property"].get<std::string>() : "";
    std::vector<ClipProperty> props = Expand(name);
    if (props.empty()) return r.Error(where + ".property", "unknown property '" + name + "'");
    auto interp = ClipInterpolation::Linear;
    if (c.contains("interpolation")) {
        std::string s = c["interpolation"].is_string() ? c["interpolation"].get<std::string>() : "";
        if (s == "step" || s == "constant")
            interp = ClipInterpolation::Step;
        else if (s != "linear")
            r.Error(where + ".interpolation", "expected \"linear\" or \"step\", using linear");
    }
    if (!c.contains("keys") || !c["keys"].is_array())
        return r.Error(where + ".keys", "expected a list of keys");
    const OrderedJson& keys = c["keys"];
    if (keys.empty()) return r.Error(where + ".keys", "no keys");
    // A rotation or scale given as an array animates x, y and z.
    if (name == "rotation" || name == "scale") {
        // The first key decides the components for the whole curve. A rotation that starts with
        // [0, 30] drives z alone, so a later [1, [0, 0, 90]] is reported as the wrong kind.
        const OrderedJson* v = nullptr;
        float t = 0;
        if (ReadKeyPair(keys[0], t, v) && v->is_array())
            props =
                name == "rotation"
                    ? std::vector{ClipProperty::RotationX, ClipProperty::RotationY, ClipProperty::RotationZ}
                    : std::vector{ClipProperty::ScaleX, ClipProperty::ScaleY, ClipProperty::ScaleZ};
        else if (name == "scale")
            props = {ClipProperty::ScaleX, ClipProperty::ScaleY};
    }
    // out already holds the curves read earlier; this marks where the new ones begin, so that
    // filling, dropping and sorting leave the others alone.
    size_t first = out.size();
    for (ClipProperty p : props) {
        ClipCurve curve;
        curve.path = path;
        curve.property = p;
        curve.interpolation = interp;
        out.push_back(std::move(curve));
    }
    bool compound = props.size() > 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string kw = where + ".keys[" + std::to_string(i) + "]";
        float time = 0;
        const OrderedJson* v = nullptr;
        if (!ReadKeyPair(keys[i], time, v) || time < 0) {
            r.Error(kw, "expected [time, value] or {\"time\", \"value\"} with time >= 0");
            continue;
        }
        for (size_t n = 0; n < props.size(); ++n) {
            ClipCurve& curve = out[first + n];
            ClipKey key;
            key.time = time;
            const OrderedJson* part = v;
            // Part n of the list goes to component n: for a position key [0.5, [1, 2]], x gets 1
            // and y gets 2. A plain number is accepted for scale only and goes to each of its
            // components.
            if (compound && v->is_array()) {
                if (n >= v->size()) continue;  // [x, y] leaves z alone
                part = &(*v)[n];
            } else if (compound && !(v->is_number() && name == "scale")) {
                r.Error(kw, "expected a list of numbers for '" + name + "'");
                // The failure is the same for the other components, so leaving the loop gives one
                // message per key.
                break;
            }
            // Sprite curves take text only. Active takes a bool, stored as 1 or 0, or a plain
            // number like the remaining properties.
            if (curve.property == ClipProperty::Sprite && part->is_string())
                key.text = part->get<std::string>();
            else if (curve.property == ClipProperty::Active && part->is_boolean())
                key.value = part->get<bool>() ? 1.f : 0.f;
            else if (curve.property != ClipProperty::Sprite && part->is_number())
                key.value = part->get<float>();
            else {
                r.Error(kw, std::string("a value of the wrong kind for '") +
                                ClipCurve::PropertyName(curve.property) + "'");
                // Skips this component only: a bad y still leaves x and z with their keys.
                continue;
            }
            curve.keys.push_back(std::move(key));
        }
    }
    // Drop curves that got no key (e.g. z of 2D positions).
    out.erase(std::remove_if(out.begin() + long(first), out.end(),
                             [](const ClipCurve& c) { return c.keys.empty(); }),
              out.end());
    // Keys may be written in any order. The stable sort keeps those with equal times as written,
    // and Parse reads the last key as the latest.
    for (size_t i = first; i < out.size(); ++i)
        std::stable_sort(out[i].keys.begin(), out[i].keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
}

void ReadFrames(const Reader& r, const OrderedJson& j, AnimationClip& clip) {
    const OrderedJson& frames = j["frames"];
    if (!frames.is_array()) return r.Error("frames", "expected a list of sprite paths");
    float rate = j.contains("frameRate") && j["frameRate"].is_number() ? j["frameRate"].get<float>() : 0;
    if (rate <= 0) {
        r.Error("frameRate", "expected a number of frames per second above 0, using 12");
        // The rate divides below, so it must be above 0.
        rate = 12;
    }
    ClipCurve curve;
    curve.path = j.value("framePath", std::string());
    curve.property = ClipProperty::Sprite;
    curve.interpolation = ClipInterpolation::Step;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].is_string()) {
            r.Error("frames[" + std::to_string(i) + "]", "expected a sprite path");
            continue;
        }
        // The time comes from the position in the list, not from the keys stored so far, so a
        // skipped entry does not shift later frames. At 12 frames per second entry 3 starts at
        // 0.25 s.
        curve.keys.push_back({float(i) / rate, 0, frames[i].get<std::string>()});
    }
    // The last frame shows for a whole frame too.
    if (!j.contains("length") && !j.contains("duration")) clip.length = float(frames.size()) / rate;
    // A list without a usable frame adds no curve, since Parse takes the last key of each one.
    if (!curve.keys.empty()) clip.curves.push_back(std::move(curve));
}

void ReadEvents(const Reader& r, const OrderedJson& events, AnimationClip& clip) {
    if (!events.is_array()) return r.Error("events", "expected a list of events");
    for (size_t i = 0; i < events.size(); ++i) {
        const OrderedJson& e = events[i];
        std::string where = "events[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
            !e["function"].is_string() || e["function"].get<std::string>().empty()) {
            r.Error(where, "expected {\"time\": seconds, \"function\": name}");
            continue;
        }
        AnimationEvent ev;
        // A negative time is moved to 0 here, whereas a curve key with one is refused.
        ev.time = std::max(0.0f, e["time"].get<float>());
        ev.functionName = e["function"].get<std::string>();
        if (e.contains("argument")) {
            const OrderedJson& a = e["argument"];
            // Integers are tested first because is_number accepts them too: 3 becomes an int, 3.0
            // a float. An argument of an unsupported kind is reported, but the event stays,
            // without an argument.
            if (a.is_number_integer())
                ev.argument = Argument(a.get<int>());
            else if (a.is_number())
                ev.argument = Argument(a.get<float>());
            else if (a.is_string())
                ev.argument = Argument(a.get<std::string>());
            else if (a.is_boolean())
                ev.argument = Argument(a.get<bool>());
            else if (!a.is_null())
                r.Error(where + ".argument", "expected a number, a text or a bool");
        }
        clip.events.push_back(std::move(ev));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}
// The initialiser registers Parse as the clip loader; the variable exists only to run it.
[[maybe_unused]] const bool registered = RegisterJsonLoader<AnimationClip>(AnimationClip::Parse);
}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Parse(const OrderedJson& j, const std::string& source) {
    Reader r{source};
    if (!j.is_object()) {
        Log::Error(source, ": a clip is a JSON object");
        return nullptr;
    }
    auto clip = std::make_unique<AnimationClip>();
    clip->source = source;
    // -1 stands for not given, so that a written length of 0 still counts.
    float length = -1;
    // With both names present and valid, "duration" wins because it is read second.
    for (const char* key : {"length", "duration"})
        if (j.contains(key)) {
            if (j[key].is_number() && j[key].get<float>() >= 0)
                length = j[key].get<float>();
            else
                r.Error(key, "expected seconds >= 0");
        }
    if (j.contains("frames")) ReadFrames(r, j, *clip);
    if (j.contains("curves")) {
        if (!j["curves"].is_array())
            r.Error("curves", "expected a list of curves");
        else
            for (size_t i = 0; i < j["curves"].size(); ++i)
                ReadCurve(r, j["curves"][i], "curves[" + std::to_string(i) + "]", clip->curves);
    }
    if (j.contains("events")) ReadEvents(r, j["events"], *clip);
    // A given length overrides the one ReadFrames computed. Otherwise a flip-book's own length
    // stands even if a curve runs on: 6 frames at 12 per second give 0.5 s beside a curve ending
    // at 2 s.
    if (length >= 0) {
        clip->length = length;
    } else if (clip->length <= 0) {
        // The keys are sorted and not empty, so the last one is the curve's end. Keys ending at 1
        // s and an event at 1.5 s give 1.5 s.
        for (auto& c : clip->curves) clip->length = std::max(clip->length, c.keys.back().time);
        for (auto& e : clip->events) clip->length = std::max(clip->length, e.time);
    }
    return clip;
}

}  // namespace engine
