#include "content/cases/CaseTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Engine.h"

namespace cs::content {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Color32 toColor32(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

float smoothstep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float bump(float d, float centre, float width) {
    const float u = (d - centre) / width;
    return std::exp(-u * u);
}

// Where a pixel lies on the case body: 0..1 down the body, and 0..1 along the diagonal from
// the top-left corner, on which the sheen bands sit.
struct BodyPlace {
    float down, diagonal;
};

BodyPlace placeOf(const PhoneModel& m, int x, int y) {
    const float bx = static_cast<float>(x - bodyLeft(m)) + 0.5f, by = static_cast<float>(y - bodyTop(m)) + 0.5f;
    const float w = static_cast<float>(m.width), h = static_cast<float>(m.height);
    return {by / h, (bx + 0.45f * by) / (w + 0.45f * h)};
}

// Paints every silhouette pixel with colourAt(place); the rest stays transparent.
template <class ColourAt>
std::shared_ptr<Texture> fillSilhouette(const CaseSilhouette& s, const char* what, ColourAt colourAt) {
    auto t = std::make_shared<Texture>(s.width(), s.height());
    t->debugName = std::string(what) + " " + s.model().name;
    auto& px = t->pixelsForWrite();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.contains(x, y)) px[static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x)] = colourAt(placeOf(s.model(), x, y));
    return t;
}

}  // namespace

std::shared_ptr<Texture> makeBareImage() {
    auto t = std::make_shared<Texture>(kCanvasWidth, kCanvasHeight);
    t->debugName = "bare case";
    return t;
}

std::shared_ptr<Texture> makeGlueImage(const CaseSilhouette& s) {
    return fillSilhouette(s, "glue", [](BodyPlace p) {
        // A broad soft band and a thin bright streak beside it, as on wet glue.
        const float sheen = 0.17f * bump(p.diagonal, 0.30f, 0.07f) + 0.10f * bump(p.diagonal, 0.40f, 0.015f);
        return toColor32({1, 1, 1, 0.55f + sheen});
    });
}

std::shared_ptr<Texture> makeSprayImage(const CaseSilhouette& s, Color color) {
    const Color white{1, 1, 1, 1};
    const Color tint = lerp(color, white, 0.45f);
    return fillSilhouette(s, "spray", [=](BodyPlace p) {
        Color c = lerp(tint, color, smoothstep(p.down));
        c = lerp(c, white, 0.22f * bump(p.diagonal, 0.32f, 0.09f));
        c.a = 1;
        return toColor32(c);
    });
}

CaseTextures::CaseTextures() : bare_(makeBareImage()) {}

const CaseImages& CaseTextures::phone(int number) {
    const size_t i = number >= 0 && static_cast<size_t>(number) < phones_.size() ? static_cast<size_t>(number) : 0;
    if (!phones_[i]) {
        auto images = std::make_unique<CaseImages>(kPhoneModels[i]);
        images->base = bare_;
        images->glue = makeGlueImage(images->silhouette);
        for (const SprayColor& c : kSprayColors) images->spray.push_back(makeSprayImage(images->silhouette, c.color));
        phones_[i] = std::move(images);
    }
    return *phones_[i];
}

void CaseTextures::loadAll() {
    for (size_t i = 0; i < phones_.size(); ++i) phone(static_cast<int>(i));
}

bool CaseTextures::loaded(int number) const {
    return number >= 0 && static_cast<size_t>(number) < phones_.size() && phones_[static_cast<size_t>(number)] != nullptr;
}

CaseTextures& CaseTextures::shared() { return Engine::current().services().get<CaseTextures>(); }

}  // namespace cs::content
