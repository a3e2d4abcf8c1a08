#pragma once
#include <cstdint>

namespace cs {

// The game's one seeded random source. Its own generator (xoshiro128**) and range mapping,
// so that a seed gives the same run with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int32_t range(int32_t minInclusive, int32_t maxExclusive);
    // Real number in [min, max], both bounds possible.
    float range(float min, float max);
    float value01();  // [0, 1]
    uint32_t next();

private:
    uint32_t s_[4]{};
};

}  // namespace cs
