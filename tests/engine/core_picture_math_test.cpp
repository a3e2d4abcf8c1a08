// The exact helpers the generated case pictures use for every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

using namespace cs;

namespace {

// What the picture generators computed before: the library's rounding of the clamped channel.
uint8_t byLibrary(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

TEST(UnitToByte, RoundsEveryChannelValueAsTheLibraryDoes) {
    std::vector<float> values = {0.f,
                                 -0.f,
                                 1.f,
                                 -1.f,
                                 2.f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::denorm_min()};
    // The halfway points between two bytes and the floats on either side: where rounding can go wrong.
    for (int k = 0; k < 255; ++k) {
        const float half = (static_cast<float>(k) + 0.5f) / 255.f;
        for (float v : {half, std::nextafter(half, 0.f), std::nextafter(half, 1.f)}) values.push_back(v);
    }
    for (float v : values) EXPECT_EQ(unitToByte(v), byLibrary(v)) << "at " << v;
}

TEST(UnitToByte, AgreesWithTheLibraryAcrossTheWholeRange) {
    // Every 257th float from 0 to 1 (all 2^32 floats were compared once, outside the tests).
    uint32_t bits = 0, last;
    const float one = 1.f;
    std::memcpy(&last, &one, sizeof last);
    int mismatches = 0;
    for (; bits <= last; bits += 257) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (unitToByte(v) != byLibrary(v)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(UnitToByte, FourChannelsAtOnceRoundAsOneAtATime) {
    // The same table, a value in each channel and its neighbours in the others.
    std::vector<float> values = {0.f, -0.f, 1.f, -1.f, 2.f, std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(), 0.5f / 255.f, 254.5f / 255.f};
    for (int k = 0; k < 255; ++k) values.push_back(std::nextafter((static_cast<float>(k) + 0.5f) / 255.f, 0.f));
    for (size_t i = 0; i < values.size(); ++i) {
        const Color c{values[i], values[(i + 1) % values.size()], values[(i + 2) % values.size()], values[(i + 3) % values.size()]};
        const auto b = unitToBytes(c);
        EXPECT_EQ(b[0], unitToByte(c.r));
        EXPECT_EQ(b[1], unitToByte(c.g));
        EXPECT_EQ(b[2], unitToByte(c.b));
        EXPECT_EQ(b[3], unitToByte(c.a));
    }
}

TEST(ExpOrZero, IsTheLibrarysExpWhereverThatIsNotZero) {
    // Around the cut at -104 (every float below it gives 0 from the library too), and elsewhere.
    std::vector<float> values = {-104.f,  std::nextafter(-104.f, 0.f), -103.97f, -103.3f, -87.f, -20.f, -1.f, -0.f, 0.f,
                                 1.f,     88.f, std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float x = -110.f; x < -100.f; x += 0.01f) values.push_back(x);
    for (float x : values) {
        const float want = std::exp(x), got = expOrZero(x);
        if (std::isnan(want)) EXPECT_TRUE(std::isnan(got)) << "at " << x;
        else EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "at " << x << ": " << want << " against " << got;
    }
}
