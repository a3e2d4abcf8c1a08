/*
 * Creates textures whose sides avoid powers of two and fills the extra texels with copies of the
 * picture's edge. Creation, upload and textureScale all take their sizes from paddedSide, so they
 * agree on where the picture ends.
 */
#include "engine/sdl/PaddedTexture.h"

#include <cstdint>

namespace cs::sdl {

namespace {

// A power of two has a single bit set, so 256 & 255 is 0; 1 counts too.
bool powerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

const uint8_t* at(const void* pixels, int x, int y, int pitch) {
    return static_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4;
}

}  // namespace

int paddedSide(int side) {
    if (side == 1) return 3;  // 2 is a power of two too
    return powerOfTwo(side) ? side + 1 : side;
}

// A side of 256 gives 256 / 257, one of 300 gives 1.
float textureScale(int side) { return side > 0 ? static_cast<float>(side) / static_cast<float>(paddedSide(side)) : 1.f; }

SDL_Texture* makePaddedTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, paddedSide(width),
                                       paddedSide(height));
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void updatePadded(SDL_Texture* texture, const SDL_Rect& r, const void* pixels, int width, int height, int pitch) {
    if (r.w <= 0 || r.h <= 0) return;
    SDL_UpdateTexture(texture, &r, at(pixels, r.x, r.y, pitch), pitch);
    const int padW = paddedSide(width), padH = paddedSide(height);
    const bool lastColumn = r.x + r.w == width, lastRow = r.y + r.h == height;
    // Width 256 fills column 256 from column 255; width 1 fills columns 1 and 2 from column 0.
    for (int x = width; lastColumn && x < padW; ++x) {
        SDL_Rect column{x, r.y, 1, r.h};
        SDL_UpdateTexture(texture, &column, at(pixels, width - 1, r.y, pitch), pitch);
    }
    for (int y = height; lastRow && y < padH; ++y) {
        SDL_Rect row{r.x, y, r.w, 1};
        SDL_UpdateTexture(texture, &row, at(pixels, r.x, height - 1, pitch), pitch);
        // The corner belongs to neither strip, so it is filled only when the rectangle reaches
        // both edges.
        if (!lastColumn) continue;
        for (int x = width; x < padW; ++x) {
            SDL_Rect corner{x, y, 1, 1};
            SDL_UpdateTexture(texture, &corner, at(pixels, width - 1, height - 1, pitch), pitch);
        }
    }
}

}  // namespace cs::sdl
