#include <cmath>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

namespace {

// Screen pixels per canvas unit.
float pixelsPerCanvasUnit(const Autoplay& a) { return a.engine().camera().pixelsPerUnit() / 128.f; }

// The brush holds its bristle tips 40 px above the finger.
Vec2 fingerBelowTip(const Autoplay& a) { return {0, -40 * pixelsPerCanvasUnit(a)}; }

Routine pickPaint(Autoplay& a) {
    int colour = a.engine().effectsRandom().range(0, 6);
    a.log("picks acrylic colour " + std::to_string(colour));
    co_await a.Tap("AcrylicColour" + std::to_string(colour));
    a.note("acrylic colour");
    co_await waitRealtime(2.8);  // the brush dips into the pot and comes over the case
}

Routine paintCase(Autoplay& a, Ref<Object> phoneCase) {
    a.log("paints the case with the brush");
    co_await a.PaintCase(phoneCase, a.find("Brush"), fingerBelowTip(a));
}

// Holds the bottle and sweeps its spout over the case from the top down, then lets go.
Routine pour(Autoplay& a, Ref<Object> phoneCase, double seconds) {
    Input& input = a.engine().input();
    Object* bottle = a.find("GlitterBottle");
    if (!bottle || !phoneCase) co_return;
    const Object* spout = a.find("Spout");
    const Vec2 spoutBelow = spout ? a.screenOf(*bottle) - a.screenOf(*spout) : Vec2{};
    const Vec2 from = a.screenOf(*bottle);
    const Vec2 centre = a.screenOf(*phoneCase) + spoutBelow;
    const float k = pixelsPerCanvasUnit(a);
    input.pointerDown(from);
    co_await nextFrame();
    const Vec2 start = centre + Vec2{-90 * k, 200 * k};
    for (int i = 1; i <= 20; ++i) {
        input.pointerMove(from + (start - from) * (static_cast<float>(i) / 20.f));
        co_await nextFrame();
    }
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(frames);
        input.pointerMove(centre + Vec2{-90 * k * std::cos(t * 40.f), (200 - 420 * t) * k});
        co_await nextFrame();
    }
    input.pointerUp(centre);
    co_await waitRealtime(0.6);
}

Routine sprinkleGlitter(Autoplay& a, Ref<Object> phoneCase) {
    Random& r = a.engine().effectsRandom();
    const int first = r.range(0, 5), second = (first + 1 + r.range(0, 4)) % 5;
    for (int colour : {first, second}) {
        a.log("pours glitter colour " + std::to_string(colour));
        co_await a.Tap("GlitterColour" + std::to_string(colour));
        co_await waitRealtime(0.5);
        co_await pour(a, phoneCase, 4);
    }
    a.log("closes the glitter");
    co_await a.Tap("GlitterDone");
    co_await waitRealtime(0.8);
}

}  // namespace

// A paint, the brush over the case until it is painted, then glitter in two colours.
Routine playAcrylic(Autoplay& a) {
    Ref<Object> phoneCase = a.find("PhoneCase");
    if (!phoneCase) return Routine();
    if (!a.noted("acrylic colour") && a.shown("AcrylicColours")) return pickPaint(a);
    if (a.noted("acrylic colour") && a.toolReady("Brush")) return paintCase(a, phoneCase);
    if (a.shown("GlitterColours") && a.shown("GlitterDone")) return sprinkleGlitter(a, phoneCase);
    return Routine();
}

}  // namespace cs::app
