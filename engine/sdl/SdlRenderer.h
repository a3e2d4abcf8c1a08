#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/TextRaster.h"

namespace cs::sdl {

// The renderer on SDL's 2D renderer. Offscreen, each frame is drawn into a texture of the
// viewport's size; in a window it is drawn straight into the window's back buffer, inside the
// letterbox viewport, and read back from there until it is presented. Consecutive triangles
// with the same texture go to the GPU as one batch.
class SdlRenderer final : public Renderer {
public:
    // Where frames are drawn: a texture of their own, or the window of the SDL renderer.
    enum class Target { Texture, Window };

    // Draws with `sdl` (not owned) into a viewport of width x height pixels.
    SdlRenderer(SDL_Renderer* sdl, int width, int height, Target target = Target::Texture);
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
        pictures_.attach(sdl);
    }
    // Makes this renderer own (and destroy, after its textures) the SDL renderer and its window.
    void adopt(SDL_Window* window) {
        owned_.renderer = sdl_;
        owned_.window = window;
    }

    // What the GPU was asked to do, for tests and benchmarks.
    struct Stats {
        int pictureRasters = 0;     // picture files rasterised
        int textRenders = 0;        // labels rendered
        int64_t uploadedPixels = 0; // runtime texture pixels sent
        int batches = 0;            // geometry calls
        double rasterSeconds = 0;   // making pictures (rasterising, reading them back) on this thread
        size_t pictureBytes = 0;    // held by the picture cache
        // The pixel area of the last frame's triangles inside the viewport: what was shaded,
        // overdraw included; over width x height it says how many screens' worth that was.
        int64_t shadedPixels = 0;
    };
    Stats stats() const;

    // Pictures are made on a worker thread from now on, kept in `diskCacheFolder` between runs
    // (empty: not kept), and scenes not shown before made ahead from `seeds`. A frame then leaves
    // out a picture that is not made yet.
    void rasteriseInBackground(const std::string& diskCacheFolder, ScenePictures::Seeds seeds = {});
    // Pictures the last frame left out because they were still on their way.
    int missedPictures() const { return pictures_.missed(); }
    bool picturesOnTheirWay() const { return pictures_.picturesOnTheirWay(); }
    void waitForPictures(double seconds) { pictures_.waitForPictures(seconds); }
    // Takes in the pictures the worker has made, without drawing; whether any that a frame
    // asked for are still to come.
    bool takeInPictures();
    // A scene was loaded: what the last one prepared may go when unused.
    void nextScene(const std::string& name = {}) { pictures_.nextScene(name, width_, height_); }
    // A load of `scene` is coming: its pictures are made meanwhile, as far as they are known.
    void expectScene(const std::string& scene) { pictures_.expect(scene, width_, height_, frameCount_); }
    // What expectScene asked for is not all on the GPU yet.
    bool expectedPicturesOnTheirWay() { return pictures_.expectedOnTheirWay(); }

    // Renderer
    Vec2 size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void beginFrame(Color clear) override;
    void endFrame() override;
    void drawTriangles(RenderTexture texture, const Vertex* vertices, int count) override;
    RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit fit) override;
    void preparePicture(const std::string& path, int width, int height, SpriteFit fit) override;
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>& texture) override;
    RenderTexture textTexture(const TextStyle& style) override;
    Texture readPixels() override;
    bool savePng(const std::string& path) override;
    std::optional<Texture> drawAside(int width, int height, const std::function<void()>& draw) override;
    std::string pngOf(const Texture& picture) override;
    std::optional<Texture> pictureOfPng(const std::string& bytes) override;

    // Frames a picture may go unused before it is forgotten.
    static constexpr uint64_t kPictureKeepFrames = 600;
    static constexpr uint64_t kTextKeepFrames = 300;
    // Rasters a scene or two needs at the window's size, not the whole game's (the window's peak
    // memory is kept near 150 MB, most of it the GL libraries).
    static constexpr size_t kPictureBudgetBytes = size_t{40} << 20;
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
    Vec2 pendingScale_{1, 1};  // the pictures' share of the pending texture (see PaddedTexture)

    PictureCache pictures_;
    TextRaster textRaster_;
    std::unordered_map<const Texture*, RuntimeEntry> runtime_;
    std::unordered_map<std::string, TextEntry> texts_;
    size_t textBytes_ = 0;
    Stats stats_;
};

}  // namespace cs::sdl
