#pragma once
#include <SDL.h>

namespace cs::sdl {

// Textures never have a side that is a power of two: such a side is made one texel longer.
// The software GL driver builds a separate fragment program for each mix of power-of-two sides
// it meets (whether width, height, both or neither is one), 70-100 ms of the frame that first
// draws a texture of a new mix, and it does not keep them from one run to the next. With no
// power-of-two side anywhere, the first frame's program is the only one.
//
// The extra texel holds a copy of the picture's last column (or row), so that filtering at the
// picture's edge reads what clamping to the edge read before; draws scale their texture
// coordinates by textureScale.
int paddedSide(int side);
float textureScale(int side);  // the picture's share of its texture's side

// A static RGBA texture for a picture of `width` x `height`, blended and linearly filtered.
SDL_Texture* makePaddedTexture(SDL_Renderer* renderer, int width, int height);

// Sends the rectangle `r` of a picture `width` x `height` whose pixels start at `pixels` with
// `pitch` bytes a row; where `r` reaches the last column or row, the padding gets its copy.
void updatePadded(SDL_Texture* texture, const SDL_Rect& r, const void* pixels, int width, int height, int pitch);

}  // namespace cs::sdl
