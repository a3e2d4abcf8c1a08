// A small offscreen stage for draw tests: a real GL renderer (SDL's offscreen driver), an
// engine whose pictures come from tests/sdl/data, and helpers to build a scene and read pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawPass.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Graphics.h"
#include "Elements.h"

namespace cs::testing {

inline std::string testDataDir() { return (std::filesystem::path(__FILE__).parent_path() / "data").string(); }

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

inline Color32 to32(Color c) {
    auto ch = [](float v) { return static_cast<uint8_t>(v * 255 + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Within `tolerance` per channel (filtering and blending round a little).
inline bool near(Color32 a, Color32 b, int tolerance = 6) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(static_cast<int>(x) - static_cast<int>(y)); };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

inline ::testing::AssertionResult looksLike(Color32 actual, Color expected, int tolerance = 6) {
    Color32 e = to32(expected);
    if (near(actual, e, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << ") expected (" << int(e.r) << "," << int(e.g) << "," << int(e.b) << ")";
}

class DrawFixture : public ::testing::Test {
protected:
    // 360 x 640: half the reference size, so one canvas unit is half a pixel.
    static constexpr int kW = 360, kH = 640;

    DrawFixture() : engine_(makeConfig()) {
        renderer_ = sdl::makeOffscreenRenderer(kW, kH);
        if (renderer_) engine_.setRenderer(renderer_.get());
    }
    void SetUp() override { ASSERT_TRUE(renderer_) << "no offscreen renderer"; }

    static EngineConfig makeConfig() {
        EngineConfig c;
        c.screenSize = {kW, kH};
        c.assetDir = testDataDir();
        return c;
    }

    Engine& engine() { return engine_; }
    sdl::SdlRenderer& renderer() { return *renderer_; }

    // Builds and loads a scene at once.
    void load(const std::function<void(Scene&)>& build) {
        engine_.scenes().registerScene("Draw", build);
        engine_.scenes().loadNow("Draw");
    }
    // A canvas root (onCreate makes canvas units reference pixels).
    static Object& canvas(Scene& s, const std::string& name = "Canvas", int order = 0) {
        Object& c = canvasRoot(s, name);
        c.drawOrder = order;
        return c;
    }
    // A coloured element of `size` canvas units centred at `pos` (canvas units from the centre).
    static Image& box(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
        return plainBox(parent, name, pos, size, color);
    }

    // Draws the loaded scenes and reads the frame back.
    const Texture& drawFrame() {
        engine_.render();
        frame_ = std::make_unique<Texture>(renderer_->readPixels());
        return *frame_;
    }
    // The pixel of the last frame at a canvas position (canvas units from the centre, y up).
    Color32 atCanvas(Vec2 canvasUnits) const { return atViewport({kW / 2.f + canvasUnits.x * kW / 720.f, kH / 2.f + canvasUnits.y * kH / 1280.f}); }
    // The pixel of the last frame at viewport pixels (origin lower-left, y up).
    Color32 atViewport(Vec2 p) const {
        int x = static_cast<int>(p.x), y = kH - 1 - static_cast<int>(p.y);
        return frame_->get(std::clamp(x, 0, kW - 1), std::clamp(y, 0, kH - 1));
    }
    // How many pixels in a canvas-unit rectangle look like `c`.
    int countLike(Rect canvasRect, Color c, int tolerance = 10) const {
        int n = 0;
        for (float y = canvasRect.y + 1; y < canvasRect.y + canvasRect.h; y += 2)
            for (float x = canvasRect.x + 1; x < canvasRect.x + canvasRect.w; x += 2)
                if (near(atCanvas({x, y}), to32(c), tolerance)) ++n;
        return n;
    }
    static int samplesIn(Rect canvasRect) {
        int n = 0;
        for (float y = canvasRect.y + 1; y < canvasRect.y + canvasRect.h; y += 2)
            for (float x = canvasRect.x + 1; x < canvasRect.x + canvasRect.w; x += 2) ++n;
        return n;
    }

private:
    Engine engine_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    std::unique_ptr<Texture> frame_;
};

}  // namespace cs::testing
