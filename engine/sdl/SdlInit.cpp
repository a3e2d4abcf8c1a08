#include "engine/sdl/SdlInit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace cs::sdl {

bool ensureInitialised() {
    static const bool ok = [] {
        // Touch also arrives as mouse events; the backends read only the mouse kind.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            logError(std::string("SDL video could not start: ") + SDL_GetError());
            return false;
        }
        // The game draws in 2D, in order: a depth buffer (SDL asks for one by default) would be
        // a screen's worth of memory that nothing reads.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        if (TTF_Init() != 0) {
            logError(std::string("SDL_ttf could not start: ") + TTF_GetError());
            return false;
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            logError(std::string("SDL_image has no PNG support: ") + IMG_GetError());
        return true;
    }();
    return ok;
}

void keepGraphicsLibraryLoaded() {
    static const bool loaded = [] {
        if (SDL_GL_LoadLibrary(nullptr) == 0) return true;
        SDL_ClearError();  // no GL: SDL's software renderer
        return false;
    }();
    (void)loaded;
}

namespace {
Log* g_log = nullptr;
}  // namespace

void logTo(Log* log) { g_log = log; }

void logError(const std::string& text) {
    if (g_log)
        g_log->error(text);
    else
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
}

}  // namespace cs::sdl
