#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cs::sdl {

// Pictures that were not baked: a file no scene of the build draws (a test's picture), or one
// a scene drew at run time that the build's lister did not see. Each is rasterised from its file
// on the frame that asks (SVG at the box, PNG at its own size) and kept until the next scene.
class LoosePictures {
public:
    LoosePictures() = default;
    ~LoosePictures() { clear(); }
    LoosePictures(const LoosePictures&) = delete;
    LoosePictures& operator=(const LoosePictures&) = delete;

    void attach(SDL_Renderer* sdl) { sdl_ = sdl; }
    // `fullPath` is the file; empty when it is missing or broken (said once in the log).
    RenderTexture get(const std::string& fullPath, int width, int height, SpriteFit fit);
    void clear();
    int rasterisations() const { return rasterisations_; }
    double rasterSeconds() const { return rasterSeconds_; }

private:
    struct Made {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::unique_ptr<Coverage> coverage;
    };
    SDL_Renderer* sdl_ = nullptr;
    std::map<std::string, Made> made_;  // by path and box
    std::map<std::string, float> aspects_;  // width / height of SVGs already read
    std::set<std::string> failed_;
    std::map<std::string, std::string> files_;  // the bytes of each file read
    int rasterisations_ = 0;
    double rasterSeconds_ = 0;
};

}  // namespace cs::sdl
