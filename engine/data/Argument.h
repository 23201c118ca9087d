#pragma once
// The one argument a bound response passes: none, int, float, text, bool, Vec2 or an object.
#include <string>
#include <variant>

#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {

class Argument {
public:
    enum class Kind { None, Int, Float, Text, Bool, Vec2, Object };

    Argument() = default;
    Argument(int v) : value_(v) {}
    Argument(float v) : value_(v) {}
    Argument(double v) : value_(float(v)) {}
    Argument(bool v) : value_(v) {}
    Argument(std::string v) : value_(std::move(v)) {}
    Argument(const char* v) : value_(std::string(v)) {}
    Argument(Vec2 v) : value_(v) {}
    Argument(Ref<Object> v) : value_(std::move(v)) {}

    Kind kind() const { return Kind(value_.index()); }
    static const char* KindName(Kind kind);

    int AsInt() const { return kind() == Kind::Int ? std::get<int>(value_) : 0; }
    // Ints widen to floats.
    float AsFloat() const;
    const std::string& AsText() const;
    bool AsBool() const { return kind() == Kind::Bool && std::get<bool>(value_); }
    Vec2 AsVec2() const { return kind() == Kind::Vec2 ? std::get<Vec2>(value_) : Vec2{}; }
    // Null when none or destroyed.
    Object* AsObject() const {
        return kind() == Kind::Object ? std::get<Ref<Object>>(value_).get() : nullptr;
    }
    // Whether this argument can be passed where kind is wanted.
    bool Fits(Kind wanted) const {
        return kind() == wanted || (wanted == Kind::Float && kind() == Kind::Int);
    }

private:
    std::variant<std::monostate, int, float, std::string, bool, Vec2, Ref<Object>> value_;
};

}  // namespace engine
