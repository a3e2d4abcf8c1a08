/*
 * Expands a 64-bit seed into four words of state and draws integers and real numbers from it
 * through next(). Each draw advances that state, so adding, dropping or reordering calls changes
 * what follows for the same seed.
 */
#include "engine/core/Random.h"

namespace cs {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
    // splitmix advances seed and maps different inputs to different outputs, so a and b can't both
    // be zero, a state next() would never leave.
    uint64_t a = splitmix(seed), b = splitmix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int32_t Random::range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    // With a span of 6, limit is 4294967292: the top four raw values are drawn again, so one call
    // may use several draws.
    do { r = next(); } while (r >= limit);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(r % span));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the highest draw reach 1.
float Random::value01() { return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value01(); }

}  // namespace cs
