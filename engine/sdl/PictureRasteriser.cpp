/*
 * Turns a raster job into pixels, from the disk cache where it can and through SDL_image where it
 * must. make() fetches the file's bytes and hash from source(), settles the width and calls
 * raster() once or, for an SVG of unknown shape, up to twice. The shape learnt that way stays with
 * the source for later jobs. Fresh pixels are written to disk at once or wait in unwritten_ for
 * writeOne(). Nothing here locks, so calls on one object must not overlap.
 */
#include "engine/sdl/PictureRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace cs::sdl {

namespace {

// Ignores case, so "A.SVG" passes. The lambda takes unsigned char because tolower is undefined for
// negative values.
bool endsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// The surface passed in stays the caller's to free; a converted copy is freed here. RGBA32 means
// the bytes R, G, B, A in memory order on any machine.
bool toPixels(SDL_Surface* surface, RasterPixels& out) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row, because a surface's pitch may be larger than its width times 4, while the
    // output is packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + row * static_cast<size_t>(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

// A key of 320 gives "w320"; without a key, a 100 x 50 box gives "b100x50c" for Cover and
// "b100x50k" otherwise. Jobs with the same key share a name whatever their boxes.
std::string jobName(const RasterJob& job) {
    char name[48];
    if (job.key > 0) std::snprintf(name, sizeof name, "w%d", job.key);
    else std::snprintf(name, sizeof name, "b%dx%d%c", job.boxWidth, job.boxHeight, job.fit == SpriteFit::Cover ? 'c' : 'k');
    return name;
}

// For aspect 2 and a 100 x 80 box, the height asks for a width of 160: Contain takes the smaller,
// 100, and Cover the larger, 160.
int PictureRasteriser::wantedWidth(float aspect, int boxWidth, int boxHeight, SpriteFit fit) {
    float fromHeight = static_cast<float>(boxHeight) * aspect;
    float w = fit == SpriteFit::Contain ? std::min(static_cast<float>(boxWidth), fromHeight)
                                        : std::max(static_cast<float>(boxWidth), fromHeight);
    // The 0.01 absorbs float error, so that 100.003 becomes 100 and not 101.
    return std::max(1, static_cast<int>(std::ceil(w - 0.01f)));
}

// Reads a file on its first request and remembers the result, failures included, so a missing file
// is not looked for again. The reference stays valid when other paths are added, as unordered_map
// does not move its elements.
PictureRasteriser::Source& PictureRasteriser::source(const std::string& path) {
    auto [it, fresh] = sources_.try_emplace(path);
    Source& s = it->second;
    if (!fresh) return s;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        s.failed = true;
        s.error = "Picture not found: " + path;
        return s;
    }
    s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    s.svg = endsWithSvg(path);
    // SDL_image leaks a little on text that is no SVG at all; such a file is refused here.
    if (s.svg && std::string_view(s.bytes.data(), s.bytes.size()).find("<svg") == std::string_view::npos) {
        s.failed = true;
        s.error = "Picture could not be read: " + path + " (not an SVG document)";
        return s;
    }
    // Hashing the bytes and not the path means an edited file gets new cache entries and identical
    // files share theirs.
    s.hash = PictureDiskCache::hashBytes(s.bytes.data(), s.bytes.size());
    return s;
}

bool PictureRasteriser::raster(Source& s, const std::string& path, int width, int height, RasterPixels& out,
                               std::string& error) {
    const PictureDiskCache::Key key{s.hash, width, height};
    if (disk_) {
        if (auto cached = disk_->read(key)) {
            out = std::move(*cached);
            return true;
        }
    }
    // nanosvg as SDL_image builds it keeps no state between calls: parser and rasteriser are
    // made and freed inside each call, so one call at a time per thread is safe.
    SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
    SDL_Surface* surface = s.svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    bool ok = surface && surface->w > 0 && surface->h > 0 && toPixels(surface, out);
    if (!ok) error = "Picture could not be read: " + path + " (" + IMG_GetError() + ")";
    if (surface) SDL_FreeSurface(surface);
    if (!ok) return false;
    ++rasterisations_;
    if (disk_ && deferWrites_) {
        // A copy, since the caller gets `out` itself. Writing takes the newest first, so a 1280 x
        // 1280 raster (6553600 bytes, over the 4 MiB limit) is written straight away. The loop
        // ends at the latest when the list is empty and the count is 0.
        unwritten_.emplace_back(key, out);
        unwrittenBytes_ += out.rgba.size();
        while (unwrittenBytes_ > kMaxUnwrittenBytes) writeOne();
    } else if (disk_) {
        disk_->write(key, out);
    }
    return true;
}

