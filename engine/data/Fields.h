#pragma once
// One visitor for both directions: the same `f("name", member)` calls read members from JSON (templates,
// data assets, saves) and write them to JSON (saves, clones).
//
//   void SpawnManager::Fields(engine::Fields& f) {
//       f("maxSpawn", maxSpawn);
//       f("remainedItemList", remainedItemList);
//   }
//
// Member types: bool, integers, float, double, std::string, enums (numbers, or names given with
// ENGINE_ENUM), Vec2, Vec3, Color, OrderedJson, std::vector and std::map<std::string, ...> of these, structs
// with their own `void Fields(engine::Fields&)`, Ref<T> to objects and components of the same tree by path
// ("Panel/BtnClose", "Panel/BtnClose#Button", "." for the root), Ref<T> to assets by resource path, and
// types with ReadField/WriteField members (bound responses).
//
// Reading a template happens in two passes: values first, then, once the whole tree exists, references
// into it. A Fields function may therefore run twice on read; in the second pass only references change.
// A key the JSON does not set keeps the member's value; a wrong value is one error line naming the file,
// the place in it and the field, and the member keeps its value.
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"

namespace engine {

class TreeScope;

class Fields;

namespace detail {
template <class T>
concept HasFields = requires(T& t, engine::Fields& f) {
    t.Fields(f);
};
template <class T>
concept HasFieldCodec = requires(T& t, const T& ct, engine::Fields& f, const OrderedJson& j) {
    t.ReadField(f, j);
    { ct.WriteField(f) } -> std::convertible_to<OrderedJson>;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class E, class C, class A>
struct IsStringMap<std::map<std::string, E, C, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
// Objects and components live in the tree; every other Object is an asset.
template <class T>
constexpr bool kInTree = std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T> ||
                         std::is_same_v<std::remove_cv_t<T>, Object>;
}  // namespace detail

class Fields {
public:
    enum class Mode { Read, Resolve, Write };

    // Shared by every Fields of one load, save or build.
    struct Context {
        std::string file;           // first part of every error line, e.g. "PopupUi/PopupShop.json"
        int errors = 0;             // error lines written
        bool needsResolve = false;  // a reference into the tree waits for the second pass
        // Read: the tree references resolve in; none for data assets and saves.
        const TreeScope* scope = nullptr;
        // Write: ids of the objects of the tree being cloned.
        const std::unordered_map<const Object*, OrderedJson>* ids = nullptr;
        // Clones: handles to objects outside the tree, written as {"external": index}.
        std::vector<Ref<Object>>* externals = nullptr;
    };

    // in: the JSON object read from (Read, Resolve); out: the object written to (Write).
    Fields(Mode mode, Context& context, const OrderedJson* in, OrderedJson* out, std::string location = "");

    bool reading() const { return mode_ != Mode::Write; }
    bool writing() const { return mode_ == Mode::Write; }
    Mode mode() const { return mode_; }
    Context& context() const { return *ctx_; }
    // Place in the file, e.g. "Panel/BtnClose#Button".
    const std::string& location() const { return location_; }

    template <class T>
    Fields& operator()(std::string_view name, T& value);

    // "<file>: <location>: field '<path>': <message>", counted in the context.
    void Error(std::string_view message) const;
    // Read: one error line for each key of the object that no call named, reserved keys aside.
    void ReportUnknown(std::initializer_list<std::string_view> reserved = {});
    // Keys of the object that belong to its container (a component entry's "type" and "enabled"):
    // no field reads them, even one of the same name.
    void Reserve(std::vector<std::string_view> keys) { reserved_ = std::move(keys); }

    // Codecs, for types with their own ReadField/WriteField.
    template <class T>
    void ReadValue(const OrderedJson& j, T& value);
    template <class T>
    OrderedJson WriteValue(T& value);
    // Nested place for messages: "items[2]", "items[2].count".
    class Scope {
    public:
        Scope(Fields& f, std::string_view name) : f_(f), size_(f.path_.size()) {
            if (!f.path_.empty()) f.path_ += '.';
            f.path_ += name;
        }
        Scope(Fields& f, size_t index) : f_(f), size_(f.path_.size()) {
            f.path_ += '[' + std::to_string(index) + ']';
        }
        ~Scope() { f_.path_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Fields& f_;
        size_t size_;
    };

    // References: an object or component of the tree (a path, a clone id or an external handle); null
    // with an error line when it cannot be found. Only in the Resolve pass, or for externals in Read.
    Object* ResolveTreeRef(const OrderedJson& j);
    bool IsExternal(const OrderedJson& j) const;
    Object* ReadExternal(const OrderedJson& j);
    OrderedJson WriteTreeRef(const Object* target);
    OrderedJson WriteAssetRef(const Object* target);
    void TypeError(const char* expected, const OrderedJson& got) const;

private:
    const OrderedJson* Take(std::string_view name);
    template <class T>
    void ReadRef(const OrderedJson& j, Ref<T>& value);
    template <class T>
    void AssignTreeRef(Object* found, const OrderedJson& j, Ref<T>& value);
    bool ReadFloat(const OrderedJson& j, double& out) const;
    bool ReadInteger(const OrderedJson& j, long long& out, long long lo, unsigned long long hi) const;
    void ReadVector(const OrderedJson& j, float* out, int minCount, int count, const char* keys);
    std::string Describe(const Object* o) const;
    // The registered name of a class, else its C++ name.
    static std::string ClassName(const std::type_info& type);

