/*
 * Collects triangles into batches and sends them to the page's WebGL functions, along with the
 * textures they need. A frame runs from beginFrame through the draw calls to endFrame, which sends
 * the last batch and then drops textures no longer wanted. Label and runtime textures are cached
 * here under their style or their source object, while sprite textures are asked of the page on
 * each call. PNG decoding is answered later, matched to its callback by request number.
 */
#include "engine/web/WebRenderer.h"

#include <algorithm>
#include <cstddef>

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"
#include "engine/web/WebBridge.h"

namespace cs::web {

// The page reads the vertices straight from memory, 20 bytes each.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, color) == 8 && offsetof(Vertex, uv) == 12);

namespace {

// Red goes into the top byte and opacity into the lowest: (255, 128, 0, 255) becomes 0xFF8000FF.
uint32_t packed(Color32 c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The pointer only carries the page's small texture number and must not be dereferenced;
// textureOf() turns it back. Number 0 stands for no texture.
void* handle(int texture) { return reinterpret_cast<void*>(static_cast<intptr_t>(texture)); }
int textureOf(RenderTexture t) { return static_cast<int>(reinterpret_cast<intptr_t>(t.handle)); }

// Each field that changes the label's look is part of the key. The text comes last, so a '|'
// inside it cannot be mistaken for a separator.
std::string textKey(const TextStyle& s) {
    return std::to_string(s.pixelSize) + '|' + (s.bold ? 'b' : 'r') + '|' + std::to_string(packed(s.color)) + '|' +
           std::to_string(packed(s.outlineColor)) + '|' + std::to_string(s.outlinePixels) + '|' +
           std::to_string(static_cast<int>(s.align)) + '|' + std::to_string(s.wrapWidth) + '|' + s.text;
}

}  // namespace

namespace {
WebRenderer* thePictures = nullptr;  // where the browser's decoded pictures go
}

WebRenderer::WebRenderer() : ok_(csGlInit() != 0) {
    thePictures = this;
    if (!ok_) say("WebGL is not available in this browser");
}

// Deletes the textures this renderer made for runtime pictures and labels. Sprite textures are not
// recorded here, so they stay with the page.
WebRenderer::~WebRenderer() {
    if (thePictures == this) thePictures = nullptr;
    for (auto& [k, e] : runtime_) csGlDelete(e.texture);
    for (auto& [k, e] : texts_) csGlDelete(e.texture);
}

void WebRenderer::resize(int width, int height) {
    // A canvas reported as 0 wide or high is kept at 1, so size() does not return a zero to divide
    // by.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    csGlResize(width_, height_);
}

void WebRenderer::beginFrame(Color clear) {
    ++frameCount_;
    pending_.clear();
    pendingTexture_ = 0;
    csGlClear(clear.r, clear.g, clear.b, clear.a);
}

void WebRenderer::endFrame() {
    flush();
    csGlEndFrame(static_cast<int>(frameCount_));
    // Labels are swept once in 60 frames. One last used in frame 100 outlives the sweep at 360,
    // since 360 is not above 100 + 300, and goes at 420.
    if (frameCount_ % 60 == 0)
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frameCount_ > it->second.lastUsed + kTextKeepFrames) {
                csGlDelete(it->second.texture);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        // The cache holds only a weak reference, so it does not keep a picture alive; once its
        // last owner lets go, the page's texture is deleted at the end of the frame.
        if (it->second.source.expired()) {
            csGlDelete(it->second.texture);
            it = runtime_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebRenderer::flush() {
    if (pending_.empty()) return;
    csGlDraw(pendingTexture_, pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void WebRenderer::drawTriangles(RenderTexture texture, const Vertex* vertices, int count) {
    if (count < 3) return;
    int tex = textureOf(texture);
    // Only neighbouring calls with the same texture share a batch, which keeps the drawing order:
    // textures A, A, B, A make three draws.
    if (tex != pendingTexture_) {
        flush();
        pendingTexture_ = tex;
    }
    // Vertices that do not complete a triangle are dropped, so 8 become 6; a stray one would shift
    // the triangles of later calls in the same batch.
    count -= count % 3;
    pending_.insert(pending_.end(), vertices, vertices + count);
}

RenderTexture WebRenderer::spriteTexture(const std::string& path, int width, int height, SpriteFit fit) {
    int size[2] = {0, 0};
    int tex = csGlPicture(path.c_str(), std::max(1, width), std::max(1, height), fit == SpriteFit::Cover ? 1 : 0, size);
    if (tex < 0) return {};  // its pack is on its way: drawn once it is open
    if (!tex) {
        // Only a definite "no such picture" is remembered, and only for the log; the page is asked
        // again on the next call.
        if (missingPictures_.insert(path).second) say("Picture not found: " + path);
        return {};
    }
    return {handle(tex), size[0], size[1]};
}

// Sends the changed rows, or the whole picture when the texture is new or its version moved with
// no change left to take. For a change at y 20, 4 rows high, in a picture 256 wide, it skips 20 *
// 256 pixels and sends 4 full rows.
void WebRenderer::upload(RuntimeEntry& e, Texture& t, bool whole) {
    Texture::Dirty d = t.takeDirty();
    // Someone else took the changes (another renderer): send everything.
    if (whole || (d.empty() && t.version() != e.version)) d = {0, 0, t.width(), t.height()};
    e.version = t.version();
    if (d.empty()) return;
    // Whole rows: WebGL 1 cannot send part of a row from a wider picture.
    const Color32* first = t.pixels().data() + static_cast<size_t>(d.y) * t.width();
    csGlUpload(e.texture, first, t.width(), d.y, d.h);
}

RenderTexture WebRenderer::runtimeTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    auto it = runtime_.find(texture.get());
    // The map is keyed by address, which a new texture can reuse after an old one is freed. The
    // weak reference tells them apart: an expired one locks to null and never equals the texture
    // passed in.
    bool fresh = it == runtime_.end() || it->second.source.lock() != texture;
    if (fresh) {
        if (it != runtime_.end()) {  // an old texture at a reused address
            csGlDelete(it->second.texture);
            runtime_.erase(it);
        }
        int tex = csGlCreate(texture->width(), texture->height());
        if (!tex) {
            say("Runtime texture could not be made: " + texture->debugName);
            return {};
        }
        it = runtime_.emplace(texture.get(), RuntimeEntry{texture, tex, 0}).first;
    }
    if (fresh || texture->version() != it->second.version) {
        flush();  // the batch may still use the old pixels
        upload(it->second, *texture, fresh);
    }
    return {handle(it->second.texture), texture->width(), texture->height()};
}

RenderTexture WebRenderer::textTexture(const TextStyle& style) {
    if (style.text.empty()) return {};
    std::string key = textKey(style);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        int size[2] = {0, 0};
        int tex = csGlText(style.text.c_str(), std::max(1, style.pixelSize), style.bold ? 1 : 0, packed(style.color),
                           packed(style.outlineColor), style.outlinePixels, static_cast<int>(style.align),
                           style.wrapWidth, size);
        // A failure is not cached, so the next call with this style tries again.
        if (!tex) return {};
        it = texts_.emplace(key, TextEntry{tex, size[0], size[1], 0}).first;
    }
    // Stamped on each use, new or cached, because the sweep in endFrame() goes by it.
    it->second.lastUsed = frameCount_;
    return {handle(it->second.texture), it->second.width, it->second.height};
}

Texture WebRenderer::readPixels() {
    // Triangles still waiting in the batch would otherwise be absent from the pixels read.
    flush();
    Texture out(width_, height_);
    csGlRead(out.pixelsForWrite().data(), width_, height_);
    out.takeDirty();
    return out;
}

bool WebRenderer::savePng(const std::string& path) {
    say("Screenshots are not written in the browser: " + path);
    return false;
}

void WebRenderer::say(const std::string& error) const {
    if (engine_) engine_->log().error(error);
}

std::optional<Texture> WebRenderer::drawAside(int width, int height, const std::function<void()>& draw) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return std::nullopt;
    // The frame's waiting triangles must be drawn before the target changes, or they would land in
    // the aside picture.
    flush();
    if (!csGlAsideBegin(width, height)) {
        say("No picture to draw aside into");
        return std::nullopt;
    }
    // While draw() runs, size() reports the aside picture's size; the frame's size is put back
    // afterwards.
    const int frameW = width_, frameH = height_;
    width_ = width;
    height_ = height;
    pendingTexture_ = 0;
    draw();
    // The last batch has to be drawn before csGlAsideEnd reads the pixels.
    flush();
    Texture out(width, height);
    csGlAsideEnd(out.pixelsForWrite().data(), width, height);
    width_ = frameW;
    height_ = frameH;
    pendingTexture_ = 0;
    // Blended onto a clear picture, its colours are multiplied by their opacity: undone.
    toStraightAlpha(out);
    return out;
}

std::string WebRenderer::pngOf(const Texture& picture) {
    int size = 0;
    char* bytes = csPngEncode(picture.pixels().data(), picture.width(), picture.height(), &size);
    if (!bytes) return {};
    // The length is passed explicitly because PNG data contains zero bytes.
    std::string out(bytes, static_cast<size_t>(size));
    std::free(bytes);
    return out;
}

void WebRenderer::readPng(const std::string& bytes, std::function<void(std::optional<Texture>)> done) {
    const int request = nextRequest_++;
    // Stored before the decoder is called, so the answer finds its callback whenever it comes.
    decoding_[request] = std::move(done);
    csPngDecode(bytes.data(), static_cast<int>(bytes.size()), request);
}

// Each request is answered once: its entry is removed here, and an unknown number is ignored. Null
// pixels, or a side outside 1 to 4096, hand the callback an empty result.
void WebRenderer::pngRead(int request, const void* pixels, int width, int height) {
    auto it = decoding_.find(request);
    if (it == decoding_.end()) return;
    std::function<void(std::optional<Texture>)> done = std::move(it->second);
    decoding_.erase(it);
    std::optional<Texture> picture;
    if (pixels && width > 0 && height > 0 && width <= 4096 && height <= 4096) {
        picture.emplace(width, height);
        const auto* px = static_cast<const Color32*>(pixels);
        std::copy(px, px + static_cast<size_t>(width) * static_cast<size_t>(height), picture->pixelsForWrite().begin());
        picture->takeDirty();
    }
    // Handed on at the start of the next frame, as every answer from outside the frames is.
    if (engine_)
        engine_->post([done = std::move(done), picture = std::move(picture)]() mutable { done(std::move(picture)); });
}

}  // namespace cs::web

extern "C" {
EMSCRIPTEN_KEEPALIVE void cs_web_png_read(int request, const void* pixels, int width, int height) {
    if (cs::web::thePictures) cs::web::thePictures->pngRead(request, pixels, width, height);
}
}
