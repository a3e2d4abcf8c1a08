#pragma once
#include <optional>

namespace cs {
class SettingsStore;
}

namespace cs::sdl {

// Where the window is: its place and size in screen points while not full screen, and whether
// it is full screen.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullScreen = false;
};

// What a window can be: SDL makes none wider or taller than kMaxSide; the game's own least size;
// and no place farther than kFarthest from the desktop's origin.
inline constexpr int kMinWidth = 180, kMinHeight = 320, kMaxSide = 16384, kFarthest = 1 << 20;

// The window's place from one run to the next, in the settings store under "window.x",
// "window.y", "window.width", "window.height" and "window.fullScreen". Nothing until a place
// was saved; a stored value beyond what a window can be is repaired with a line.
std::optional<WindowPlace> loadWindowPlace(SettingsStore& settings);
void saveWindowPlace(SettingsStore& settings, const WindowPlace& place);

}  // namespace cs::sdl
