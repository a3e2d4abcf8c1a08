/*
 * Looks for a shown button before a frame, presses the pointer at its place on the screen, lets go
 * two calls of beforeFrame later, and rests for 30 calls before it looks again.
 */
#include "app/Autoplay.h"

#include "engine/core/Object.h"

namespace cs::app {

void Autoplay::tapAt(Vec2 screen) {
    engine_.input().pointerDown(screen);
    pressedAt_ = screen;
    releaseIn_ = 2;
}

bool Autoplay::tapIfShown(const std::string& objectName) {
    Object* o = engine_.scenes().active().find(objectName);
    if (!o) o = engine_.scenes().persistent().find(objectName);
    if (!o || !o->activeInHierarchy()) return false;
    tapAt(engine_.camera().WorldToScreenPoint(o->position()).xy());
    return true;
}

void Autoplay::beforeFrame() {
    if (releaseIn_ > 0 && --releaseIn_ == 0) {
        engine_.input().pointerUp(pressedAt_);
        releaseIn_ = -1;
        cooldown_ = 30;
        return;
    }
    // A press is still down here: the first call after it takes releaseIn_ from 2 to 1, and
    // nothing else is tapped until the release.
    if (releaseIn_ >= 0) return;
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    // What a player does on each screen, in the order they would look for it.
    static const char* const kButtons[] = {"AcceptButton"};
    for (const char* name : kButtons)
        if (tapIfShown(name)) return;
}

}  // namespace cs::app
