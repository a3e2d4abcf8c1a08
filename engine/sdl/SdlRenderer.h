#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <set>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/LoosePictures.h"
#include "engine/sdl/PictureAtlases.h"
#include "engine/sdl/TextRaster.h"

namespace cs::sdl {

// The renderer on SDL's 2D renderer. Offscreen, each frame is drawn into a texture of the
// viewport's size; in a window it is drawn straight into the window's back buffer, inside the
// letterbox viewport, and read back from there until it is presented. Consecutive triangles
// with the same texture (an atlas page holds many pictures) go to the GPU as one batch.
//
// Picture files are drawn from the pictures baked with the build (PictureAtlases): the shared
// set and the set of the scene on show, and the next scene's while its load is announced. A
// picture no loaded set has is rasterised from its file (LoosePictures).
class SdlRenderer final : public Renderer {
public:
    // Where frames are drawn: a texture of their own, or the window of the SDL renderer.
    enum class Target { Texture, Window };

    // Draws with `sdl` (not owned) into a viewport of width x height pixels, with the pictures
    // baked into `pictureRoot` (see PictureAtlases; empty: every picture from its file).
    SdlRenderer(SDL_Renderer* sdl, int width, int height, Target target = Target::Texture, std::string pictureRoot = {});
    // The SDL parts' error lines go to the log of the engine that draws here.
    void attachTo(EngineLink* engine) override;
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool ok() const { return target_ == Target::Window || frame_ != nullptr; }
    void resize(int width, int height);  // a new viewport size; the next frame starts blank
    // In a window: where the viewport sits in the output (its size becomes the viewport's) and
    // the colour of the bars around it, filled with each frame.
    void placeInWindow(const SDL_Rect& viewport, Color bars);
    // Shows the frame drawn in the window.
    void present();
    SDL_Renderer* sdl() const { return sdl_; }
    // A window renderer made before its SDL renderer (pictures can be asked for meanwhile)
    // draws with `sdl` (not owned) from now on; nothing is drawn before.
    void attach(SDL_Renderer* sdl) {
        sdl_ = sdl;
        atlases_.attach(sdl);
        loose_.attach(sdl);
    }
    // Makes this renderer own (and destroy, after its textures) the SDL renderer and its window.
    void adopt(SDL_Window* window) {
        owned_.renderer = sdl_;
        owned_.window = window;
    }

    // What the GPU was asked to do, for tests and benchmarks.
    struct Stats {
        int pictureRasters = 0;     // picture files rasterised (not baked)
        int textRenders = 0;        // labels rendered
        int64_t uploadedPixels = 0; // runtime texture pixels sent
        int batches = 0;            // geometry calls
        double rasterSeconds = 0;   // rasterising pictures that were not baked
        int atlasPages = 0;         // baked pages sent to the GPU
        size_t pictureBytes = 0;    // baked pages on the GPU
        // The pixel area of the last frame's triangles inside the viewport: what was shaded,
        // overdraw included; over width x height it says how many screens' worth that was.
        int64_t shadedPixels = 0;
    };
    Stats stats() const;

    // A scene was loaded: its pictures for the game's state (and the shared ones) are made
    // ready now, if they are not yet, and the last scene's go. A state that names no variant
    // takes every picture of the scene.
    void nextScene(const std::string& name, const PictureVariants& state = {});
    // A load of `scene` is coming: its pictures for the state are read meanwhile (and kept
    // until another scene is announced). `covered`: the loading overlay hides the scene on show
    // until then, so its own pictures go first (one scene's pictures at a time) and draw nothing
    // meanwhile.
    void expectScene(const std::string& scene, const PictureVariants& state = {}, bool covered = false);
    // Starts reading the scene's pictures, as for a load that is coming, without announcing it.
    void readAhead(const std::string& scene, const PictureVariants& state = {}) {
        atlases_.want(kSharedPictures);  // the first frame draws from both
        atlases_.want(scene, state);
    }
    // What expectScene asked for is not all on the GPU yet.
    bool expectedPicturesOnTheirWay() const { return !atlases_.ready(expected_); }
    // Sends a baked page read meanwhile to the GPU; whether there was one.
    bool takeInPictures() { return atlases_.takeIn(); }
    const PictureAtlases& atlases() const { return atlases_; }

    // Renderer
    Vec2 size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void beginFrame(Color clear) override;
    void endFrame() override;
    void drawTriangles(RenderTexture texture, const Vertex* vertices, int count) override;
    RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit fit) override;
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>& texture) override;
    RenderTexture textTexture(const TextStyle& style) override;
    Texture readPixels() override;
    bool savePng(const std::string& path) override;
    std::optional<Texture> drawAside(int width, int height, const std::function<void()>& draw) override;
    std::string pngOf(const Texture& picture) override;
    void readPng(const std::string& bytes, std::function<void(std::optional<Texture>)> done) override;

    // Frames a label may go undrawn before it is forgotten.
    static constexpr uint64_t kTextKeepFrames = 300;
    // Labels kept beyond this go, least recently drawn first (a counter that runs makes a new
    // label each frame).
    static constexpr size_t kTextBudgetBytes = size_t{4} << 20;
    size_t textCacheBytes() const { return textBytes_; }

private:
    struct RuntimeEntry {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        Coverage coverage;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        Coverage coverage;
    };

    void flush();
    const std::string& fullPath(const std::string& path);  // valid until the next call
    void dropText(std::unordered_map<std::string, TextEntry>::iterator it);
    void trimTexts();
    void upload(RuntimeEntry& e, Texture& t, bool whole);
    SDL_Texture* makeFrameTexture(int w, int h);  // what an offscreen renderer draws into

    // Declared first so that it goes last, after every texture made on it.
    struct OwnedDevice {
        SDL_Renderer* renderer = nullptr;
        SDL_Window* window = nullptr;
        OwnedDevice() = default;
        OwnedDevice(const OwnedDevice&) = delete;
        OwnedDevice& operator=(const OwnedDevice&) = delete;
        ~OwnedDevice();
    };
    OwnedDevice owned_;
    SDL_Renderer* sdl_;
    int width_, height_;
    Target target_;
    SDL_Rect place_{0, 0, 0, 0};  // the viewport in the window's output
    Color bars_{};
    SDL_Texture* frame_ = nullptr;
    uint64_t frameCount_ = 0;
    double frameShaded_ = 0;  // the frame being drawn, so far

    std::string fullPath_;  // of the picture asked for last
    std::vector<SDL_Vertex> pending_;
    SDL_Texture* pendingTexture_ = nullptr;

    PictureAtlases atlases_;
    LoosePictures loose_;
    std::string scene_, expected_;  // the scene on show, the one announced
    std::string hidden_;             // the scene on show, covered: its own pictures were let go
    PictureVariants state_;          // the game's state the scene on show was loaded in
    std::set<std::string> unbaked_;  // pictures said to be missing from the bake
    TextRaster textRaster_;
    std::unordered_map<const Texture*, RuntimeEntry> runtime_;
    std::unordered_map<std::string, TextEntry> texts_;
    size_t textBytes_ = 0;
    Stats stats_;
};

}  // namespace cs::sdl
