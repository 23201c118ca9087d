#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine::test {
namespace {

// Seeds whose first draw is the generator's largest or smallest output.
constexpr uint64_t kTopSeed = 36253084;       // first NextU32() is 4294967186: Value() is 1
constexpr uint64_t kBottomSeed = 2072576961;  // first NextU32() is 0: Value() is 0

std::vector<uint32_t> Draws(RandomSource& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextU32());
    return out;
}

TEST(Random, SeededSequencesRepeatExactly) {
    // The same numbers on every machine and build: saved games and tests depend on them.
    RandomSource a(42);
    EXPECT_EQ(Draws(a, 4), (std::vector<uint32_t>{2938066684u, 3175706369u, 2357928561u, 1412972586u}));
    RandomSource b(42);
    a.Seed(42);
    EXPECT_EQ(Draws(a, 100), Draws(b, 100));
    RandomSource other(43);
    b.Seed(42);
    EXPECT_NE(Draws(other, 4), Draws(b, 4));

    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[size_t(i)]);

    EXPECT_EQ(RandomSource(kTopSeed).Value(), 1.0f);
    EXPECT_EQ(RandomSource(kBottomSeed).Value(), 0.0f);
}

TEST(Random, IntRangeIncludesMinAndExcludesMax) {
    struct Case {
        int min, maxExclusive;
        int values;  // distinct values a long run must show
    };
    for (const Case& c : std::vector<Case>{{0, 3, 3},
                                           {-3, 3, 6},
                                           {5, 6, 1},
                                           {7, 7, 1},   // empty: min
                                           {10, 5, 1},  // reversed: min
                                           {INT_MIN, INT_MAX, 0},
                                           {INT_MAX - 2, INT_MAX, 2}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
        const bool empty = c.maxExclusive <= c.min;
        RandomSource r(7);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = r.Range(c.min, c.maxExclusive);
            seen.insert(v);
            if (empty)
                ASSERT_EQ(v, c.min);
            else
                ASSERT_TRUE(v >= c.min && v < c.maxExclusive) << v;
        }
        if (c.values) {
            EXPECT_EQ(int(seen.size()), c.values);
        }
        // The generator's extremes land on the ends.
        EXPECT_EQ(RandomSource(kBottomSeed).Range(c.min, c.maxExclusive), c.min);
        if (int64_t(c.maxExclusive) - c.min < (1 << 24)) {  // the top draw is within 2^7 of 2^32
            EXPECT_EQ(RandomSource(kTopSeed).Range(c.min, c.maxExclusive),
                      empty ? c.min : c.maxExclusive - 1);
        }
    }
}

TEST(Random, FloatRangeIncludesBothEndsAndNothingOutside) {
    struct Case {
        float min, max;
    };
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {-1, 1},
                                           {-3.0f, -0.8f},  // max - min rounds up: a naive lerp overshoots
                                           {-3.0f, -0.9f},  // rounds down: a naive lerp never reaches max
                                           {-0.5f, 16777215.0f},
                                           {5, 5},
                                           {2, -2},  // reversed: still between the two
                                           {-FLT_MAX, FLT_MAX}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        EXPECT_EQ(RandomSource(kBottomSeed).Range(c.min, c.max), c.min);
        EXPECT_EQ(RandomSource(kTopSeed).Range(c.min, c.max), c.max);
        RandomSource r(7);
        for (int i = 0; i < 20000; ++i) {
            float v = r.Range(c.min, c.max);
            ASSERT_TRUE(v >= lo && v <= hi) << v;
        }
    }
}

}  // namespace
}  // namespace engine::test
