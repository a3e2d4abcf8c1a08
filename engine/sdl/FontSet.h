#pragma once
#include <map>
#include <set>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace cs::sdl {

// The game's typefaces, each opened once on first use and set to the pixel size asked for:
// Comfortaa (bold for titles and buttons, regular for body text) and DejaVu Sans for the glyphs
// Comfortaa lacks. A font opened per size kept its own copy of the face's tables and shaping
// data (about 12 MB for the sizes the game's labels use). A font returned is good until the
// next call for the same typeface at another size.
class FontSet {
public:
    static constexpr const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    static constexpr const char* kComfortaaRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
    static constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kDejaVuRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // nullptr when the file cannot be opened (logged once per file).
    TTF_Font* primary(bool bold, int pixelSize) { return open(bold ? kComfortaaBold : kComfortaaRegular, pixelSize); }
    TTF_Font* fallback(bool bold, int pixelSize) { return open(bold ? kDejaVuBold : kDejaVuRegular, pixelSize); }

private:
    TTF_Font* open(const char* file, int pixelSize);
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::map<std::string, OpenFont> fonts_;
    std::set<std::string> failed_;
};

}  // namespace cs::sdl
