#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs::paint::testing {

inline constexpr int kW = 320, kH = 640;
inline constexpr float kFrame = 1.f / 60.f;

// A paint layer as the decorating scenes have it: a 320 x 640 canvas shown by a TextureImage, with a
// 3D box collider of 2.5 x 5 world units at the origin. The main camera draws 128 screen pixels
// per world unit, so one screen pixel is one canvas pixel: canvas (0, 0) is the top-left corner
// at screen (200, 960).
struct PaintLayerTest : ::testing::Test {
    Engine e{EngineConfig{}};
    Object* layer = nullptr;
    Object* tip = nullptr;
    PaintCanvas* paint = nullptr;

    void SetUp() override {
        e.scenes().registerScene("Paint", [this](Scene& s) {
            layer = &s.create("PaintLayer");
            layer->add<TextureImage>();
            auto& box = layer->add<SolidBox>();
            box.size = {2.5f, 5.f, 1.f};
            paint = &layer->add<PaintCanvas>(kW, kH);
            tip = &s.create("ToolTip");
            tip->setPosition({0, 0, -5});
        });
        e.scenes().loadNow("Paint");
    }

    // The screen point at the centre of a canvas pixel, and the world point under it.
    static Vec2 screenOf(CanvasPoint p) {
        return {200.f + static_cast<float>(p.x) + 0.5f, 960.f - static_cast<float>(p.y) - 0.5f};
    }
    static Vec3 worldOf(CanvasPoint p, float z = -5) {
        Vec2 s = screenOf(p);
        return {(s.x - 360.f) / 128.f, (s.y - 640.f) / 128.f, z};
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.step(kFrame);
    }
    void press(CanvasPoint p) { e.input().pointerDown(screenOf(p)); }
    void moveTo(CanvasPoint p) { e.input().pointerMove(screenOf(p)); }
    void release(CanvasPoint p) { e.input().pointerUp(screenOf(p)); }

    // A solid brush of the given radius and colour, as the eraser sets it up.
    void solidBrush(int radius, Color colour = {1, 0, 0, 1}) {
        paint->SetupBrush(BrushShape::Disc, radius, colour, nullptr, BrushFlags{});
        paint->SetDrawMode(DrawMode::Solid);
    }

    Color32 at(CanvasPoint p) const { return paint->canvas()->get(p.x, p.y); }
    bool painted(CanvasPoint p) const { return !(at(p) == Color32{}); }
    int paintedCount() const {
        int n = 0;
        for (const Color32& c : paint->canvas()->pixels()) n += c == Color32{} ? 0 : 1;
        return n;
    }
};

// A picture of random pixels (with the given share of fully transparent ones).
inline Texture randomPicture(Random& rnd, int w, int h, float transparentShare = 0) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (rnd.value01() < transparentShare) continue;
            uint32_t v = rnd.next();
            t.set(x, y, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                         static_cast<uint8_t>(v >> 24)});
        }
    return t;
}

}  // namespace cs::paint::testing
