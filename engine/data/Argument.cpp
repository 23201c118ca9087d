/*
 * Reads a variant by its kind and falls back to a neutral value instead of throwing on a mismatch.
 * The kind is the variant's index, so the Kind enumerators and the variant's alternatives must
 * stay in the same order.
 */
#include "engine/data/Argument.h"

namespace engine {

const char* Argument::KindName(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "nothing";
        case Kind::Int:
            return "an int";
        case Kind::Float:
            return "a float";
        case Kind::Text:
            return "a text";
        case Kind::Bool:
            return "a bool";
        case Kind::Vec2:
            return "a Vec2";
        case Kind::Object:
            return "an object";
    }
    return "nothing";
}

float Argument::AsFloat() const {
    if (kind() == Kind::Float) return std::get<float>(value_);
    if (kind() == Kind::Int) return float(std::get<int>(value_));
    return 0;
}

const std::string& Argument::AsText() const {
    // A static empty string gives the returned reference something to refer to when no text is
    // held.
    static const std::string empty;
    return kind() == Kind::Text ? std::get<std::string>(value_) : empty;
}

}  // namespace engine
