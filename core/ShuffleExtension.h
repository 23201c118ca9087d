#pragma once
// The game's shuffle: Count times, swap the first element with one drawn from the others. Not a
// Fisher-Yates shuffle (two elements always end as they began); the spawner and the daily tasks
// rely on exactly this sequence of draws.
#include <algorithm>
#include <iterator>

#include "engine/runtime/Random.h"

namespace game {

class ShuffleExtension {
public:
    template <class List>
    static void Shuffle(List& list, engine::RandomSource& random = engine::Random::Source()) {
        int count = int(std::size(list));
        if (count < 2) return;
        auto first = std::begin(list);
        for (int i = 0; i < count; ++i) std::iter_swap(first, std::next(first, random.Range(1, count)));
    }
};

}  // namespace game
