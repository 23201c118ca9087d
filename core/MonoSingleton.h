#pragma once
// A service found or made on first use and kept across scene loads: T::Instance() never gives none.
// A second copy that wakes while one is registered destroys its own object.
#include "engine/runtime/SingletonComponent.h"

namespace game {

inline constexpr engine::SingletonPolicy kMonoSingleton{.secondCopy = engine::SecondCopy::DestroysItself,
                                                        .keptAcrossLoads = true,
                                                        .firstUse = engine::FirstUse::FindOrCreate};

template <class T>
using MonoSingleton = engine::SingletonComponent<T, kMonoSingleton>;

}  // namespace game