// disk_ needs no test: pictures are put in unwritten_ only when there is a disk cache. The result
// tells whether one was waiting, not whether the write succeeded.
bool PictureRasteriser::writeOne() {
    if (unwritten_.empty()) return false;
    auto [key, pixels] = std::move(unwritten_.back());
    unwritten_.pop_back();
    unwrittenBytes_ -= pixels.rgba.size();
    disk_->write(key, pixels);
    return true;
}

RasterOutcome PictureRasteriser::make(const RasterJob& job) {
    RasterOutcome out;
    Source& s = source(job.path);
    out.svg = s.svg;
    if (s.failed) {
        out.failed = true;
        out.error = s.error;
        return out;
    }
    auto add = [&](int key, int width, int height) {
        MadeRaster made;
        made.key = key;
        std::string error;
        if (!raster(s, job.path, width, height, made.pixels, error)) {
            s.failed = true;
            out.failed = true;
            out.error = error;
            return false;
        }
        const RasterPixels& px = made.pixels;
        made.coverage = std::make_shared<const Coverage>(reinterpret_cast<const Color32*>(px.rgba.data()), px.width, px.height, px.width);
        out.rasters.push_back(std::move(made));
        return true;
    };
    // The box is ignored here, and size 0 x 0 becomes part of the disk key.
    if (!s.svg) {
        add(0, 0, 0);
        return out;
    }
    const int boxW = std::max(1, job.boxWidth), boxH = std::max(1, job.boxHeight);
    // A shape given by the job goes before the one learnt from an earlier raster.
    float aspect = job.aspect > 0 ? job.aspect : s.aspect;
    int key = job.key;
    if (aspect <= 0 && shapeFromDisk_ && disk_) {
        // The box raster's shape, when kept, without its pixels; a box that is the raster
        // wanted is read whole below.
        if (auto size = disk_->rasterSize({s.hash, boxW, boxH})) {
            const float kept = static_cast<float>(size->first) / static_cast<float>(size->second);
            // For a 100 x 100 box and a kept raster of 100 x 50, Cover wants 200, more than 101,
            // so the shape is taken. Contain wants 100, so aspect stays 0 and the box raster is
            // loaded next.
            if (wantedWidth(kept, boxW, boxH, job.fit) > size->first + 1) s.aspect = aspect = kept;
        }
    }
    if (aspect <= 0) {  // the box tells nothing of the picture's own shape
        if (!add(0, boxW, boxH)) return out;
        RasterPixels& first = out.rasters.back().pixels;
        // The width was not known when add() was called with 0, so the key is filled in from the
        // result.
        out.rasters.back().key = first.width;
        s.aspect = aspect = static_cast<float>(first.width) / static_cast<float>(first.height);
        out.aspect = aspect;
        int wanted = wantedWidth(aspect, boxW, boxH, job.fit);
        // One pixel of rounding does not justify a second raster; the first serves as it is.
        if (wanted <= first.width + 1) return out;
        key = wanted;
    }
    out.aspect = aspect;
    if (key <= 0) key = wantedWidth(aspect, boxW, boxH, job.fit);
    // A box of this width and more than enough height: the width decides the scale.
    int tall = static_cast<int>(std::ceil(static_cast<float>(key) / aspect)) + 2;
    add(key, key, tall);
    return out;
}

}  // namespace cs::sdl
