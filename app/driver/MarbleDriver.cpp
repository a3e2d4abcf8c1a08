/*
 * Tries marble patterns and then leaves for the add-ons: playMarble picks the step from what is on
 * screen, and the note left by choosePattern moves later calls on to the skip.
 */
#include <string>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

namespace {

Routine tryPattern(Autoplay& a, int pattern) {
    co_await a.Tap("Marble" + std::to_string(pattern));
    a.log("picks marble " + std::to_string(pattern));
    co_await waitRealtime(0.8);
}

// Two looks at the grid, as a player compares, then on to the add-ons.
Routine choosePattern(Autoplay& a) {
    Random& pick = a.engine().effectsRandom();
    co_await tryPattern(a, pick.range(0, 8));
    co_await tryPattern(a, pick.range(0, 8));
    a.note("marble chosen");
}

Routine skipToAddOns(Autoplay& a) {
    a.log("goes on to the add-ons");
    co_await a.Tap("SkipMarble");
    co_await waitRealtime(0.8);
}

}  // namespace

Routine playMarble(Autoplay& a) {
    if (!a.shown("MarbleGrid")) return Routine();
    // Tested before the skip button, so a button already on show waits until both picks are done.
    if (!a.noted("marble chosen")) return choosePattern(a);
    if (a.shown("SkipMarble")) return skipToAddOns(a);
    return Routine();
}

}  // namespace cs::app
