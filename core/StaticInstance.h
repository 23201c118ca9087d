#pragma once
// Base of a service reached through T::Instance(): set when a copy wakes (the latest wins, no duplicate
// test), cleared at quit, when every copy also destroys its object.
#include "engine/runtime/SingletonComponent.h"

namespace game {

inline constexpr engine::SingletonPolicy kStaticInstance{.releasedAtQuit = true};

template <class T>
using StaticInstance = engine::SingletonComponent<T, kStaticInstance>;

}  // namespace game
