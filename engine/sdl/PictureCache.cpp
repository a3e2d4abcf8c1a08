#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {

bool endsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

RenderTexture view(const auto& raster) { return {raster.texture, raster.width, raster.height}; }

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [path, p] : pictures_)
        for (auto& r : p.rasters) SDL_DestroyTexture(r.texture);
}

size_t PictureCache::bytes() const {
    size_t total = 0;
    for (auto& [path, p] : pictures_)
        for (auto& r : p.rasters) total += static_cast<size_t>(r.width) * r.height * 4;
    return total;
}

bool PictureCache::load(Picture& p, const std::string& fullPath) {
    p.loaded = true;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        p.failed = true;
        logError("Picture not found: " + fullPath);
        return false;
    }
    p.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    p.svg = endsWithSvg(fullPath);
    // SDL_image leaks a little on text that is no SVG at all; such a file is refused here.
    if (p.svg && std::string_view(p.bytes.data(), p.bytes.size()).find("<svg") == std::string_view::npos) {
        p.failed = true;
        logError("Picture could not be read: " + fullPath + " (not an SVG document)");
        return false;
    }
    return true;
}

int PictureCache::wantedWidth(float aspect, int boxWidth, int boxHeight, SpriteFit fit) {
    float fromHeight = static_cast<float>(boxHeight) * aspect;
    float w = fit == SpriteFit::Contain ? std::min(static_cast<float>(boxWidth), fromHeight)
                                        : std::max(static_cast<float>(boxWidth), fromHeight);
    return std::max(1, static_cast<int>(std::ceil(w - 0.01f)));
}

PictureCache::Raster* PictureCache::rasterise(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight,
                                              int key) {
    SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
    SDL_Surface* surface = p.svg ? IMG_LoadSizedSVG_RW(rw, boxWidth, boxHeight) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        p.failed = true;
        logError("Picture could not be read: " + fullPath + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    ++rasterisations_;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) {
        logError("Picture could not be sent to the GPU: " + fullPath + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (p.aspect <= 0) p.aspect = static_cast<float>(w) / static_cast<float>(h);
    p.rasters.push_back({key, tex, w, h, 0});
    return &p.rasters.back();
}

RenderTexture PictureCache::get(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit,
                                uint64_t frame) {
    Picture& p = pictures_[fullPath];
    if (!p.loaded && !load(p, fullPath)) return {};
    if (p.failed && p.rasters.empty()) return {};
    boxWidth = std::max(1, boxWidth);
    boxHeight = std::max(1, boxHeight);

    if (!p.svg) {  // one size; the GPU scales it
        Raster* r = p.rasters.empty() ? rasterise(p, fullPath, 0, 0, 0) : &p.rasters.front();
        if (!r) return {};
        r->lastUsed = frame;
        return view(*r);
    }

    bool firstSight = p.aspect <= 0;
    if (firstSight) {  // the box tells nothing of the picture's own shape
        Raster* first = rasterise(p, fullPath, boxWidth, boxHeight, 0);
        if (!first) return {};
        first->key = first->width;
        first->lastUsed = frame;
        if (wantedWidth(p.aspect, boxWidth, boxHeight, fit) <= first->width + 1) return view(*first);
    }

    int key = wantedWidth(p.aspect, boxWidth, boxHeight, fit);
    Raster* standIn = nullptr;
    float best = 0;
    for (Raster& r : p.rasters) {
        if (std::abs(r.key - key) <= 1) {
            r.lastUsed = frame;
            return view(r);
        }
        float ratio = static_cast<float>(r.key) / static_cast<float>(key);
        float badness = std::fabs(std::log(ratio));
        if (ratio >= 0.5f && ratio <= 2.f && (!standIn || badness < best)) {
            standIn = &r;
            best = badness;
        }
    }
    if (standIn && !firstSight && ++p.requests[key] < kRequestsBeforeExactRaster) {
        standIn->lastUsed = frame;
        return view(*standIn);
    }
    // A box of this width and more than enough height: the width decides the scale.
    int tall = static_cast<int>(std::ceil(static_cast<float>(key) / p.aspect)) + 2;
    Raster* made = rasterise(p, fullPath, key, tall, key);
    if (!made) return standIn ? view(*standIn) : RenderTexture{};
    made->lastUsed = frame;
    p.requests.erase(key);
    return view(*made);
}

void PictureCache::evict(uint64_t frame, uint64_t unusedFrames, size_t budgetBytes) {
    bool overBudget = bytes() > budgetBytes;
    for (auto& [path, p] : pictures_) {
        uint64_t newest = 0;
        for (auto& r : p.rasters) newest = std::max(newest, r.lastUsed);
        auto stale = [&](const Raster& r) {
            bool unused = frame > r.lastUsed + unusedFrames;
            return unused && (overBudget || r.lastUsed < newest);
        };
        for (auto& r : p.rasters)
            if (stale(r)) SDL_DestroyTexture(r.texture);
        p.rasters.erase(std::remove_if(p.rasters.begin(), p.rasters.end(), stale), p.rasters.end());
    }
}

}  // namespace cs::sdl
