#include "content/cases/AcrylicTextures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/cases/PaintedLater.h"
#include "engine/runtime/Engine.h"

namespace cs::content {

namespace {

uint8_t toByte(float v) { return unitToByte(v); }

float bump(float d, float centre, float width) {
    const float u = (d - centre) / width;
    return expOrZero(-u * u);
}

// A repeatable value in 0..1 for an integer.
float hash(int n) {
    uint32_t h = static_cast<uint32_t>(n) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 65535.f;
}

// Smooth noise along a line: values at whole numbers, eased in between.
float noise(float x) {
    const float i = std::floor(x), t = x - i;
    const float s = t * t * (3 - 2 * t);
    const int n = static_cast<int>(i);
    return hash(n) + (hash(n + 1) - hash(n)) * s;
}

// Lightens towards white for v > 0 and darkens towards ink for v < 0.
Color shadeBy(Color c, float v) {
    const Color white{1, 1, 1, 1}, ink = Color::rgb(0x3B2E5A);
    return v >= 0 ? lerp(c, white, v) : lerp(c, ink, -v);
}

}  // namespace

// The seam under brush stroke k: a gentle wave of its own across the case.
float seam(int k, float x, float stroke) {
    const float amplitude = 2.f + 4.f * hash(k * 5 + 1), frequency = 0.02f + 0.03f * hash(k * 5 + 2);
    return static_cast<float>(k) * stroke + amplitude * std::sin(x * frequency + 6.3f * hash(k * 5 + 3));
}

namespace {

// What the coat does to each case pixel whatever its colour: how much the strokes lighten (> 0)
// or darken (< 0) it, and how much of the sheen lies on it. Worked out once for all colours.
struct CoatRelief {
    std::vector<float> shade, sheen;  // by pixel index; 0 off the case
};

CoatRelief coatReliefOf(const CaseSilhouette& s) {
    constexpr float kStroke = 38;  // height of one brush stroke, canvas pixels
    const PhoneModel& m = s.model();
    const size_t n = static_cast<size_t>(s.width()) * static_cast<size_t>(s.height());
    CoatRelief relief{std::vector<float>(n, 0.f), std::vector<float>(n, 0.f)};
    // A seam depends only on its stroke and the column: each is worked out once per column, for
    // every stroke a pixel of the canvas can lie next to (from the one above the top to two
    // below the bottom).
    const int firstSeam = static_cast<int>(std::floor(static_cast<float>(-bodyTop(m)) / kStroke)) - 1;
    const int lastSeam = static_cast<int>(std::floor((static_cast<float>(s.height() - bodyTop(m)) + 0.5f) / kStroke)) + 2;
    const int seams = lastSeam - firstSeam + 1;
    std::vector<float> seamAt(static_cast<size_t>(seams) * static_cast<size_t>(s.width()));
    for (int x = 0; x < s.width(); ++x) {
        const float bx = static_cast<float>(x - bodyLeft(m)) + 0.5f;
        for (int k = firstSeam; k <= lastSeam; ++k)
            seamAt[static_cast<size_t>(x) * static_cast<size_t>(seams) + static_cast<size_t>(k - firstSeam)] = seam(k, bx, kStroke);
    }
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            const float bx = static_cast<float>(x - bodyLeft(m)) + 0.5f, by = static_cast<float>(y - bodyTop(m)) + 0.5f;
            const float* column = &seamAt[static_cast<size_t>(x) * static_cast<size_t>(seams)];
            auto seamOf = [&](int k) { return column[k - firstSeam]; };
            // Which stroke the pixel is in: between the seam above and the one below.
            int k = static_cast<int>(std::floor(by / kStroke));
            float top = seamOf(k);
            float bottom = by < top ? top : seamOf(k + 1);
            if (by < top) {
                --k;
                top = seamOf(k);
            } else if (by >= bottom) {
                ++k;
                top = bottom;
                bottom = seamOf(k + 1);
            }
            const float height = bottom - top;
            const float across = (by - top) / height;
            const float tone = (hash(k * 7 + 3) - 0.5f) * 0.09f;
            // Bristle streaks: fine lines along the stroke that come and go.
            const float streaks = (noise((by - top) * 0.75f + static_cast<float>(k) * 13.f) - 0.5f) * 0.16f *
                                  (0.3f + 0.7f * noise(bx * 0.025f + static_cast<float>(k) * 7.f));
            // Paint piles up a little where two strokes meet: a soft seam with a light lip below it.
            const float ridge = -0.07f * bump(across, 0, 0.05f) - 0.05f * bump(across, 1, 0.05f) + 0.06f * bump(across, 0.1f, 0.05f);
            const float diagonal = (bx + 0.45f * by) / (static_cast<float>(m.width) + 0.45f * static_cast<float>(m.height));
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x);
            relief.shade[i] = tone + streaks + ridge;
            relief.sheen[i] = 0.2f * bump(diagonal, 0.3f, 0.08f);
        }
    return relief;
}

