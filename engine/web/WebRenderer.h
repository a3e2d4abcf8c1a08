#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"

namespace cs::web {

// The renderer on the page's WebGL canvas. Pictures are rasterised by the browser from the
// preloaded SVGs, labels with canvas text; consecutive triangles with the same texture go to the
// GPU as one draw.
class WebRenderer final : public Renderer {
public:
    WebRenderer();
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    bool ok() const { return ok_; }
    void resize(int width, int height);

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
    // The browser has decoded request `request` (pixels null: it could not).
    void pngRead(int request, const void* pixels, int width, int height);

    static constexpr uint64_t kTextKeepFrames = 300;

private:
    void say(const std::string& error) const;  // to the engine's log
    struct RuntimeEntry {
        std::weak_ptr<Texture> source;
        int texture = 0;
        uint64_t version = 0;
    };
    struct TextEntry {
        int texture = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    void flush();
    void upload(RuntimeEntry& e, Texture& t, bool whole);

    bool ok_ = false;
    int width_ = 1, height_ = 1;
    uint64_t frameCount_ = 0;
    std::vector<Vertex> pending_;
    int pendingTexture_ = 0;
    std::unordered_map<const Texture*, RuntimeEntry> runtime_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_set<std::string> missingPictures_;  // reported once each
    std::unordered_map<int, std::function<void(std::optional<Texture>)>> decoding_;
    int nextRequest_ = 1;
};

}  // namespace cs::web
