#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/gallery/CaseGallery.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Offscreen.h"
#include "tests/game/GameWorld.h"

namespace cs::testing {

// The whole game on real files (its saves and its gallery folder in `folder`), drawn by an
// offscreen renderer: the gallery's pictures are the real renderer's.
struct GalleryWorld : GameWorld {
    explicit GalleryWorld(const std::filesystem::path& folder, uint64_t seed = 5, Vec2 screen = {720, 1280})
        : GameWorld(options(folder, seed, screen)) {
        renderer = sdl::makeOffscreenRenderer(static_cast<int>(screen.x), static_cast<int>(screen.y));
        if (renderer) engine().setRenderer(renderer.get());
    }
    ~GalleryWorld() { engine().setRenderer(nullptr); }
    static Options options(const std::filesystem::path& folder, uint64_t seed, Vec2 screen) {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options o;
        o.seed = seed;
        o.screen = screen;
        o.assetDir = CS_ASSET_DIR;
        o.settingsFile = (folder / "settings.db").string();
        o.picturesFolder = (folder / "gallery").string();
        return o;
    }
    std::unique_ptr<sdl::SdlRenderer> renderer;
};

// The picture files in a gallery folder.
inline int picturesIn(const std::filesystem::path& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

}  // namespace cs::testing
