#include "engine/sdl/WindowPlace.h"

#include "engine/platform/Settings.h"

namespace cs::sdl {

namespace {
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kFullScreen = "window.fullScreen";
}  // namespace

std::optional<WindowPlace> loadWindowPlace(SettingsStore& s) {
    if (!s.hasKey(kWidth) || !s.hasKey(kHeight)) return std::nullopt;
    // Each value within what a window can be at all; whether a display shows it is the
    // window's own check when it opens.
    WindowPlace p;
    p.x = s.getIntWithin(kX, 0, -kFarthest, kFarthest);
    p.y = s.getIntWithin(kY, 0, -kFarthest, kFarthest);
    p.width = s.getIntWithin(kWidth, kMinWidth, kMinWidth, kMaxSide);
    p.height = s.getIntWithin(kHeight, kMinHeight, kMinHeight, kMaxSide);
    p.fullScreen = s.getFlag(kFullScreen);
    return p;
}

void saveWindowPlace(SettingsStore& s, const WindowPlace& p) {
    if (p.width <= 0 || p.height <= 0) return;  // never seen: keep what was there
    s.setInt(kX, p.x);
    s.setInt(kY, p.y);
    s.setInt(kWidth, p.width);
    s.setInt(kHeight, p.height);
    s.setInt(kFullScreen, p.fullScreen ? 1 : 0);
}

}  // namespace cs::sdl
