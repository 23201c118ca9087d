/*
 * Does the type-independent work behind the field visitor: finding keys, checking numbers, vectors
 * and references, and composing messages. The header's templates ask Take for a key's value, then
 * pass it to a reader that fills its output or reports why it could not. Errors are counted in the
 * shared Context, so nested Fields add to the same total. ReportUnknown relies on the marks Take
 * leaves, so it has to run after the object's fields have been visited.
 */
#include "engine/data/Fields.h"

#include <cstdlib>
#include <cstring>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/TreeScope.h"
#include "engine/data/TypeLabel.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Joins the non-empty parts with ": ", so file "a.json", place "Panel" and field "size" give
// "a.json: Panel: field 'size': ...". Warnings leave ctx.errors alone, so they do not change the
// count a read returns.
void Emit(Fields::Context& ctx, const std::string& where, std::string_view field, std::string_view message,
          bool warning = false) {
    std::string line = ctx.file;
    auto add = [&](std::string_view part) {
        if (part.empty()) return;
        if (!line.empty()) line += ": ";
        line += part;
    };
    add(where);
    if (!field.empty()) add("field '" + std::string(field) + "'");
    add(message);
    if (warning) {
        Log::Warning(line);
    } else {
        ++ctx.errors;
        Log::Error(line);
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" into four floats in [0, 1].
bool ParseHexColor(const std::string& s, float* out) {
    // One '#' plus three or four digit pairs makes 7 or 9 characters, which also keeps s[i + 1] in
    // range below.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    for (size_t i = 1; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        // Earlier channels are already written when a later digit fails, so callers should pass a
        // scratch array.
        if (hi < 0 || lo < 0) return false;
        // i runs 1, 3, 5, 7 and so fills slots 0 to 3. The pair "80" gives 8 * 16 + 0 = 128, about
        // 0.502.
        out[(i - 1) / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return true;
}
}  // namespace

Fields::Fields(Mode mode, Context& context, const OrderedJson* in, OrderedJson* out, std::string location)
    : mode_(mode), ctx_(&context), in_(in), out_(out), location_(std::move(location)) {
    // One flag per member, in the object's own order. Take and ReportUnknown index it by the same
    // walk, so the JSON must not gain, lose or reorder keys while this Fields is in use.
    if (in_ && in_->is_object()) seen_.assign(in_->size(), false);
}

const OrderedJson* Fields::Take(std::string_view name) {
    if (!in_ || !in_->is_object()) return nullptr;
    // A reserved key is not marked as seen, so its container must also name it to ReportUnknown or
    // it is reported as unknown.
    for (std::string_view r : reserved_)
        if (r == name) return nullptr;
    const auto& members = in_->get_ref<const OrderedJson::object_t&>();
    size_t i = 0;
    for (auto it = members.begin(); it != members.end(); ++it, ++i)
        if (it->first == name) {
            // Marked before the value is checked, so a value of the wrong type is not also
            // reported as an unknown field.
            seen_[i] = true;
            return &it->second;
        }
    return nullptr;
}

void Fields::Error(std::string_view message) const {
    Emit(*ctx_, location_, path_, message);
}

void Fields::TypeError(const char* expected, const OrderedJson& got) const {
    Error(std::string("expected ") + expected + ", got " + Json::Describe(got));
}

void Fields::ReportUnknown(std::initializer_list<std::string_view> reserved) {
    if (!in_ || !in_->is_object()) return;
    const auto& members = in_->get_ref<const OrderedJson::object_t&>();
    size_t i = 0;
    for (auto it = members.begin(); it != members.end(); ++it, ++i) {
        if (seen_[i]) continue;
        const std::string& key = it->first;
        bool skip = false;
        for (std::string_view r : reserved) skip = skip || key == r;
        if (skip) continue;
        // The nested path goes into the message itself, giving for instance "unknown field
        // 'items[2].cuont'".
        std::string name = path_.empty() ? key : path_ + "." + key;
        Emit(*ctx_, location_, "", "unknown field '" + name + "'");
    }
}

bool Fields::ReadFloat(const OrderedJson& j, double& out) const {
    if (!j.is_number()) {
        TypeError("a number", j);
        return false;
    }
    out = j.get<double>();
    return true;
}

// lo is signed and hi unsigned so that one function covers the ranges of both signed and unsigned
// 64-bit members. An unsigned value above the signed maximum travels in out as the same bits, and
// the caller's cast to the member type restores it.
bool Fields::ReadInteger(const OrderedJson& j, long long& out, long long lo, unsigned long long hi) const {
    auto range = [&]() {
        Error("value " + Json::Dump(j) + " is out of range");
        return false;
    };
    // Tested first because is_number_integer is also true for unsigned values, and a large one
    // would turn negative when read as long long.
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > hi) return range();
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<long long>();
        if (v < lo || (v > 0 && static_cast<unsigned long long>(v) > hi)) return range();
        out = v;
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Whole numbers written as floats are accepted: 3.0 reads as 3, while 2.5 falls through to
        // the type error. Infinity equals its own trunc, hence the isfinite test.
        if (std::isfinite(d) && d == std::trunc(d)) {
            if (d < double(lo) || d > double(hi)) return range();
            out = static_cast<long long>(d);
            return true;
        }
    }
    TypeError("an integer", j);
    return false;
}

