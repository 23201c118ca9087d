/*
 * Checks the small list, enum and dictionary helpers. The shuffles take their random source as an
 * argument, so the tests use fixed seeds and can replay the draws. The two shuffles are held to
 * different rules: one returns two elements in their old order, the other must be able to swap
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ListExtensions.h"
#include "core/MultiKeyDictionary.h"
#include "core/ShuffleExtension.h"
#include "core/TypesGit.h"
#include "core/Utils.h"

namespace {

using game::ListExtensions;
using game::ShuffleExtension;

TEST(ShuffleExtension, ShortListsAndTheTwoElementRoundTrip) {
    engine::RandomSource random(7);
    std::vector<int> none;
    ShuffleExtension::Shuffle(none, random);
    EXPECT_TRUE(none.empty());

    std::vector<std::string> one{"Apple"};
    ShuffleExtension::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<std::string>{"Apple"});

    // Two elements are swapped twice whatever the draws.
    for (uint64_t seed = 0; seed < 20; ++seed) {
        // With two elements the only position to draw is 1, so both draws swap 0 and 1: {1, 2}
        // becomes {2, 1} and then {1, 2} again.
        engine::RandomSource r(seed);
        std::vector<int> two{1, 2};
        ShuffleExtension::Shuffle(two, r);
        EXPECT_EQ(two, (std::vector<int>{1, 2})) << "seed " << seed;
    }
}

TEST(ShuffleExtension, ThreeOrMoreArePermutedAndTheFirstCanEndAnywhere) {
    std::set<size_t> placesOfFirst;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::RandomSource random(seed);
        std::vector<int> list{0, 1, 2, 3};
        ShuffleExtension::Shuffle(list, random);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{0, 1, 2, 3}.begin()));
        // Notes where the element 0 ended up; over 200 seeds each of the four places must turn up.
        placesOfFirst.insert(size_t(std::find(list.begin(), list.end(), 0) - list.begin()));
    }
    EXPECT_EQ(placesOfFirst, (std::set<size_t>{0, 1, 2, 3}));

    // Count draws, each of the others' positions 1..Count-1: the same seed gives the same order.
    engine::RandomSource a(42), b(42), expectedDraws(42);
    std::vector<int> x{1, 2, 3, 4, 5}, y{1, 2, 3, 4, 5}, replay{1, 2, 3, 4, 5};
    ShuffleExtension::Shuffle(x, a);
    ShuffleExtension::Shuffle(y, b);
    EXPECT_EQ(x, y);
    // Repeats the shuffle by hand: five times, element 0 changes places with one drawn from 1 to
    // 4. Range leaves out its upper end, or index 5 would lie outside the list.
    for (int i = 0; i < 5; ++i) std::swap(replay[0], replay[size_t(expectedDraws.Range(1, 5))]);
    EXPECT_EQ(x, replay);
    EXPECT_EQ(a.NextU32(), expectedDraws.NextU32());  // exactly Count draws were taken
}

TEST(ListExtensions, ShuffleIsAPermutationThatCanSwapTwo) {
    bool swapped = false;
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::RandomSource random(seed);
        std::vector<int> two{1, 2};
        ListExtensions::Shuffle(two, random);
        // One seed that swaps is enough; a single fixed seed might happen to leave the pair alone.
        swapped = swapped || two == std::vector<int>{2, 1};
    }
    EXPECT_TRUE(swapped);

    engine::RandomSource random(3);
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    ListExtensions::Shuffle(list, random);
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{0, 1, 2, 3, 4, 5}.begin()));
    std::vector<int> empty;
    ListExtensions::Shuffle(empty, random);
    EXPECT_TRUE(empty.empty());
}

TEST(Utils, ToEnumIgnoresCaseAndRefusesUnknownNames) {
    EXPECT_EQ(game::Utils::ToEnum<game::TypesGit>("magnifyingglass"), game::TypesGit::MagnifyingGlass);
    EXPECT_EQ(game::Utils::ToEnum<game::TypesGit>("KEY"), game::TypesGit::key);
    EXPECT_FALSE(game::Utils::ToEnum<game::TypesGit>("Magnets"));
    // The empty name is refused as well, rather than giving the first value.
    EXPECT_FALSE(game::Utils::ToEnum<game::TypesGit>(""));
}

TEST(MultiKeyDictionary, LookupAddsAnInnerDictionaryAndContainsKeyNeedsBoth) {
    game::MultiKeyDictionary<std::string, int, float> d;
    EXPECT_FALSE(d.ContainsKey("Map1", 3));
    // The mere lookup puts an empty inner dictionary under "Map1", so the size below is 1.
    // ContainsKey before it added nothing.
    EXPECT_TRUE(d["Map1"].empty());
    EXPECT_EQ(d.size(), 1u);
    d["Map1"][3] = 0.5f;
    EXPECT_TRUE(d.ContainsKey("Map1", 3));
    EXPECT_FALSE(d.ContainsKey("Map1", 4));
    EXPECT_FALSE(d.ContainsKey("Map2", 3));
}

}  // namespace
