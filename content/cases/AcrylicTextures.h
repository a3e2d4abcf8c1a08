#pragma once
#include <array>
#include <memory>
#include <vector>

#include "content/cases/CaseSilhouette.h"
#include "content/cases/PhoneLooks.h"
#include "content/cases/PhoneModels.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace cs::content {

struct AcrylicColor {
    const char* name;
    Color color;
};

// The acrylic paints, in colour-number order.
inline constexpr std::array<AcrylicColor, 6> kAcrylicColors{{
    {"berry", Color::rgb(0xE8467C)},
    {"lilac", Color::rgb(0xB69CFF)},
    {"teal", Color::rgb(0x22B8A6)},
    {"blue", Color::rgb(0x3D8BFF)},
    {"butter", Color::rgb(0xFFE08A)},
    {"coral", Color::rgb(0xFF6F61)},
}};

// A glitter colour: most pieces in the main colour, one in six light and one dark.
struct GlitterColor {
    const char* name;
    Color main, light, dark;
};

// The glitters, in colour-number order. Gold (number 3) is the one in the bottle at the start.
inline constexpr std::array<GlitterColor, 5> kGlitterColors{{
    {"pink", Color::rgb(0xFF8FB1), Color::rgb(0xFFD6E3), Color::rgb(0xE8467C)},
    {"violet", Color::rgb(0xB69CFF), Color::rgb(0xE6DDFF), Color::rgb(0x7B5CFF)},
    {"mint", Color::rgb(0x7FE3C8), Color::rgb(0xD4F7EE), Color::rgb(0x22B8A6)},
    {"gold", Color::rgb(0xFFC02E), Color::rgb(0xFFF0B8), Color::rgb(0xE09A12)},
    {"sky", Color::rgb(0x8FD3FF), Color::rgb(0xDDF2FF), Color::rgb(0x3D8BFF)},
}};

// An acrylic coat of the colour over the silhouette: brush strokes across the case (bands that
// wave a little, each a shade lighter or darker, with bristle streaks and ridges where two
// strokes meet) and a satin sheen. Transparent outside the silhouette.
std::shared_ptr<Texture> makeAcrylicImage(const CaseSilhouette& silhouette, Color color);
// The same for every acrylic colour, in colour-number order (the strokes are worked out once).
std::vector<std::shared_ptr<Texture>> makeAcrylicImages(const CaseSilhouette& silhouette);

// A glitter piece: a small faceted flake in white and light greys, tinted by the piece's colour
// when drawn. `shape` 0..kGlitterShapes-1 picks a hexagon, a four-pointed star or a diamond.
inline constexpr int kGlitterShapes = 3;
inline constexpr int kGlitterPieceSize = 14;  // pixels of the case canvas
std::shared_ptr<Texture> makeGlitterPiece(int shape);

struct AcrylicImages {
    explicit AcrylicImages(const PhoneModel& model) : silhouette(model) {}
    CaseSilhouette silhouette;
    std::vector<std::shared_ptr<Texture>> colours;  // the brush targets, by acrylic colour number

    std::size_t bytes() const;
};

// The acrylic images (six 320 x 640 pictures, about 4.9 MB a phone), made when the game knows
// the phone comes next (prepare) or when first asked for, and kept while the looks' budget
// holds them; and the glitter flakes, made once.
class AcrylicTextures {
public:
    AcrylicTextures();
    // Phone numbers outside 0 to 9 take phone 0.
    const AcrylicImages& phone(int number) { return phones_.phone(number); }
    void prepare(int number) { phones_.prepare(number); }
    bool loaded(int number) const { return phones_.loaded(number); }
    std::size_t bytes() const { return phones_.bytes(); }
    const std::shared_ptr<Texture>& bare() const { return bare_; }  // the unpainted case
    const std::shared_ptr<Texture>& glitterPiece(int shape) const;

    static AcrylicTextures& shared(Engine& engine);

private:
    std::shared_ptr<Texture> bare_;
    std::array<std::shared_ptr<Texture>, kGlitterShapes> pieces_;
    PhoneLooks<AcrylicImages> phones_;
};

}  // namespace cs::content
