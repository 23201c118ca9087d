/*
 * Turns response entries in data into method calls on live objects and back into data. Read
 * resolves the target, finds the method on it and checks the argument before it stores anything;
 * Invoke finds the method again by name and checks the argument's kind. ReadField passes through
 * ReadNow, which puts off reading inside a template until the Resolve pass, because a target may
 * be an object that is not built yet. ResponseList keeps the responses in call order and runs the
 * listeners added in code after them.
 */
#include "engine/data/Response.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Decides whether a reference is written as a tree path or as an asset. A null pointer casts to
// null and so counts as not in the tree.
bool InTree(const Object* o) {
    return dynamic_cast<const GameObject*>(o) || dynamic_cast<const Component*>(o);
}

// Names an object for error lines, as "object 'Panel'" or "Slider on 'Panel'". A class without a
// registered name falls back to its C++ type label, so the line still says what was hit.
std::string Describe(const Object& o) {
    if (auto* go = dynamic_cast<const GameObject*>(&o)) return "object '" + go->name + "'";
    std::string type = ComponentRegistry::NameOf(o);
    if (type.empty()) type = TypeLabel(typeid(o));
    if (auto* c = dynamic_cast<const Component*>(&o)) return type + " on '" + c->gameObject().name + "'";
    if (auto* a = dynamic_cast<const Asset*>(&o); a && !a->path().empty())
        return type + " '" + a->path() + "'";
    return type;
}

// The keys Read accepts. A new key has to be added here as well, or Read rejects the responses
// that use it.
bool IsKey(std::string_view k) {
    return k == "target" || k == "asset" || k == "method" || k == "arg" || k == "dynamic";
}

// The constant argument for a method of the given kind; false (with an error line) when it does not fit.
bool ReadArgument(Fields& f, const OrderedJson& j, const MethodRegistry::Method& m, Argument& out) {
    Fields::Scope scope(f, "arg");
    switch (m.argument) {
        case Argument::Kind::None:
            f.Error("method '" + m.name + "' takes no argument");
            return false;
        case Argument::Kind::Int:
            if (j.is_number_integer()) {
                out = Argument(j.get<int>());
                return true;
            }
            // A float without a fraction passes as an integer: 3.0 becomes 3, while 3.5 differs
            // from its truncated value 3 and is reported.
            if (j.is_number_float() && j.get<double>() == std::trunc(j.get<double>())) {
                out = Argument(int(j.get<double>()));
                return true;
            }
            f.TypeError("an integer", j);
            return false;
        case Argument::Kind::Float:
            // A break in this switch leads to the shared "takes ..., got ..." line at the end. The
            // Int and Object cases report their own errors and return.
            if (!j.is_number()) break;
            out = Argument(j.get<float>());
            return true;
        case Argument::Kind::Text:
            if (!j.is_string()) break;
            out = Argument(j.get<std::string>());
            return true;
        case Argument::Kind::Bool:
            if (!j.is_boolean()) break;
            out = Argument(j.get<bool>());
            return true;
        case Argument::Kind::Vec2:
            if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
                out = Argument(Vec2{j[0].get<float>(), j[1].get<float>()});
                return true;
            }
            // The size check makes x and y the only keys, so {"x": 1, "y": 2, "z": 3} is refused
            // instead of losing z.
            if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y") && j["x"].is_number() &&
                j["y"].is_number()) {
                out = Argument(Vec2{j["x"].get<float>(), j["y"].get<float>()});
                return true;
            }
            break;
        case Argument::Kind::Object: {
            // Null is a valid object argument and gives an empty reference, so it skips the type
            // check below.
            if (j.is_null()) {
                out = Argument(Ref<Object>());
                return true;
            }
            Object* o = nullptr;
            if (m.argumentInTree || f.IsExternal(j)) {
                o = f.ResolveTreeRef(j);
                if (!o) return false;
            } else if (j.is_string()) {
                // A method without a loader gets an empty reference here, which ends in the same
                // "missing asset" error as a path that does not load.
                Ref<Object> loaded = m.loadArgument ? m.loadArgument(j.get<std::string>()) : Ref<Object>();
                o = loaded.get();
                if (!o) {
                    f.Error("missing asset '" + j.get<std::string>() + "'");
                    return false;
                }
            } else {
                f.TypeError("a resource path", j);
                return false;
            }
            // The object's class is checked while reading, so a mismatch is reported with its
            // place in the data. Invoke compares argument kinds only.
            if (!m.acceptsArgument(*o)) {
                f.Error(Describe(*o) + " is not a " + m.argumentType);
                return false;
            }
            out = Argument(Ref<Object>(o));
            return true;
        }
    }
    f.Error(std::string("method '") + m.name + "' takes " + Argument::KindName(m.argument) + ", got " +
            Json::Describe(j));
    return false;
}

