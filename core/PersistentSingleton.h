#pragma once
// A Singleton kept across scene loads.
#include "engine/runtime/SingletonComponent.h"

namespace game {

inline constexpr engine::SingletonPolicy kPersistentSingleton{
    .secondCopy = engine::SecondCopy::DestroysItself, .keptAcrossLoads = true, .releasedAtQuit = true};

template <class T>
using PersistentSingleton = engine::SingletonComponent<T, kPersistentSingleton>;

}  // namespace game
