#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphics.h"

namespace cs {

class EngineLink;

class Coverage;

// A picture held by the renderer. Valid until the end of the frame it was got in.
struct RenderTexture {
    void* handle = nullptr;
    int width = 0, height = 0;  // pixels of the picture as rasterised (or the box it was made for)
    const Coverage* coverage = nullptr;  // where it is see-through or solid, when the renderer knows
    // The picture's part of the texture (an atlas page holds many): what its texture
    // coordinates (0, 0)-(1, 1) stand for.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    explicit operator bool() const { return handle != nullptr; }
};

// A corner of a triangle: viewport pixels (origin lower-left, y up), a tint and a texture
// coordinate ((0, 0) is the top-left of the picture).
struct Vertex {
    Vec2 position;
    Color32 color{255, 255, 255, 255};
    Vec2 uv;
};

// How a picture file is rasterised into the box asked for: Contain keeps its aspect inside the
// box; Cover keeps its aspect and covers the whole box (it is then stretched by the GPU).
enum class SpriteFit { Contain, Cover };

// A label to render: laid out in lines of at most wrapWidth pixels (0: no wrapping), each line
// aligned inside the widest one.
struct TextStyle {
    std::string text;
    int pixelSize = 36;
    bool bold = true;
    Color32 color{255, 255, 255, 255};
    Color32 outlineColor{};
    int outlinePixels = 0;
    TextAlign align = TextAlign::Center;
    int wrapWidth = 0;
    bool operator==(const TextStyle&) const = default;
};

// Draws textured, tinted triangles into a viewport and makes the pictures they use.
class Renderer {
public:
    virtual ~Renderer() = default;

    // The engine that draws through this renderer (its log, its asset folder): set by
    // Engine::setRenderer.
    virtual void attachTo(EngineLink* engine) { engine_ = engine; }

    virtual Vec2 size() const = 0;  // viewport pixels
    // Starts a frame by filling the viewport; endFrame sends what is queued and forgets
    // pictures that have not been used for a while.
    virtual void beginFrame(Color clear) = 0;
    virtual void endFrame() = 0;
    // `count` vertices, three per triangle. An empty texture draws the vertex colours.
    virtual void drawTriangles(RenderTexture texture, const Vertex* vertices, int count) = 0;

    // A picture file (path relative to the asset folder) rasterised for a box of width x height
    // pixels; cached. Empty when the file is missing or broken (an error line is logged).
    virtual RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit fit) = 0;
    // A picture made at run time; only its changed rectangle is sent each frame.
    virtual RenderTexture runtimeTexture(const std::shared_ptr<Texture>& texture) = 0;
    // A rendered label; cached. Empty for an empty text.
    virtual RenderTexture textTexture(const TextStyle& style) = 0;

    // The frame drawn so far, row 0 at the top.
    virtual Texture readPixels() = 0;
    virtual bool savePng(const std::string& path) = 0;

    // Pictures of the game's own making, kept and shown later (the gallery of finished cases).
    // Draws what `draw` sends into a picture of width x height pixels of its own, transparent
    // where nothing is drawn and away from the frame, and reads it back (straight alpha).
    // Between frames only; empty when this renderer cannot.
    virtual std::optional<Texture> drawAside(int /*width*/, int /*height*/, const std::function<void()>& /*draw*/) {
        return std::nullopt;
    }
    // A picture as a PNG file's bytes (empty when it cannot be made), and back: `done` gets the
    // picture (nothing for anything that is not a whole PNG), at once or, where the browser
    // decodes it, at the start of a later frame.
    virtual std::string pngOf(const Texture& /*picture*/) { return {}; }
    virtual void readPng(const std::string& /*bytes*/, std::function<void(std::optional<Texture>)> done) {
        done(std::nullopt);
    }

protected:
    EngineLink* engine_ = nullptr;
};

}  // namespace cs
