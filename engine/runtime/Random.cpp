/*
 * Generates repeatable random numbers by spreading one seed over two state words and mapping each
 * 32-bit draw onto the asked range.
 */
#include "engine/runtime/Random.h"

#include <algorithm>

namespace engine {

namespace {
// Advances x as well as returning a mixed value, so Seed's two calls fill the words differently.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

uint32_t RandomSource::NextU32() {
    // xorshift128+
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return uint32_t((s_[1] + b) >> 32);
}

int RandomSource::Range(int min, int maxExclusive) {
    // An empty range returns before drawing, so it leaves the sequence untouched.
    if (maxExclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    // Scales by multiply and shift: for Range(0, 10) a draw of 0x80000000 gives 5. The 64-bit
    // types keep even the full int range from overflowing.
    return int(int64_t(min) + int64_t((uint64_t(NextU32()) * span) >> 32));
}

float RandomSource::Value() { return float(double(NextU32()) / 4294967295.0); }

float RandomSource::Range(float min, float max) {
    // In double, so the ends come out exact (a float max - min rounds) and wide ranges do not overflow.
    double r = double(min) + (double(max) - double(min)) * double(Value());
    return float(std::clamp(r, double(std::min(min, max)), double(std::max(min, max))));
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace engine
