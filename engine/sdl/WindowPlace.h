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

// The window's place from one run to the next, in the settings store under "window.x",
// "window.y", "window.width", "window.height" and "window.fullScreen". Nothing until a place
// was saved.
std::optional<WindowPlace> loadWindowPlace(SettingsStore& settings);
void saveWindowPlace(SettingsStore& settings, const WindowPlace& place);

}  // namespace cs::sdl
