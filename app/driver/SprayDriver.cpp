/*
 * Takes a case through glue, colour and drying. Each call of playSpray looks at the tools and
 * returns the routine for one of them, testing glue first, then the can, then the dryer. Objects
 * that must outlast a wait are held as Ref and tested again, since they can go away while a
 * routine is suspended.
 */
#include <cmath>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

namespace {

// The tools hold their tip 40 px above the finger.
Vec2 fingerBelowTip(const Autoplay& a) { return {0, -40 * a.engine().camera().pixelsPerUnit() / 128.f}; }

Routine spreadGlue(Autoplay& a, Ref<Object> phoneCase) {
    a.log("spreads the glue");
    co_await a.PaintCase(phoneCase, a.find("GlueBottle"), fingerBelowTip(a));
}

Routine sprayColour(Autoplay& a, Ref<Object> phoneCase) {
    // The note keeps the colour to one pick: a later call for the same can goes straight on
    // painting.
    if (!a.noted("spray colour") && a.shown("SprayColours")) {
        int colour = a.engine().effectsRandom().range(0, 6);
        co_await a.Tap("SprayColour" + std::to_string(colour));
        a.note("spray colour");
        a.log("picks spray colour " + std::to_string(colour));
    }
    co_await a.PaintCase(phoneCase, a.find("SprayCan"), fingerBelowTip(a));
}

Routine dryCase(Autoplay& a, Ref<Object> phoneCase) {
    a.log("dries the case");
    Input& input = a.engine().input();
    Ref<Object> dryer = a.find("HairDryer");
    if (!dryer || !phoneCase) co_return;
    Vec2 from = a.screenOf(*dryer);
    input.pointerDown(from);
    co_await nextFrame();
    if (!phoneCase) co_return;
    Vec2 to = a.screenOf(*phoneCase);
    // Moves in 20 equal steps, one a frame, so the drag passes over the points between; step 5 is
    // a quarter of the way.
    for (int i = 1; i <= 20; ++i) {
        input.pointerMove(from + (to - from) * (static_cast<float>(i) / 20.f));
        co_await nextFrame();
    }
    // Keep it moving gently over the case until it is dry.
    for (int f = 0; f < 240 && dryer && dryer->position().x < 5; ++f) {
        // Swings up to 30 px to either side; at 0.15 radians a frame, one full swing takes about
        // 42 frames.
        input.pointerMove(to + Vec2{30.f * std::sin(static_cast<float>(f) * 0.15f), 0});
        co_await nextFrame();
    }
    input.pointerUp(to);
    co_await waitRealtime(1.2);
}

}  // namespace

// Glue, a spray colour, then the hair dryer; a tool is ready once its introduction has ended.
Routine playSpray(Autoplay& a) {
    Ref<Object> phoneCase = a.find("PhoneCase");
    if (!phoneCase) return Routine();
    if (a.toolReady("GlueBottle")) return spreadGlue(a, phoneCase);
    if (a.toolReady("SprayCan")) return sprayColour(a, phoneCase);
    // The same limit of 5 ends the loop in dryCase, so a dryer that has moved past it is not
    // picked up again.
    if (a.shown("HairDryer") && a.find("HairDryer")->position().x < 5) return dryCase(a, phoneCase);
    return Routine();
}

}  // namespace cs::app
