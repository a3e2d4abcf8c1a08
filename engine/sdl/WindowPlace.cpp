/*
 * Keeps the window's place between runs as five integers in the settings store, treating a size
 * that is not positive as no place at all, both when loading and when saving.
 */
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
    // Only the size decides whether a place was saved; x and y are taken as they are, negative
    // values included.
    if (!s.hasKey(kWidth) || !s.hasKey(kHeight)) return std::nullopt;
    WindowPlace p;
    p.x = s.getInt(kX);
    p.y = s.getInt(kY);
    p.width = s.getInt(kWidth);
    p.height = s.getInt(kHeight);
    p.fullScreen = s.getInt(kFullScreen) != 0;
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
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
