/*
 * Turns a picture file into a texture during the call that asks for it. A request goes from the
 * file's bytes to a raster size, then to an RGBA surface, and ends as a padded texture with its
 * Coverage, cached for later calls. Clearing drops the textures and file bytes but keeps the
 * measured shapes and the list of failed files, so a broken file is not tried or logged again. It
 * must happen while the SDL renderer still exists, since destroying a renderer frees its textures
 * too.
 */
#include "engine/sdl/LoosePictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/sdl/PaddedTexture.h"
#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {

bool isSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// Takes over the surface it is given: the caller uses only the result, and the input is freed even
// when the conversion gives null.
SDL_Surface* rgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

void LoosePictures::clear() {
    for (auto& [key, m] : made_) SDL_DestroyTexture(m.texture);
    made_.clear();
    files_.clear();
}

RenderTexture LoosePictures::get(const std::string& fullPath, int width, int height, SpriteFit fit) {
    if (!sdl_ || failed_.count(fullPath)) return {};
    const bool svg = isSvg(fullPath);
    std::string& bytes = files_[fullPath];
    if (bytes.empty()) {
        std::ifstream in(fullPath, std::ios::binary);
        if (!in) {
            logError("Picture not found: " + fullPath);
            failed_.insert(fullPath);
            return {};
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // SDL_image leaks a little on text that is no SVG at all; such a file is refused here.
        if (svg && bytes.find("<svg") == std::string::npos) {
            logError("Picture could not be read: " + fullPath + " (not an SVG document)");
            failed_.insert(fullPath);
            return {};
        }
    }
    auto open = [&] { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); };
    // An SVG is made at the width the box and fit want, which its shape tells.
    auto aspect = aspects_.find(fullPath);
    // Loading at size 0 x 0 gives the document's own size, needed only once per path. If that
    // fails, the caller's width and height are used as they came.
    if (svg && aspect == aspects_.end()) {
        SDL_RWops* rw = open();
        SDL_Surface* own = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (own && own->w > 0 && own->h > 0)
            aspect = aspects_.emplace(fullPath, static_cast<float>(own->w) / static_cast<float>(own->h)).first;
        if (own) SDL_FreeSurface(own);
    }
    if (svg && aspect != aspects_.end()) {
        // For a 200 x 100 box and aspect 1.5, fromHeight is 150: Contain makes 150 x 102, any
        // other fit 200 x 136. The 0.01 keeps float error from adding a column, and the two spare
        // rows keep the width as the limiting side.
        const float fromHeight = static_cast<float>(height) * aspect->second;
        const float w = fit == SpriteFit::Contain ? std::min(static_cast<float>(width), fromHeight)
                                                  : std::max(static_cast<float>(width), fromHeight);
        width = std::max(1, static_cast<int>(std::ceil(w - 0.01f)));
        height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width) / aspect->second)) + 2);
    }
    // An SVG is keyed by its computed size, so different boxes that lead to the same raster share
    // one texture.
    const std::string key = svg ? fullPath + "|" + std::to_string(width) + "x" + std::to_string(height) : fullPath;
    auto it = made_.find(key);
    if (it == made_.end()) {
        const auto start = std::chrono::steady_clock::now();
        SDL_RWops* rw = open();
        SDL_Surface* s = !rw ? nullptr : svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
        if (rw) SDL_RWclose(rw);
        s = rgba(s);
        if (!s || s->w <= 0 || s->h <= 0) {
            logError("Picture could not be read: " + fullPath + " (" + IMG_GetError() + ")");
            if (s) SDL_FreeSurface(s);
            failed_.insert(fullPath);
            return {};
        }
        ++rasterisations_;
        Made m;
        m.width = s->w;
        m.height = s->h;
        m.texture = makePaddedTexture(sdl_, s->w, s->h);
        if (m.texture) updatePadded(m.texture, {0, 0, s->w, s->h}, s->pixels, s->w, s->h, s->pitch);
        // Coverage takes its stride in pixels, hence the pitch over four bytes.
        m.coverage = std::make_unique<Coverage>(static_cast<const Color32*>(s->pixels), s->w, s->h, s->pitch / 4);
        SDL_FreeSurface(s);
        rasterSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The path is not marked as failed here, so a later call tries again.
        if (!m.texture) return {};
        it = made_.emplace(key, std::move(m)).first;
    }
    const Made& m = it->second;
    RenderTexture t{m.texture, m.width, m.height, m.coverage.get()};
    t.u1 = textureScale(m.width);
    t.v1 = textureScale(m.height);
    return t;
}

}  // namespace cs::sdl
