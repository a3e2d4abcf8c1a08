#pragma once
#include <set>
#include <string>

#include "engine/render/Renderer.h"

namespace cs {

// A renderer at the reference size that draws nothing and notes the picture files the frames
// drawn through it ask for: what a scene really draws, for the picture bake and its checks.
class NotingRenderer final : public Renderer {
public:
    std::set<std::string> asked;
    Vec2 size() const override { return {720, 1280}; }
    void beginFrame(Color) override {}
    void endFrame() override {}
    void drawTriangles(RenderTexture, const Vertex*, int) override {}
    RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit) override {
        asked.insert(path);
        return {this, width, height, nullptr};
    }
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>&) override { return {}; }
    RenderTexture textTexture(const TextStyle&) override { return {}; }
    Texture readPixels() override { return Texture(1, 1); }
    bool savePng(const std::string&) override { return false; }
};

}  // namespace cs
