#include "content/cases/MarblePatterns.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace cs::content {

namespace {

constexpr float kPi = 3.14159265f;


Color32 toColor32(Color c) {
    const auto b = unitToBytes(c);
    Color32 out;
    std::memcpy(&out, b.data(), sizeof out);  // the four bytes in one go
    return out;
}

// A repeatable pseudo-random value in 0..1 for a lattice point.
float lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float smooth(float t) { return t * t * (3 - 2 * t); }

// Smooth value noise in 0..1.
float valueNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// A few octaves of noise, in about -0.5..0.5.
float fractalNoise(float x, float y, uint32_t seed, int octaves = 4) {
    float sum = 0, amplitude = 0.5f, frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * (valueNoise(x * frequency, y * frequency, seed + static_cast<uint32_t>(octave) * 101u) - 0.5f);
        frequency *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum;
}

// A thin line where the wave crosses zero: 1 on the line, falling off to 0 within `width`.
float veinAt(float wave, float width) {
    const float u = wave / width;
    return expOrZero(-u * u);
}

// The slow-changing parts of a pattern at a point: where the vein wave is, how far it was pushed
// by the second noise, and how much cloud there is.
struct MarbleField {
    float phase, warpB, drift;
};

MarbleField fieldAt(const MarblePattern& p, float x, float y) {
    // Noise is sampled in units of about a fifth of the case's width.
    const float nx = x / 70.f, ny = y / 70.f;
    const float radians = p.angle * kPi / 180.f;
    const float across = (x * std::cos(radians) + y * std::sin(radians)) / 640.f;
    // The veins: a wave across the case, pushed about by noise so it swirls.
    const float warpA = fractalNoise(nx * 0.8f, ny * 0.8f, p.seed, 3);
    const float warpB = fractalNoise(nx + 7.3f, ny - 3.1f, p.seed + 17u);
    const float phase = 2 * kPi * (across * p.waves) + p.warp * (2.2f * warpA + 1.1f * warpB);
    // Clouds: broad soft drifts of the second colour.
    const float drift = std::clamp(0.5f + 1.6f * fractalNoise(nx * 0.6f + 3.f, ny * 0.6f, p.seed + 29u), 0.f, 1.f);
    return {phase, warpB, drift};
}

Color colourOf(const MarblePattern& p, const MarbleField& f) {
    const float wave = std::sin(f.phase);
    const float main = veinAt(wave, 0.09f);
    const float fine = veinAt(std::sin(f.phase * 2.1f + 1.7f + 3.f * f.warpB), 0.05f);
    const float nearVein = veinAt(wave, 0.45f);  // clouds gather beside the veins
    Color c = lerp(p.ground, p.cloud, std::clamp(0.55f * f.drift + 0.35f * nearVein, 0.f, 1.f));
    c = lerp(c, p.fineVein, 0.55f * fine);
    c = lerp(c, p.vein, 0.9f * main);
    c.a = 1;
    return c;
}

// The fields change slowly, so they are worked out every few pixels and blended between; the
// veins themselves are drawn per pixel from the blended wave.
class FieldGrid {
public:
    static constexpr int kStep = 4;
    FieldGrid(const MarblePattern& p, int width, int height)
        : columns_(width / kStep + 2), rows_(height / kStep + 2) {
        cells_.reserve(static_cast<size_t>(columns_ * rows_));
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < columns_; ++i)
                cells_.push_back(fieldAt(p, static_cast<float>(i * kStep), static_cast<float>(j * kStep)));
    }
    MarbleField at(float x, float y) const {
        const int i = std::min(static_cast<int>(x) / kStep, columns_ - 2), j = std::min(static_cast<int>(y) / kStep, rows_ - 2);
        const float tx = x / kStep - static_cast<float>(i), ty = y / kStep - static_cast<float>(j);
        const MarbleField& a = cell(i, j);
        const MarbleField& b = cell(i + 1, j);
        const MarbleField& c = cell(i, j + 1);
        const MarbleField& d = cell(i + 1, j + 1);
        auto blend = [&](float MarbleField::*v) { return lerp(lerp(a.*v, b.*v, tx), lerp(c.*v, d.*v, tx), ty); };
        return {blend(&MarbleField::phase), blend(&MarbleField::warpB), blend(&MarbleField::drift)};
    }

private:
    const MarbleField& cell(int i, int j) const { return cells_[static_cast<size_t>(j * columns_ + i)]; }
    int columns_, rows_;
    std::vector<MarbleField> cells_;
};

}  // namespace

Color marbleColourAt(const MarblePattern& p, float x, float y) { return colourOf(p, fieldAt(p, x, y)); }

namespace {

std::string marbleName(const CaseSilhouette& s, const MarblePattern& pattern) {
    return std::string("marble ") + pattern.name + " " + s.model().name;
}

void paintMarble(std::vector<Color32>& px, const CaseSilhouette& s, const MarblePattern& pattern) {
    const PhoneModel& m = s.model();
    const Color white{1, 1, 1, 1};
    const FieldGrid fields(pattern, s.width(), s.height());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            Color c = colourOf(pattern, fields.at(static_cast<float>(x), static_cast<float>(y)));
            // The polished-stone sheen: one soft diagonal band, as on the sprayed cases.
            const float bx = static_cast<float>(x - bodyLeft(m)), by = static_cast<float>(y - bodyTop(m));
            const float diagonal = (bx + 0.45f * by) / (static_cast<float>(m.width) + 0.45f * static_cast<float>(m.height));
            const float u = (diagonal - 0.32f) / 0.09f;
            c = lerp(c, white, 0.18f * expOrZero(-u * u));
            px[static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x)] = toColor32(c);
        }
}

}  // namespace

std::shared_ptr<Texture> makeMarbleImage(const CaseSilhouette& s, const MarblePattern& pattern) {
    return Texture::later(s.width(), s.height(), marbleName(s, pattern),
                          [s, pattern](std::vector<Color32>& px, int, int) { paintMarble(px, s, pattern); });
}

void paintMarbleImage(Texture& t, const CaseSilhouette& s, const MarblePattern& pattern) {
    t.debugName = marbleName(s, pattern);
    paintMarble(t.pixelsForWrite(), s, pattern);
}

std::shared_ptr<Texture> makeMarbleSwatch(const MarblePattern& pattern, int size) {
    return Texture::later(size, size, std::string("marble swatch ") + pattern.name, [pattern](std::vector<Color32>& px, int, int side) {
        const float radius = static_cast<float>(side) * 0.22f;
        // The swatch shows the middle of the case's pattern, scaled down.
        const float scale = 200.f / static_cast<float>(side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                if (!insideRoundedRect(cx, cy, 0, 0, static_cast<float>(side), static_cast<float>(side), radius)) continue;
                px[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] =
                    toColor32(marbleColourAt(pattern, 60.f + cx * scale, 220.f + cy * scale));
            }
    });
}

}  // namespace cs::content
