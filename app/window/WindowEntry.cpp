// The window module's entry: the game asks it for the SDL side when a run needs a window or a
// screenshot (see WindowSide.h).
#include <SDL2/SDL.h>

#include "app/Backends.h"
#include "app/WindowSide.h"

namespace {

std::string prefPath(const char* organisation, const char* game) {
    char* p = SDL_GetPrefPath(organisation, game);
    std::string dir = p ? p : "";
    SDL_free(p);
    return dir;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const cs::app::WindowSide* casestudio_window_side() {
    static const cs::app::WindowSide side{
        cs::app::makeDesktopAudio, cs::app::windowViewportSize, cs::app::runWindowLoop,
        cs::app::saveOffscreenScreenshot, prefPath,
    };
    return &side;
}