// out must point at count consecutive floats, named in order by the letters of keys. A list is
// applied whole or not at all, whereas an object sets its valid parts one by one and leaves the
// others as they were.
void Fields::ReadVector(const OrderedJson& j, float* out, int minCount, int count, const char* keys) {
    std::string expected = "a list of " + std::to_string(minCount) +
                           (minCount == count ? "" : " or " + std::to_string(count)) +
                           " numbers or an object {" + std::string(keys) + "}";
    if (j.is_array()) {
        bool numbers = true;
        for (auto& e : j) numbers = numbers && e.is_number();
        // A Vec3 has minCount 2 and count 3, so [4, 5] sets x and y and keeps z.
        if (!numbers || int(j.size()) < minCount || int(j.size()) > count) {
            TypeError(expected.c_str(), j);
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            const char* at = k.size() == 1 ? std::strchr(keys, k[0]) : nullptr;
            // strchr also matches the terminator, so a key made of one NUL character gives a
            // non-null pointer; the second test rejects it.
            if (!at || !*at) {
                Error("unknown part '" + k + "' (expected " + std::string(keys) + ")");
                continue;
            }
            if (!it.value().is_number()) {
                // Adds the letter to the path, so the message names "position.x" and not just
                // "position".
                Scope scope(*this, k);
                TypeError("a number", it.value());
                continue;
            }
            // The letter's offset in keys is the slot: "z" in "xyz" writes out[2].
            out[at - keys] = it.value().get<float>();
        }
        return;
    }
    if (j.is_string() && std::string_view(keys) == "rgba") {
        // Alpha starts at 1, so "#RRGGBB" gives an opaque colour, while a list of three numbers
        // keeps the old alpha. Parsing into a copy leaves the member unchanged when a digit is
        // bad.
        float rgba[4] = {out[0], out[1], out[2], 1.0f};
        if (ParseHexColor(j.get_ref<const std::string&>(), rgba)) {
            for (int i = 0; i < 4; ++i) out[i] = rgba[i];
            return;
        }
        TypeError("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
        return;
    }
    TypeError(expected.c_str(), j);
}

// True only when the context carries a handle list, which ReadExternal dereferences without
// checking, so call this first.
bool Fields::IsExternal(const OrderedJson& j) const {
    return ctx_->externals && j.is_object() && j.size() == 1 && j.contains("external");
}

Object* Fields::ReadExternal(const OrderedJson& j) {
    const OrderedJson& index = j["external"];
    if (!index.is_number_integer() || index.get<long long>() < 0 ||
        index.get<size_t>() >= ctx_->externals->size()) {
        Error("bad external reference " + Json::Dump(j));
        return nullptr;
    }
    return (*ctx_->externals)[index.get<size_t>()].get();
}

Object* Fields::ResolveTreeRef(const OrderedJson& j) {
    // Handles come first because they need no scope.
    if (IsExternal(j)) return ReadExternal(j);
    if (!ctx_->scope) {
        Error("a reference to an object needs a template to resolve in");
        return nullptr;
    }
    std::string why;
    Object* found = ctx_->scope->Find(j, why);
    if (!found) Error("unknown reference " + Json::Dump(j) + ": " + why);
    return found;
}

OrderedJson Fields::WriteTreeRef(const Object* target) {
    if (!target) return nullptr;
    // Ids win over handles, so a reference inside the tree being cloned is written as an id and
    // not as a link to the original object.
    if (ctx_->ids)
        if (auto it = ctx_->ids->find(target); it != ctx_->ids->end()) return it->second;
    if (ctx_->externals) {
        // Each call appends, so a target referenced twice gets two indexes. The first handle is
        // written as {"external": 0}.
        ctx_->externals->emplace_back(const_cast<Object*>(target));
        return OrderedJson{{"external", ctx_->externals->size() - 1}};
    }
    Emit(*ctx_, location_, path_, "a reference to " + Describe(target) + " is not written", true);
    return nullptr;
}

OrderedJson Fields::WriteAssetRef(const Object* target) {
    if (!target) return nullptr;
    // A resource path is preferred even when handles are available; only assets without one take a
    // handle.
    std::string path = Resources::PathOf(target);
    if (!path.empty()) return path;
    if (ctx_->externals) {
        ctx_->externals->emplace_back(const_cast<Object*>(target));
        return OrderedJson{{"external", ctx_->externals->size() - 1}};
    }
    Emit(*ctx_, location_, path_, "an asset made in code (" + Describe(target) + ") is not written", true);
    return nullptr;
}

std::string Fields::ClassName(const std::type_info& type) {
    const ComponentRegistry::Type* registered = ComponentRegistry::Find(std::type_index(type));
    return registered ? registered->name : TypeLabel(type);
}

std::string Fields::Describe(const Object* o) const {
    if (!o) return "nothing";
    // Components are described with their owner, as in "a Button on 'BtnClose'", so the object
    // itself is ruled out first.
    if (auto* go = dynamic_cast<const GameObject*>(o)) return "the object '" + go->name + "'";
    std::string type = ComponentRegistry::NameOf(*o);
    if (type.empty()) type = TypeLabel(typeid(*o));
    if (auto* c = dynamic_cast<const Component*>(o))
        return "a " + type + " on '" + c->gameObject().name + "'";
    return "a " + type;
}

}  // namespace engine
