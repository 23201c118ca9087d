#pragma once
// A seedable random source with exact, portable results for a given seed.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    float Value();  // [0, 1]

private:
    uint64_t s_[2];
};

// The engine's shared source, reseeded by tests.
class Random {
public:
    static void InitState(uint64_t seed) { Source().Seed(seed); }
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static RandomSource& Source();
};

}  // namespace engine
