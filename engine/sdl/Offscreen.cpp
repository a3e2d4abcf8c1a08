/*
 * Builds a hidden window and a renderer on it, accelerated first and software second, then wraps
 * both in an SdlRenderer that draws to a texture.
 */
#include "engine/sdl/Offscreen.h"

#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

std::unique_ptr<SdlRenderer> makeOffscreenRenderer(int width, int height, const std::string& pictureRoot) {
    if (!ensureInitialised()) return nullptr;
    keepGraphicsLibraryLoaded();
    SDL_Window* window = SDL_CreateWindow("Case Studio (offscreen)", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window) {
        logError(std::string("Offscreen window could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl) {
        logError(std::string("Offscreen renderer could not be made: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Up to this point each failure destroys the window here; once adopt has been given it, the
    // failure path just lets the SdlRenderer go.
    auto r = std::make_unique<SdlRenderer>(sdl, width, height, SdlRenderer::Target::Texture, pictureRoot);
    r->adopt(window);
    if (!r->ok()) return nullptr;
    return r;
}

}  // namespace cs::sdl