// The counterpart of ReadArgument: the kind held by the argument picks the JSON form, and objects
// split by InTree just as the target does in Write.
OrderedJson WriteArgument(Fields& f, const Argument& a) {
    switch (a.kind()) {
        case Argument::Kind::None:
            return nullptr;
        case Argument::Kind::Int:
            return a.AsInt();
        case Argument::Kind::Float: {
            float v = a.AsFloat();
            return f.WriteValue(v);
        }
        case Argument::Kind::Text:
            return a.AsText();
        case Argument::Kind::Bool:
            return a.AsBool();
        case Argument::Kind::Vec2: {
            Vec2 v = a.AsVec2();
            return f.WriteValue(v);
        }
        case Argument::Kind::Object: {
            Object* o = a.AsObject();
            return InTree(o) ? f.WriteTreeRef(o) : f.WriteAssetRef(o);
        }
    }
    return nullptr;
}

// Responses in a template name objects of the tree, so they are read with the references.
bool ReadNow(Fields& f) {
    if (f.mode() == Fields::Mode::Write) return false;
    bool deferred = f.context().scope != nullptr;
    // With a scope, the Read pass only raises needsResolve. The builder sees the flag after the
    // component's Fields call and queues the component, and the Resolve pass then comes back here
    // and reads.
    if (f.mode() == Fields::Mode::Read && deferred) {
        f.context().needsResolve = true;
        return false;
    }
    // Read mode gets this far only without a scope. No later pass is needed then, so the data is
    // read at once.
    return f.mode() == Fields::Mode::Resolve || !deferred;
}
}  // namespace

bool Response::Invoke(const Argument& callerArgument) const {
    Object* t = target.get();
    if (!t) return false;
    // Looked up on each call, since target and method are public and may have changed after
    // reading.
    const MethodRegistry::Method* m = MethodRegistry::Find(*t, method);
    if (!m) {
        Log::Error("Response: ", Describe(*t), " has no method '", method, "'");
        return false;
    }
    const Argument& a = dynamic ? callerArgument : argument;
    // A method without an argument ignores whatever the caller passes. An argument of kind None is
    // let through to an object method, which matches Read accepting such a method without "arg".
    bool fits = m->argument == Argument::Kind::None || a.Fits(m->argument) ||
                (m->argument == Argument::Kind::Object && a.kind() == Argument::Kind::None);
    if (!fits) {
        Log::Error("Response: ", Describe(*t), ".", method, " takes ", Argument::KindName(m->argument),
                   ", got ", Argument::KindName(a.kind()));
        return false;
    }
    m->call(*t, a);
    return true;
}

// Works on locals and assigns the members only at the end, so a failed read leaves the earlier
// target, method and argument as they were.
bool Response::Read(Fields& f, const OrderedJson& j) {
    if (!j.is_object()) {
        f.TypeError("a response {\"target\": ..., \"method\": ...}", j);
        return false;
    }
    bool ok = true;
    // An unknown key does not stop the read at once: ok turns false and the checks below still
    // run, so one pass can report several mistakes.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!IsKey(it.key())) {
            f.Error("unknown key '" + it.key() + "' in a response");
            ok = false;
        }
    Object* t = nullptr;
    // The two sides are equal when both keys are present or both are absent, so this one test
    // refuses either case.
    if (j.contains("target") == j.contains("asset")) {
        f.Error("a response names either a \"target\" in the tree or an \"asset\"");
        return false;
    }
    if (j.contains("target")) {
        Fields::Scope scope(f, "target");
        t = f.ResolveTreeRef(j["target"]);
    } else {
        Fields::Scope scope(f, "asset");
        const OrderedJson& a = j["asset"];
        // Tested before the string check, so that a handle to something outside the tree is not
        // reported as a wrong resource path.
        if (f.IsExternal(a)) {
            t = f.ReadExternal(a);
        } else if (!a.is_string()) {
            f.TypeError("a resource path", a);
        } else {
            Ref<DataAsset> loaded = Resources::Load<DataAsset>(a.get<std::string>());
            t = loaded.get();
            if (!t) f.Error("missing asset '" + a.get<std::string>() + "'");
        }
    }
    // The method lookup below needs the object itself, so nothing more can be checked without one.
    if (!t) return false;
    if (!j.contains("method") || !j["method"].is_string()) {
        f.Error("a response needs a \"method\" name");
        return false;
    }
    std::string name = j["method"].get<std::string>();
    const MethodRegistry::Method* m = MethodRegistry::Find(*t, name);
    if (!m) {
        f.Error(Describe(*t) + " has no method '" + name + "'");
        return false;
    }
    bool isDynamic = false;
    if (j.contains("dynamic")) {
        if (!j["dynamic"].is_boolean()) {
            Fields::Scope scope(f, "dynamic");
            f.TypeError("true or false", j["dynamic"]);
            return false;
        }
        isDynamic = j["dynamic"].get<bool>();
    }
    Argument arg;
    // Only "dynamic": true conflicts with "arg"; a written false is the same as leaving the key
    // out.
    if (isDynamic && j.contains("arg")) {
        f.Error("a response has either \"arg\" or \"dynamic\": true");
        return false;
    }
    if (isDynamic && m->argument == Argument::Kind::None) {
        f.Error("method '" + name + "' takes no argument to pass on");
        return false;
    }
    if (j.contains("arg")) {
        if (!ReadArgument(f, j["arg"], *m, arg)) return false;
    } else if (!isDynamic && m->argument != Argument::Kind::None && m->argument != Argument::Kind::Object) {
        f.Error("method '" + name + "' takes " + Argument::KindName(m->argument) +
                "; give \"arg\" or \"dynamic\": true");
        return false;
    }
    // Unknown keys found at the start fail the response here, after the other checks had their
    // turn.
    if (!ok) return false;
    target = Ref<Object>(t);
    method = std::move(name);
    argument = std::move(arg);
    dynamic = isDynamic;
    return true;
}

