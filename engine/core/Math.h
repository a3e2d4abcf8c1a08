#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cs {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrMagnitude()); }
};

inline constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// Colour with float channels from 0 to 1, as the engine and the game pass them around.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A channel from 0..1 to a byte: clamped, times 255, rounded half away from zero, exactly as
// std::lround would round it (NaN gives 0). Written out because the generated pictures do this
// four times a pixel and the library call costs more than the rest of the pixel.
inline uint8_t unitToByte(float v) {
    const float clamped = v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;  // NaN fails the test too
    const float s = clamped * 255.f;
    const int whole = static_cast<int>(s);  // s is 0..255: truncating is rounding down
    // s - whole is exact: it only drops the integer bits of s.
    return static_cast<uint8_t>(whole + (s - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// e^x exactly as std::exp gives it for a float, without the call where that is 0 anyway (x at
// or below -104, every such float checked): the bells of the generated pictures fall that far
// over most of a picture, and the library takes a slow way to its 0.
inline float expOrZero(float x) { return x <= -104.f ? 0.f : std::exp(x); }

// The four channels of a colour to bytes at once, each exactly as unitToByte does it.
inline std::array<uint8_t, 4> unitToBytes(Color c) {
#if defined(__SSE2__)
    __m128 v = _mm_set_ps(c.a, c.b, c.g, c.r);  // built in registers: no trip through memory
    v = _mm_max_ps(v, _mm_setzero_ps());  // a NaN gives the second operand: 0
    v = _mm_min_ps(v, _mm_set1_ps(1.f));
    v = _mm_mul_ps(v, _mm_set1_ps(255.f));
    __m128i whole = _mm_cvttps_epi32(v);
    const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
    whole = _mm_sub_epi32(whole, _mm_castps_si128(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5f))));  // true is -1
    const __m128i words = _mm_packs_epi32(whole, whole);
    const uint32_t packed = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    std::array<uint8_t, 4> out;
    std::memcpy(out.data(), &packed, sizeof packed);
    return out;
#else
    return {unitToByte(c.r), unitToByte(c.g), unitToByte(c.b), unitToByte(c.a)};
#endif
}

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // x, y: lower-left corner
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float deg2rad(float d) { return d * kPi / 180.f; }
inline constexpr float rad2deg(float r) { return r * 180.f / kPi; }

}  // namespace cs
