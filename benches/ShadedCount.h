#pragma once
// Counts what a frame shades: the pixel area of every triangle sent to the renderer, clipped to
// the viewport, summed over the frame (overlaps count each time). It sits between the draw pass
// and the real renderer, passing everything through, so that the same count can be taken of
// any build of the game; the triangles are only copied while drawing and measured afterwards.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace cs::bench {

class ShadedCount final : public Renderer {
public:
    explicit ShadedCount(Renderer& inner) : inner_(inner) {}

    // Viewport pixels shaded by the last frame, over the viewport's pixels.
    double screens() const {
        Vec2 s = inner_.size();
        double total = 0;
        for (size_t i = 0; i + 2 < corners_.size(); i += 3) total += area(&corners_[i], s.x, s.y);
        return total / (static_cast<double>(s.x) * s.y);
    }

    Vec2 size() const override { return inner_.size(); }
    void beginFrame(Color clear) override {
        corners_.clear();
        inner_.beginFrame(clear);
    }
    void endFrame() override { inner_.endFrame(); }
    void drawTriangles(RenderTexture texture, const Vertex* vertices, int count) override {
        for (int i = 0; i + 2 < count; i += 3)
            for (int k = 0; k < 3; ++k) corners_.push_back(vertices[i + k].position);
        inner_.drawTriangles(texture, vertices, count);
    }
    RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit fit) override {
        return inner_.spriteTexture(path, width, height, fit);
    }
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>& texture) override { return inner_.runtimeTexture(texture); }
    RenderTexture textTexture(const TextStyle& style) override { return inner_.textTexture(style); }
    Texture readPixels() override { return inner_.readPixels(); }
    bool savePng(const std::string& path) override { return inner_.savePng(path); }

private:
    // A triangle cut to the rectangle (0, 0)-(w, h), one edge at a time.
    static double area(const Vec2* t, float w, float h) {
        std::vector<Vec2> poly(t, t + 3), next;
        auto cut = [&](auto inside) {
            next.clear();
            for (size_t i = 0; i < poly.size(); ++i) {
                Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
                float da = inside(a), db = inside(b);
                if (da >= 0) next.push_back(a);
                if ((da >= 0) != (db >= 0)) next.push_back(a + (b - a) * (da / (da - db)));
            }
            poly.swap(next);
        };
        cut([](Vec2 v) { return v.x; });
        cut([w](Vec2 v) { return w - v.x; });
        cut([](Vec2 v) { return v.y; });
        cut([h](Vec2 v) { return h - v.y; });
        double twice = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        return std::fabs(twice) / 2;
    }

    Renderer& inner_;
    std::vector<Vec2> corners_;
};

}  // namespace cs::bench