    Mode mode_;
    Context* ctx_;
    const OrderedJson* in_;
    OrderedJson* out_;
    std::string location_;
    std::string path_;
    std::vector<bool> seen_;  // keys of *in_ that a call named
    std::vector<std::string_view> reserved_;
};

template <class T>
Fields& Fields::operator()(std::string_view name, T& value) {
    if (mode_ == Mode::Write) {
        Scope scope(*this, name);
        (*out_)[std::string(name)] = WriteValue(value);
        return *this;
    }
    const OrderedJson* j = Take(name);
    if (!j) return *this;
    Scope scope(*this, name);
    ReadValue(*j, value);
    return *this;
}

template <class T>
void Fields::ReadValue(const OrderedJson& j, T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (detail::IsRef<V>::value) {
        ReadRef(j, value);
    } else if constexpr (detail::HasFieldCodec<V>) {
        value.ReadField(*this, j);
    } else if constexpr (detail::HasFields<V>) {
        if (!j.is_object()) {
            if (mode_ == Mode::Read) TypeError("an object", j);
            return;
        }
        Fields nested(mode_, *ctx_, &j, nullptr, location_);
        nested.path_ = path_;
        value.Fields(nested);
        if (mode_ == Mode::Read) nested.ReportUnknown();
    } else if constexpr (detail::IsVector<V>::value) {
        if (!j.is_array()) {
            if (mode_ == Mode::Read) TypeError("a list", j);
            return;
        }
        if (mode_ == Mode::Resolve && j.size() != value.size()) return;
        if (mode_ == Mode::Read) {
            value.clear();
            value.resize(j.size());
        }
        for (size_t i = 0; i < j.size(); ++i) {
            Scope scope(*this, i);
            if constexpr (std::is_same_v<typename V::value_type, bool>) {
                bool b = value[i];
                ReadValue(j[i], b);
                value[i] = b;
            } else {
                ReadValue(j[i], value[i]);
            }
        }
    } else if constexpr (detail::IsStringMap<V>::value) {
        if (!j.is_object()) {
            if (mode_ == Mode::Read) TypeError("an object", j);
            return;
        }
        if (mode_ == Mode::Read) value.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (mode_ == Mode::Resolve && !value.count(it.key())) continue;
            Scope scope(*this, it.key());
            ReadValue(it.value(), value[it.key()]);
        }
    } else if (mode_ == Mode::Resolve) {
        return;  // plain values were read in the first pass
    } else if constexpr (std::is_same_v<V, OrderedJson>) {
        value = j;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (j.is_boolean())
            value = j.get<bool>();
        else
            TypeError("true or false", j);
    } else if constexpr (std::is_enum_v<V>) {
        using U = std::underlying_type_t<V>;
        long long n = 0;
        if (j.is_string()) {
            if (auto v = EnumNames<V>::Find(j.get_ref<const std::string&>()))
                value = *v;
            else
                Error("unknown value '" + j.get<std::string>() + "'" +
                      (EnumNames<V>::HasNames() ? " (one of " + EnumNames<V>::List() + ")" : ""));
        } else if (ReadInteger(j, n, (long long)std::numeric_limits<U>::min(),
                               (unsigned long long)std::numeric_limits<U>::max())) {
            value = static_cast<V>(n);
        }
    } else if constexpr (std::is_integral_v<V>) {
        long long n = 0;
        if (ReadInteger(j, n, (long long)std::numeric_limits<V>::min(),
                        (unsigned long long)std::numeric_limits<V>::max()))
            value = static_cast<V>(n);
    } else if constexpr (std::is_floating_point_v<V>) {
        double d = 0;
        if (ReadFloat(j, d)) value = static_cast<V>(d);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (j.is_string())
            value = j.get<std::string>();
        else
            TypeError("a text", j);
    } else if constexpr (std::is_same_v<V, Vec2>) {
        ReadVector(j, &value.x, 2, 2, "xy");
    } else if constexpr (std::is_same_v<V, Vec3>) {
        ReadVector(j, &value.x, 2, 3, "xyz");
    } else if constexpr (std::is_same_v<V, Color>) {
        ReadVector(j, &value.r, 3, 4, "rgba");
    } else {
        static_assert(sizeof(V) == 0, "engine::Fields: unsupported member type");
    }
}

template <class T>
OrderedJson Fields::WriteValue(T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (detail::IsRef<V>::value) {
        using Target = typename std::remove_cv_t<std::remove_reference_t<decltype(*value)>>;
        if (!value) return nullptr;
        if constexpr (detail::kInTree<Target>)
            return WriteTreeRef(value.get());
        else
            return WriteAssetRef(value.get());
    } else if constexpr (detail::HasFieldCodec<V>) {
        return value.WriteField(*this);
    } else if constexpr (detail::HasFields<V>) {
        OrderedJson out = OrderedJson::object();
        Fields nested(Mode::Write, *ctx_, nullptr, &out, location_);
        nested.path_ = path_;
        value.Fields(nested);
        return out;
    } else if constexpr (detail::IsVector<V>::value) {
        OrderedJson out = OrderedJson::array();
        for (size_t i = 0; i < value.size(); ++i) {
            Scope scope(*this, i);
            if constexpr (std::is_same_v<typename V::value_type, bool>) {
                bool b = value[i];
                out.push_back(WriteValue(b));
            } else {
                out.push_back(WriteValue(value[i]));
            }
        }
        return out;
    } else if constexpr (detail::IsStringMap<V>::value) {
        OrderedJson out = OrderedJson::object();
        for (auto& [k, v] : value) {
            Scope scope(*this, k);
            out[k] = WriteValue(v);
        }
        return out;
    } else if constexpr (std::is_same_v<V, OrderedJson>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        std::string name = EnumNames<V>::NameOf(value);
        if (!name.empty()) return name;
        return static_cast<long long>(value);
    } else if constexpr (std::is_integral_v<V>) {
        return value;
    } else if constexpr (std::is_same_v<V, float>) {
        return Json::Float(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return double(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, Vec2>) {
        return OrderedJson::array({Json::Float(value.x), Json::Float(value.y)});
    } else if constexpr (std::is_same_v<V, Vec3>) {
        return OrderedJson::array({Json::Float(value.x), Json::Float(value.y), Json::Float(value.z)});
    } else if constexpr (std::is_same_v<V, Color>) {
        return OrderedJson::array(
            {Json::Float(value.r), Json::Float(value.g), Json::Float(value.b), Json::Float(value.a)});
    } else {
        static_assert(sizeof(V) == 0, "engine::Fields: unsupported member type");
    }
}

template <class T>
void Fields::ReadRef(const OrderedJson& j, Ref<T>& value) {
    if (j.is_null()) {
        if (mode_ == Mode::Read) value.reset();
        return;
    }
    if (IsExternal(j)) {
        if (mode_ != Mode::Read) return;
        Object* o = ReadExternal(j);
        if constexpr (detail::kInTree<T>)
            AssignTreeRef(o, j, value);
        else if (T* t = dynamic_cast<T*>(o))
            value = Ref<T>(t);
        return;
    }
    if constexpr (detail::kInTree<T>) {
        if (mode_ == Mode::Read) {
            if (!ctx_->scope)
                Error("a reference to an object needs a template to resolve in");
            else if (!j.is_string() && !j.is_object())
                TypeError("a path such as \"Panel/BtnClose#Button\"", j);
            else
                ctx_->needsResolve = true;
            return;
        }
        AssignTreeRef(ResolveTreeRef(j), j, value);
    } else {
        if (mode_ != Mode::Read) return;
        if (!j.is_string()) {
            TypeError("a resource path", j);
            return;
        }
        const std::string& path = j.get_ref<const std::string&>();
        Ref<T> loaded = Resources::Load<T>(path);
        if (loaded)
            value = loaded;
        else
            Error("missing asset '" + path + "'");
    }
}

template <class T>
void Fields::AssignTreeRef(Object* found, const OrderedJson& j, Ref<T>& value) {
    if (!found) return;
    T* target = nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        if (auto* c = dynamic_cast<Component*>(found))
            target = dynamic_cast<T*>(&c->gameObject());
        else
            target = dynamic_cast<T*>(found);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(found))
            target = go->GetComponent<T>();
        else
            target = dynamic_cast<T*>(found);
    } else {
        target = found;
    }
    if (!target) {
        Error("reference " + Json::Dump(j) + " is " + Describe(found) + ", not a " + ClassName(typeid(T)));
        return;
    }
    value = Ref<T>(target);
}

// Writes an object's fields as a JSON object.
template <class T>
OrderedJson WriteFields(T& object) {
    Fields::Context context;
    OrderedJson out = OrderedJson::object();
    Fields f(Fields::Mode::Write, context, nullptr, &out);
    object.Fields(f);
    return out;
}

// Reads an object's fields from a JSON object; source names it in error lines. Returns the error count.
template <class T>
int ReadFields(const OrderedJson& in, T& object, const std::string& source) {
    Fields::Context context;
    context.file = source;
    Fields f(Fields::Mode::Read, context, &in, nullptr);
    if (!in.is_object()) {
        f.TypeError("an object", in);
        return context.errors;
    }
    object.Fields(f);
    f.ReportUnknown();
    return context.errors;
}

}  // namespace engine