void paintCoat(const CaseSilhouette& s, const CoatRelief& relief, Color color, std::vector<Color32>& px) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x);
            const Color c = lerp(shadeBy(color, relief.shade[i]), Color{1, 1, 1, 1}, relief.sheen[i]);
            const auto b = unitToBytes(c);
            px[i] = {b[0], b[1], b[2], 255};
        }
}

// The brush strokes that a phone's acrylic coats share.
std::shared_ptr<SharedWork<CoatRelief>> sharedRelief(const CaseSilhouette& s) {
    return shareWork<CoatRelief>([s] { return coatReliefOf(s); });
}

}  // namespace

std::shared_ptr<Texture> makeAcrylicImage(const CaseSilhouette& s, Color color) {
    return paintedLater(s, "acrylic", sharedRelief(s), color, paintCoat);
}

std::vector<std::shared_ptr<Texture>> makeAcrylicImages(const CaseSilhouette& s) {
    return paintedLater(s, "acrylic", sharedRelief(s), kAcrylicColors, paintCoat);
}

std::shared_ptr<Texture> makeGlitterPiece(int shape) {
    constexpr int n = kGlitterPieceSize;
    constexpr float half = n / 2.f, r = half - 0.8f;
    auto inside = [shape](float u, float v) {  // u, v from the centre, pixels
        const float au = std::abs(u), av = std::abs(v);
        switch (shape) {
            case 1: return std::sqrt(au / r) + std::sqrt(av / r) < 1.f;  // four-pointed star
            case 2: return au / (r * 0.8f) + av / r < 1.f;               // diamond
            default: return av < r * 0.866f && au * 0.866f + av * 0.5f < r * 0.866f;  // hexagon
        }
    };
    auto t = std::make_shared<Texture>(n, n);
    t->debugName = "glitter piece " + std::to_string(shape);
    auto& px = t->pixelsForWrite();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Coverage from 4 x 4 samples keeps the small edges smooth.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f - half,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f - half);
            if (hits == 0) continue;
            const float u = static_cast<float>(x) + 0.5f - half, v = static_cast<float>(y) + 0.5f - half;
            // Facets: lit from the top left, a bright glint, a darker rim.
            float light = u + v < 0 ? 0.95f : 0.72f;
            if (!inside(u * 1.35f, v * 1.35f)) light *= 0.78f;
            light = std::max(light, bump(std::hypot(u + 2.f, v + 2.f), 0, 1.6f));
            const uint8_t l = toByte(light);
            px[static_cast<size_t>(y * n + x)] = {l, l, l, toByte(static_cast<float>(hits) / 16.f)};
        }
    return t;
}

std::size_t AcrylicImages::bytes() const {
    std::size_t total = static_cast<std::size_t>(silhouette.width()) * static_cast<std::size_t>(silhouette.height());
    for (const auto& c : colours) total += pictureBytes(c);
    return total;
}

AcrylicTextures::AcrylicTextures()
    : bare_(std::make_shared<Texture>(kCanvasWidth, kCanvasHeight)), phones_("acrylic", [](int phone) {
          auto images = std::make_shared<AcrylicImages>(kPhoneModels[static_cast<size_t>(phone)]);
          images->colours = makeAcrylicImages(images->silhouette);
          return images;
      }) {
    bare_->debugName = "bare case";
    for (int i = 0; i < kGlitterShapes; ++i) pieces_[static_cast<size_t>(i)] = makeGlitterPiece(i);
}

const std::shared_ptr<Texture>& AcrylicTextures::glitterPiece(int shape) const {
    return pieces_[static_cast<size_t>(std::clamp(shape, 0, kGlitterShapes - 1))];
}

AcrylicTextures& AcrylicTextures::shared(Engine& engine) {
    LookBudget& budget = LookBudget::shared(engine);  // made first, so that it goes after the sets
    AcrylicTextures& t = engine.services().get<AcrylicTextures>();
    t.phones_.useBudget(budget);
    t.phones_.runIn(engine);
    return t;
}

}  // namespace cs::content
