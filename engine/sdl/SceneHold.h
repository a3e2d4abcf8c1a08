#pragma once
#include <cstdint>

namespace cs {
class Engine;
}

namespace cs::sdl {

class SdlRenderer;

// Keeps a freshly loaded scene off the screen until the pictures its first frame draws have
// been made on the worker: the window goes on showing the last frame shown (the loading overlay
// at full) and the game's steps wait, so nothing is missed. After kMaxSeconds the frame is
// shown with what is there.
//
// Before that, a load whose scene was announced waits, up to kMaxLoadWaitSeconds, while the
// pictures asked for it ahead are still coming in; the scene on show goes on meanwhile, frame
// after frame, so the player never sees the screen stop. Nothing waits before the first frame is
// shown: a start shows its first scene as soon as it can.
class SceneHold {
public:
    // Asked by the scene manager before it applies a load.
    bool delaysLoad(SdlRenderer& renderer);
    // A frame was shown.
    void shown() { anyShown_ = true; }
    // After the steps: a scene loaded since the last frame has all its pictures asked for, and
    // a scene announced since has what it drew when last shown asked for ahead.
    void prepareNewScene(Engine& engine, SdlRenderer& renderer);
    // After drawing: whether this frame is held back (a new scene whose pictures are on their
    // way); a held frame is not shown and the next frame draws again without stepping.
    bool holdsBack(SdlRenderer& renderer);
    // While holding: takes in what the worker made and says whether to go on waiting without
    // drawing. A held frame is drawn again only once every picture it missed is in, since each
    // frame drawn and not shown leaves its work queued in a software GL driver.
    bool waitsWithoutDrawing(SdlRenderer& renderer);
    bool active() const { return active_; }

    static constexpr double kMaxSeconds = 1.0;
    // The scene on show goes on meanwhile, so a load may wait longer than a held frame: long
    // enough for a first run's shop (a hundred pictures made from their files) when the privacy
    // question is answered at once.
    static constexpr double kMaxLoadWaitSeconds = 2.0;

private:
    uint64_t loadsSeen_ = 0, announcementsSeen_ = 0;
    bool newScene_ = false, active_ = false, anyShown_ = false;
    uint64_t delayingSince_ = 0;  // performance counter when a load began to wait, 0: none waits
    uint64_t since_ = 0;  // performance counter when the hold began
    int heldFrames_ = 0;
};

}  // namespace cs::sdl
