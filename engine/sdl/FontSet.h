#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace cs::sdl {

// The game's typefaces, opened per pixel size on first use: Comfortaa (bold for titles and
// buttons, regular for body text) and DejaVu Sans for the glyphs Comfortaa lacks.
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
    std::map<std::tuple<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

}  // namespace cs::sdl
