#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "content/cases/CaseSilhouette.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace cs::content {

// One marble look: a ground colour with soft clouds of a second colour, crossed by veins of a
// third. The veins follow a warped wave, so no two patterns run the same way.
struct MarblePattern {
    const char* name;
    Color ground;      // the stone itself
    Color cloud;       // soft drifts through the ground
    Color vein;        // the main veins
    Color fineVein;    // thin veins beside the main ones
    float angle;       // direction the veins run, degrees from horizontal
    float waves;       // how many vein bands cross the case
    float warp;        // how far the veins wander
    uint32_t seed;     // the noise that shapes clouds and veins
};

// The patterns of the marble grid, in button order.
inline constexpr std::array<MarblePattern, 8> kMarblePatterns{{
    {"carrara", Color::rgb(0xFFF6EC), Color::rgb(0xE9E2F5), Color::rgb(0x6F6A8A), Color::rgb(0xB9B2CC), 62, 3.2f, 2.6f, 11},
    {"rose quartz", Color::rgb(0xFFE3EC), Color::rgb(0xFF8FB1), Color::rgb(0xE8467C), Color::rgb(0xFFFFFF), 35, 2.6f, 3.0f, 23},
    {"lilac swirl", Color::rgb(0xEDE6FF), Color::rgb(0xB69CFF), Color::rgb(0x7B5CFF), Color::rgb(0xFFFFFF), 110, 3.0f, 3.4f, 37},
    {"mint jade", Color::rgb(0xE3FAF3), Color::rgb(0x7FE3C8), Color::rgb(0x22B8A6), Color::rgb(0xFFFFFF), 20, 2.4f, 2.8f, 41},
    {"midnight gold", Color::rgb(0x3B2E5A), Color::rgb(0x5A4A85), Color::rgb(0xFFC02E), Color::rgb(0xFFE08A), 48, 2.8f, 3.2f, 53},
    {"ocean", Color::rgb(0xE6F5FF), Color::rgb(0x8FD3FF), Color::rgb(0x3D8BFF), Color::rgb(0xFFFFFF), 140, 3.4f, 2.4f, 67},
    {"peach sunset", Color::rgb(0xFFF0E3), Color::rgb(0xFFB38A), Color::rgb(0xFF6F61), Color::rgb(0xFFE08A), 75, 2.2f, 3.6f, 79},
    {"berry ink", Color::rgb(0xE8467C), Color::rgb(0xB02F62), Color::rgb(0xFFF6EC), Color::rgb(0xFF8FB1), 28, 3.0f, 3.0f, 97},
}};

// The marble colour at a point of the case canvas (pixels, y down); the same point gives the
// same colour on every phone, so a pattern looks alike on all ten cases.
Color marbleColourAt(const MarblePattern& pattern, float x, float y);

// A pattern laid over a case: the canvas size, transparent outside the silhouette and in the
// camera cut-out, with the case's soft sheen.
std::shared_ptr<Texture> makeMarbleImage(const CaseSilhouette& silhouette, const MarblePattern& pattern);
// The same, painted into a picture of the canvas size that already exists.
void paintMarbleImage(Texture& image, const CaseSilhouette& silhouette, const MarblePattern& pattern);

// A square swatch of a pattern with rounded corners, for its button in the grid.
std::shared_ptr<Texture> makeMarbleSwatch(const MarblePattern& pattern, int size);

}  // namespace cs::content
