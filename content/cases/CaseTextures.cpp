#include "content/cases/CaseTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "content/cases/PaintedLater.h"
#include "engine/runtime/Engine.h"

namespace cs::content {

namespace {

Color32 toColor32(Color c) {
    const auto b = unitToBytes(c);
    Color32 out;
    std::memcpy(&out, b.data(), sizeof out);  // the four bytes in one go
    return out;
}

float smoothstep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float bump(float d, float centre, float width) {
    const float u = (d - centre) / width;
    return expOrZero(-u * u);
}

// Distance from a point inside a rounded rectangle (centred at 0, half sizes hw, hh) to its edge.
float insideDistance(float px, float py, float hw, float hh, float r) {
    const float qx = std::abs(px) - (hw - r), qy = std::abs(py) - (hh - r);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
    return std::max(0.f, -outside);
}

// Where a pixel lies on the case body: 0..1 down the body, 0..1 along the diagonal from the
// top-left corner, on which the sheen bands sit, and how many pixels in from the body's edge
// (worked out only for the pictures that ask).
struct BodyPlace {
    float down, diagonal;
    float bx, by;  // from the body's top-left corner
    const PhoneModel* model;
    float fromEdge() const {
        const float w = static_cast<float>(model->width), h = static_cast<float>(model->height);
        return insideDistance(bx - w / 2, by - h / 2, w / 2, h / 2, static_cast<float>(model->cornerRadius));
    }
};

BodyPlace placeOf(const PhoneModel& m, int x, int y) {
    const float bx = static_cast<float>(x - bodyLeft(m)) + 0.5f, by = static_cast<float>(y - bodyTop(m)) + 0.5f;
    const float w = static_cast<float>(m.width), h = static_cast<float>(m.height);
    return {by / h, (bx + 0.45f * by) / (w + 0.45f * h), bx, by, &m};
}

// Paints every silhouette pixel with colourAt(place) when the picture is first needed; the rest
// stays transparent.
template <class ColourAt>
std::shared_ptr<Texture> fillSilhouette(const CaseSilhouette& s, const char* what, ColourAt colourAt) {
    return Texture::later(s.width(), s.height(), std::string(what) + " " + s.model().name,
                          [s, colourAt](std::vector<Color32>& px, int, int) {
                              for (int y = 0; y < s.height(); ++y)
                                  for (int x = 0; x < s.width(); ++x)
                                      if (s.contains(x, y))
                                          px[static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x)] =
                                              colourAt(placeOf(s.model(), x, y));
                          });
}

}  // namespace

std::shared_ptr<Texture> makeBareImage() {
    auto t = std::make_shared<Texture>(kCanvasWidth, kCanvasHeight);
    t->debugName = "bare case";
    return t;
}

std::shared_ptr<Texture> makeCaseMask(const CaseSilhouette& s) {
    auto t = std::make_shared<Texture>(kCanvasWidth, kCanvasHeight);
    t->debugName = "case mask";
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (s.contains(x, y)) t->set(x, y, Color32{255, 255, 255, 255});
    return t;
}

std::shared_ptr<Texture> makeGlueImage(const CaseSilhouette& s) {
    // Wet glue on a white case: a thin cool wash that pools a little deeper along the rim, with
    // a broad soft gleam and a sharp bright streak across it where the light catches.
    const Color wash = Color::rgb(0xB4DCFF), pool = Color::rgb(0x8CC4F5), white{1, 1, 1, 1};
    return fillSilhouette(s, "glue", [=](BodyPlace p) {
        const float rim = 1 - smoothstep(p.fromEdge() / 16.f);
        Color c = lerp(wash, pool, rim);
        c.a = 0.42f + 0.18f * rim;
        const float gleam = std::min(1.f, 0.75f * bump(p.diagonal, 0.30f, 0.07f) + bump(p.diagonal, 0.41f, 0.014f));
        c = lerp(c, white, gleam);
        c.a = 0.42f + 0.18f * rim + (0.9f - 0.42f - 0.18f * rim) * gleam;
        return toColor32(c);
    });
}

namespace {

// What the spray leaves on each case pixel whatever its colour: how far it lies along the
// gradient down the body, and how much sheen is on it. Worked out once for all the colours.
struct SprayShade {
    std::vector<float> down, sheen;  // by pixel index; 0 off the case
};

SprayShade sprayShadeOf(const CaseSilhouette& s) {
    const size_t n = static_cast<size_t>(s.width()) * static_cast<size_t>(s.height());
    SprayShade shade{std::vector<float>(n, 0.f), std::vector<float>(n, 0.f)};
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            const BodyPlace p = placeOf(s.model(), x, y);
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x);
            shade.down[i] = smoothstep(p.down);
            shade.sheen[i] = 0.22f * bump(p.diagonal, 0.32f, 0.09f);
        }
    return shade;
}

// A vertical gradient from a light tint at the top to the colour at the bottom, with a soft sheen.
void paintSpray(const CaseSilhouette& s, const SprayShade& shade, Color color, std::vector<Color32>& px) {
    const Color white{1, 1, 1, 1};
    const Color tint = lerp(color, white, 0.45f);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x);
            Color c = lerp(tint, color, shade.down[i]);
            c = lerp(c, white, shade.sheen[i]);
            c.a = 1;
            px[i] = toColor32(c);
        }
}

// The gradient and sheen that a phone's spray colours share.
std::shared_ptr<SharedWork<SprayShade>> sharedSprayShade(const CaseSilhouette& s) {
    return shareWork<SprayShade>([s] { return sprayShadeOf(s); });
}

}  // namespace

std::shared_ptr<Texture> makeSprayImage(const CaseSilhouette& s, Color color) {
    return paintedLater(s, "spray", sharedSprayShade(s), color, paintSpray);
}

std::vector<std::shared_ptr<Texture>> makeSprayImages(const CaseSilhouette& s) {
    return paintedLater(s, "spray", sharedSprayShade(s), kSprayColors, paintSpray);
}

std::size_t CaseImages::bytes() const {
    std::size_t total = static_cast<std::size_t>(silhouette.width()) * static_cast<std::size_t>(silhouette.height()) + pictureBytes(glue);
    for (const auto& s : spray) total += pictureBytes(s);
    return total;
}

CaseTextures::CaseTextures()
    : bare_(makeBareImage()),
      // The bare image is made once, here; the worker only hands it on.
      phones_("spray", [bare = bare_](int phone) {
          auto images = std::make_shared<CaseImages>(kPhoneModels[static_cast<size_t>(phone)]);
          images->base = bare;
          images->glue = makeGlueImage(images->silhouette);
          images->spray = makeSprayImages(images->silhouette);
          return images;
      }) {}

void CaseTextures::loadAll() {
    for (int i = 0; i < static_cast<int>(kPhoneModels.size()); ++i) phone(i);
}

CaseTextures& CaseTextures::shared(Engine& engine) {
    LookBudget& budget = LookBudget::shared(engine);  // made first, so that it goes after the sets
    CaseTextures& t = engine.services().get<CaseTextures>();
    t.useBudget(budget);
    t.runIn(engine);
    return t;
}

}  // namespace cs::content
