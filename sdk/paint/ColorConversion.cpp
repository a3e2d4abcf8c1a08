#include <cmath>
#include <cstdint>

#include "sdk/paint/BrushSettings.h"

namespace cs::paint {

namespace {

// Rounds explicitly instead of trusting the floating-point environment's rounding mode.
uint8_t channel(float value) {
    if (!(value > 0)) return 0;  // also catches NaN
    if (value >= 1) return 255;
    float scaled = value * 255.f;
    float whole = std::floor(scaled);
    float rest = scaled - whole;
    int n = static_cast<int>(whole);
    if (rest > 0.5f || (rest == 0.5f && n % 2 == 1)) ++n;
    return static_cast<uint8_t>(n);
}

}  // namespace

Color32 toColor32(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace cs::paint
