#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FontSet.h"

namespace cs::sdl {

// Lays out and renders a label into a picture: Comfortaa, with runs of DejaVu Sans for the
// glyphs Comfortaa does not have, greedy word wrap at spaces (and at '\n'), lines aligned inside
// the widest, an optional outline around every glyph. Transparent pixels carry the text colour so
// that filtered edges do not darken.
class TextRaster {
public:
    // nullptr for an empty text or when no font can be opened.
    std::unique_ptr<Texture> render(const TextStyle& style);

private:
    FontSet fonts_;
};

}  // namespace cs::sdl
