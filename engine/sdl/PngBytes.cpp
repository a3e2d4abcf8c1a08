/*
 * Converts a texture to PNG bytes and back through SDL_image, wholly in memory. Encoding wraps the
 * texture's pixels in a surface and saves it to a stream that appends to a string; decoding reads
 * the bytes through a memory stream, converts them to RGBA and fills a new texture. A failed step
 * gives an empty string or no texture.
 */
#include "engine/sdl/PngBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace cs::sdl {

namespace {

// An SDL stream that appends what is written to a string.
struct Sink {
    static SDL_RWops* open(std::string& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(text(r).size()); };
        // Every seek reports the end, whatever the offset, since this stream can only append.
        rw->seek = [](SDL_RWops* r, Sint64, int) -> Sint64 { return static_cast<Sint64>(text(r).size()); };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // SDL expects the count of objects, not bytes: size 4 and n 3 append 12 bytes and return
        // 3.
        rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
            text(r).append(static_cast<const char*>(p), size * n);
            return n;
        };
        // Frees the stream alone; the string is the caller's and must outlive it.
        rw->close = [](SDL_RWops* r) -> int {
            SDL_FreeRW(r);
            return 0;
        };
        return rw;
    }
    static std::string& text(SDL_RWops* r) { return *static_cast<std::string*>(r->hidden.unknown.data1); }
};

}  // namespace

std::string encodePng(const Texture& picture) {
    std::string out;
    // The surface borrows the pixels without copying them, so the picture must stay unchanged
    // until it is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.pixels().data()), picture.width(),
                                                        picture.height(), 32, picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    SDL_RWops* sink = Sink::open(out);
    // The 1 has SDL_image close the sink.
    bool ok = sink && IMG_SavePNG_RW(s, sink, 1) == 0;
    SDL_FreeSurface(s);
    return ok ? out : std::string{};
}

std::optional<Texture> decodePng(const std::string& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    std::optional<Texture> out;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxPngSide && rgba->h <= kMaxPngSide && SDL_LockSurface(rgba) == 0) {
        out.emplace(rgba->w, rgba->h);
        std::vector<Color32>& px = out->pixelsForWrite();
        // Copied row by row because pitch may exceed w * 4, while the texture's rows are packed.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&px[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        out->takeDirty();
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace cs::sdl
