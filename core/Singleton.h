#pragma once
// A StaticInstance of which the first copy wins: a later one destroys its own object when it wakes.
#include "engine/runtime/SingletonComponent.h"

namespace game {

inline constexpr engine::SingletonPolicy kSingleton{.secondCopy = engine::SecondCopy::DestroysItself,
                                                    .releasedAtQuit = true};

template <class T>
using Singleton = engine::SingletonComponent<T, kSingleton>;

}  // namespace game