void Response::ReadField(Fields& f, const OrderedJson& j) {
    if (ReadNow(f)) Read(f, j);
}

OrderedJson Response::Write(Fields& f) const {
    // A response whose target is gone becomes null, and ResponseList::WriteField leaves it out of
    // the list.
    Object* t = target.get();
    if (!t) return nullptr;
    OrderedJson out = OrderedJson::object();
    // The key chosen here decides which branch Read takes, so both sides must agree on what
    // belongs to the tree.
    if (InTree(t))
        out["target"] = f.WriteTreeRef(t);
    else
        out["asset"] = f.WriteAssetRef(t);
    out["method"] = method;
    if (dynamic)
        out["dynamic"] = true;
    else if (argument.kind() != Argument::Kind::None)
        out["arg"] = WriteArgument(f, argument);
    return out;
}

void ResponseList::Invoke(const Argument& argument) {
    // By index: a response may add to the list; one added now waits for the next call.
    size_t n = responses.size();
    // Two limits are needed: n holds back responses added during the loop, and the current size
    // stops it when some are removed. If the first of three clears the list, the loop ends at i =
    // 1.
    for (size_t i = 0; i < n && i < responses.size(); ++i) {
        Response r = responses[i];  // the list may change under the call
        r.Invoke(argument);
    }
    // Listeners run even when a response above failed, as the result of Response::Invoke is not
    // looked at.
    listeners_.Emit(argument);
}

// Nothing is checked here. A wrong method name or argument kind shows up as an error line when the
// list is invoked.
void ResponseList::Add(Ref<Object> target, std::string method, Argument argument) {
    Response r;
    r.target = std::move(target);
    r.method = std::move(method);
    r.argument = std::move(argument);
    responses.push_back(std::move(r));
}

Connection ResponseList::AddListener(std::function<void()> fn) {
    // The wrapper drops the argument, so both kinds of listener share one signal.
    return listeners_.Connect([fn = std::move(fn)](const Argument&) { fn(); });
}

Connection ResponseList::AddListener(std::function<void(const Argument&)> fn) {
    return listeners_.Connect(std::move(fn));
}

void ResponseList::ReadField(Fields& f, const OrderedJson& j) {
    if (!j.is_array()) {
        // In a template this runs in the Read pass and perhaps again in the Resolve pass;
        // reporting in Read alone keeps the error from appearing twice.
        if (f.mode() == Fields::Mode::Read) f.TypeError("a list of responses", j);
        return;
    }
    if (!ReadNow(f)) return;
    // Data replaces the list and does not add to it. As this comes after ReadNow, the old
    // responses stay until the entries are really read.
    responses.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        Fields::Scope scope(f, i);
        Response r;
        // A bad entry is dropped and the rest are kept, so positions in the list may differ from
        // those in the data.
        if (r.Read(f, j[i])) responses.push_back(std::move(r));
    }
}

OrderedJson ResponseList::WriteField(Fields& f) const {
    OrderedJson out = OrderedJson::array();
    for (size_t i = 0; i < responses.size(); ++i) {
        Fields::Scope scope(f, i);
        OrderedJson r = responses[i].Write(f);
        if (!r.is_null()) out.push_back(std::move(r));
    }
    return out;
}

}  // namespace engine
