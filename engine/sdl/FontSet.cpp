#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>

#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontSet::open(const char* file, int pixelSize) {
    auto key = std::make_tuple(std::string(file), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_.count(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font) {
        failed_.insert(file);
        logError(std::string("Font could not be opened: ") + file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

}  // namespace cs::sdl
