/*
 * Holds one font per file path and resizes it in place, so asking for another size also changes
 * the font returned earlier. A path that failed to open is remembered and not tried again.
 */
#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

FontSet::~FontSet() {
    for (auto& [file, open] : fonts_) TTF_CloseFont(open.font);
}

TTF_Font* FontSet::open(const char* file, int pixelSize) {
    if (auto it = fonts_.find(file); it != fonts_.end()) {
        OpenFont& open = it->second;
        if (open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0) {
                logError(std::string("Font size ") + std::to_string(pixelSize) + " could not be set: " + file + " (" + TTF_GetError() + ")");
                return nullptr;
            }
            // Stored only after the resize succeeded, so a size that failed is tried, and logged,
            // again on the next call.
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    if (failed_.count(file)) return nullptr;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font) {
        failed_.insert(file);
        logError(std::string("Font could not be opened: ") + file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    fonts_[file] = OpenFont{font, pixelSize};
    return font;
}

}  // namespace cs::sdl
