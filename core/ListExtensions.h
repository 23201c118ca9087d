/*
 * Shuffles a list in place, with a random source the caller may supply.
 */
#pragma once
// A Fisher-Yates shuffle of any indexable list.
#include <algorithm>
#include <iterator>

#include "engine/runtime/Random.h"

namespace game {

class ListExtensions {
public:
    template <class List>
    static void Shuffle(List& list, engine::RandomSource& random = engine::Random::Source()) {
        int count = int(std::size(list));
        auto first = std::begin(list);
        // The upper bound is exclusive: with four entries, i = 1 draws from 1 to 3, leaving
        // position 0 settled.
        for (int i = 0; i < count; ++i)
            std::iter_swap(std::next(first, i), std::next(first, random.Range(i, count)));
    }
};

}  // namespace game
