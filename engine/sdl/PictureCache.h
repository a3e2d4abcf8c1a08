#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace cs::sdl {

// Picture files turned into GPU textures. An SVG is rasterised at the width it is shown
// (keeping its aspect); a PNG is loaded once at its own size.
//
// Rasterising is slow (a full-screen SVG takes ~50 ms), so sizes are reused: a size already made
// is used as is; while a new size is still passing by (a scale tween), a raster between half and
// twice the size stands in; a size asked for again is made properly.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    RenderTexture get(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    // Drops rasters unused for `unusedFrames` that another size of the same picture has replaced,
    // and every unused one while the cache holds more than `budgetBytes`.
    void evict(uint64_t frame, uint64_t unusedFrames, size_t budgetBytes);

    int rasterisations() const { return rasterisations_; }
    size_t bytes() const;

    // Requests of one size before it is rasterised when a stand-in exists.
    static constexpr int kRequestsBeforeExactRaster = 3;

private:
    struct Raster {
        int key = 0;  // the width asked for
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    struct Picture {
        bool loaded = false, failed = false, svg = false;
        std::vector<char> bytes;
        float aspect = 0;  // width / height, known after the first raster
        std::vector<Raster> rasters;
        std::map<int, int> requests;
    };

    bool load(Picture& p, const std::string& fullPath);
    Raster* rasterise(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, int key);
    static int wantedWidth(float aspect, int boxWidth, int boxHeight, SpriteFit fit);

    SDL_Renderer* sdl_;
    std::unordered_map<std::string, Picture> pictures_;
    int rasterisations_ = 0;
};

}  // namespace cs::sdl
