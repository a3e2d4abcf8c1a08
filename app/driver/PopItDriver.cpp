#include <string>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "game/tools/TapToPop.h"

namespace cs::app {

namespace {

// The can holds its nozzle 40 px above the finger.
Vec2 fingerBelowNozzle(const Autoplay& a) { return {0, -40 * a.engine().camera().pixelsPerUnit() / 128.f}; }

// The customer's case is the one shown; its bubbles are the ones to pop.
Object* shownBubbles(Autoplay& a) {
    Object* holder = a.find("CompletePhone");
    Object* bubbles = holder ? holder->find("Bubbles") : nullptr;
    return bubbles && bubbles->visibleInTree() ? bubbles : nullptr;
}

Routine sprayCase(Autoplay& a) {
    a.log("sprays the pop-it");
    co_await waitRealtime(0.8);  // a look at the case first
    co_await a.PaintCase(a.find("PhoneCase"), a.find("SprayCan"), fingerBelowNozzle(a));
}

// Pops bubbles in reading order, a player's pace apart, until the skip button offers the way on.
Routine popBubbles(Autoplay& a, Ref<Object> bubbles) {
    a.log("pops the bubbles");
    co_await waitRealtime(0.7);  // the case comes closer first
    for (int i = 0; bubbles && i < bubbles->childCount() && !a.shown("SkipPop"); ++i) {
        Object& bubble = bubbles->child(i);
        tapToPop* pop = bubble.get<tapToPop>();
        if (!pop || pop->popped()) continue;
        co_await a.Tap(bubble);
    }
    a.note("bubbles popped");
}

Routine skipRest(Autoplay& a) {
    a.log("skips the last bubbles");
    co_await waitRealtime(0.5);
    co_await a.Tap("SkipPop");
    co_await waitRealtime(0.8);
}

}  // namespace

// The spray first, then the bubbles until only a few are left, then the skip.
Routine playPopIt(Autoplay& a) {
    if (a.toolReady("SprayCan")) return sprayCase(a);
    Object* bubbles = shownBubbles(a);
    if (!bubbles || a.shown("AddOns")) return Routine();
    if (a.shown("SkipPop")) return skipRest(a);
    if (!a.noted("bubbles popped")) return popBubbles(a, bubbles);
    return Routine();
}

}  // namespace cs::app
