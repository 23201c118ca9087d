#pragma once
// Bound responses: what a button's click or an event listener does, written in data.
//
//   "onClick": [{"target": "Panel#PopupShop", "method": "Buy", "arg": 3},
//               {"target": "Panel", "method": "SetActive", "arg": false},
//               {"asset": "Events/OnBuy", "method": "Raise"},
//               {"target": "Panel#Slider", "method": "SetValue", "dynamic": true}]
//
// "target" is an object or component of the tree by path, "asset" a data asset by resource path. The
// method is one registered with ENGINE_METHOD; its argument is the constant "arg" (of the method's kind:
// int, float, text, bool, [x, y], or a path for an object argument) or, with "dynamic", the caller's own.
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Argument.h"
#include "engine/data/Json.h"
#include "engine/runtime/Signal.h"

namespace engine {

class Fields;

class Response {
public:
    Ref<Object> target;
    std::string method;
    Argument argument;     // the constant argument
    bool dynamic = false;  // pass the caller's argument instead

    // Calls the method. False when the target is gone (skipped quietly) or the call cannot be made (an
    // error line: no such method, an argument of the wrong kind).
    bool Invoke(const Argument& callerArgument = {}) const;

    // Read from data; false (with an error line) leaves the response unusable.
    bool Read(Fields& f, const OrderedJson& j);
    OrderedJson Write(Fields& f) const;
    // In a template a response is read with the references, once the tree exists.
    void ReadField(Fields& f, const OrderedJson& j);
    OrderedJson WriteField(Fields& f) const { return Write(f); }
};

class ResponseList {
public:
    std::vector<Response> responses;

    ResponseList() = default;
    // Copies hold the same responses but not the listeners added in code.
    ResponseList(const ResponseList& o) : responses(o.responses) {}
    ResponseList& operator=(const ResponseList& o) {
        responses = o.responses;
        return *this;
    }

    // The responses in order, then the listeners added in code.
    void Invoke() { Invoke(Argument()); }
    void Invoke(int v) { Invoke(Argument(v)); }
    void Invoke(float v) { Invoke(Argument(v)); }
    void Invoke(bool v) { Invoke(Argument(v)); }
    void Invoke(const char* v) { Invoke(Argument(v)); }
    void Invoke(const std::string& v) { Invoke(Argument(v)); }
    void Invoke(Vec2 v) { Invoke(Argument(v)); }
    void Invoke(const Argument& argument);

    void Add(Ref<Object> target, std::string method, Argument argument = {});
    [[nodiscard]] Connection AddListener(std::function<void()> fn);
    [[nodiscard]] Connection AddListener(std::function<void(const Argument&)> fn);
    void RemoveAllListeners() { listeners_.DisconnectAll(); }
    size_t size() const { return responses.size(); }
    bool empty() const { return responses.empty(); }

    // In a template the list is read with the references, once the tree exists.
    void ReadField(Fields& f, const OrderedJson& j);
    OrderedJson WriteField(Fields& f) const;

private:
    Signal<const Argument&> listeners_;
};

}  // namespace engine
