/*
 * Turns the engine's draw calls into SDL geometry, gathering vertices for as long as the texture
 * stays the same and sending them as one batch. A frame starts in beginFrame, which drops
 * leftovers and clears the target, and ends in endFrame, which sends the last batch and sweeps the
 * label and runtime texture caches. In between, the texture getters hand out a texture with its UV
 * range and coverage, and drawTriangles turns both into vertices. The vertices gathered depend on
 * the current target and height, so resize, drawAside and readPixels flush them before going on.
 * Scene changes decide which baked pictures stay loaded, and so where spriteTexture finds a
 * picture.
 */
#include "engine/sdl/SdlRenderer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ShadedArea.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/PaddedTexture.h"
#include "engine/sdl/PngBytes.h"
#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Without the clamp, a colour above 1
// would not fit the byte.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

// Every property that changes the rendered label must be in the key, or two styles would share one
// texture. The text comes last because it may itself contain the separator. A colour is packed
// into one number: opaque red gives 4278190335.
std::string textKey(const TextStyle& s) {
    auto c = [](Color32 k) { return std::to_string((k.r << 24 | k.g << 16 | k.b << 8 | k.a) & 0xFFFFFFFFu); };
    return std::to_string(s.pixelSize) + '|' + (s.bold ? 'b' : 'r') + '|' + c(s.color) + '|' + c(s.outlineColor) + '|' +
           std::to_string(s.outlinePixels) + '|' + std::to_string(static_cast<int>(s.align)) + '|' +
           std::to_string(s.wrapWidth) + '|' + s.text;
}

// The bars are what the output has outside the viewport: up to four rectangles.
int barsAround(const SDL_Rect& vp, int outW, int outH, SDL_Rect out[4]) {
    // A 1440 x 1080 viewport at x 240 in a 1920 x 1080 output gives two bars, 240 x 1080 at x 0
    // and at x 1680; the ones above and below have no height and are skipped. The upper and lower
    // bars take the full width and the side bars only the viewport's height, so they do not
    // overlap.
    int n = 0;
    auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) out[n++] = {x, y, w, h};
    };
    add(0, 0, outW, vp.y);                                   // above
    add(0, vp.y + vp.h, outW, outH - (vp.y + vp.h));         // below
    add(0, vp.y, vp.x, vp.h);                                // left
    add(vp.x + vp.w, vp.y, outW - (vp.x + vp.w), vp.h);      // right
    return n;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, int width, int height, Target target, std::string pictureRoot)
    : sdl_(sdl), width_(std::max(1, width)), height_(std::max(1, height)), target_(target), atlases_(std::move(pictureRoot)) {
    place_ = {0, 0, width_, height_};
    atlases_.attach(sdl);
    loose_.attach(sdl);
    atlases_.fitViewport(width_);
    // In a window there is no frame texture to make; offscreen, a failure here leaves frame_ null,
    // which ok() reports.
    if (target_ == Target::Window) return;
    frame_ = makeFrameTexture(width_, height_);
    if (!frame_) logError(std::string("No frame texture: ") + SDL_GetError());
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, e] : runtime_) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.texture);
    if (frame_) SDL_DestroyTexture(frame_);
}

// Both pointers stay null unless adopt() was called, so a borrowed SDL renderer is left alone. The
// renderer goes before the window it draws into.
SdlRenderer::OwnedDevice::~OwnedDevice() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

// Serves both the offscreen frame and drawAside. It returns null on failure and leaves the logging
// to the caller.
SDL_Texture* SdlRenderer::makeFrameTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SdlRenderer::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    // The waiting vertices were turned upside down with the old height and belong to the old
    // target, so they go out before either changes.
    flush();
    width_ = width;
    height_ = height;
    const int scale = atlases_.scale();
    atlases_.fitViewport(width_);
    if (atlases_.scale() != scale && !scene_.empty()) nextScene(scene_, state_);  // the other scale's sets
    if (target_ == Target::Window) return;
    // The frame texture may be the current target, so it is unbound before it is destroyed. The
    // next beginFrame binds the new one.
    SDL_SetRenderTarget(sdl_, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = makeFrameTexture(width_, height_);
}

// A viewport that only moves keeps its size, so resize returns at once; the new place and bar
// colour take effect in the next beginFrame.
void SdlRenderer::placeInWindow(const SDL_Rect& viewport, Color bars) {
    place_ = viewport;
    bars_ = bars;
    resize(viewport.w, viewport.h);
}

void SdlRenderer::present() {
    flush();
    SDL_RenderPresent(sdl_);
}

// The counters kept here and in the picture stores are put together on request. Batches, label
// renders and uploaded pixels add up over the renderer's life, while shadedPixels is overwritten
// by each endFrame.
SdlRenderer::Stats SdlRenderer::stats() const {
    Stats s = stats_;
    s.pictureRasters = loose_.rasterisations();
    s.rasterSeconds = loose_.rasterSeconds();
    s.atlasPages = atlases_.pagesSent();
    s.pictureBytes = atlases_.bytes();
    return s;
}

void SdlRenderer::nextScene(const std::string& name, const PictureVariants& state) {
    scene_ = name;
    hidden_.clear();
    state_ = state;
    loose_.clear();
    // The old scene's pages are let go before the new ones load, so the two sets need not be held
    // together. The announced scene stays on the list, or what was read ahead for it would be
    // lost.
    atlases_.keepOnly({kSharedPictures, name, expected_});
    atlases_.loadNow(kSharedPictures);
    atlases_.loadNow(name, state);
}

void SdlRenderer::expectScene(const std::string& scene, const PictureVariants& state, bool covered) {
    expected_ = scene;
    // Reloading the scene on show skips this, as its pictures are needed again. Without the
    // overlay nothing is released either, because the scene is still being drawn.
    if (covered && scene_ != scene) {
        hidden_ = scene_;
        atlases_.keepOnly({kSharedPictures, scene});
        loose_.clear();
    }
    atlases_.want(kSharedPictures);
    atlases_.want(scene, state);
}

void SdlRenderer::beginFrame(Color clear) {
    ++frameCount_;
    atlases_.frameBegins();
    frameShaded_ = 0;
    // Vertices gathered since the last flush are dropped, not drawn into the new frame. A null
    // texture stands for untextured triangles.
    pending_.clear();
    pendingTexture_ = nullptr;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    if (target_ == Target::Texture) {
        SDL_SetRenderTarget(sdl_, frame_);
        SDL_RenderClear(sdl_);
    } else {
        // One clear of the whole output, then the bars over what lies outside the viewport.
        SDL_RenderSetViewport(sdl_, nullptr);
        SDL_RenderClear(sdl_);
        int ow = 0, oh = 0;
        SDL_Rect bars[4];
        // When the output size cannot be read, no bars are drawn and the clear colour shows there.
        // The bars are in output coordinates, so the viewport is set only after them.
        int n = SDL_GetRendererOutputSize(sdl_, &ow, &oh) == 0 ? barsAround(place_, ow, oh, bars) : 0;
        if (n > 0) {
            SDL_SetRenderDrawColor(sdl_, channel(bars_.r), channel(bars_.g), channel(bars_.b), 255);
            SDL_RenderFillRects(sdl_, bars, n);
        }
        SDL_RenderSetViewport(sdl_, &place_);
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);  // untextured triangles blend too
}

void SdlRenderer::endFrame() {
    // Sent before the sweeps below, as a waiting batch may use a texture they destroy.
    flush();
    stats_.shadedPixels = std::llround(frameShaded_);
    // Ages are checked only every 60 frames, so a label can outstay its limit: one last drawn in
    // frame 100 is due after frame 400 and goes in frame 420.
    if (frameCount_ % 60 == 0) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            // The increment moves the loop's iterator on before dropText erases the entry the old
            // one points to.
            if (frameCount_ > it->second.lastUsed + kTextKeepFrames) dropText(it++);
            else ++it;
        }
    }
    if (textBytes_ > kTextBudgetBytes) trimTexts();
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        // The cache holds runtime textures weakly, so an entry goes at the end of the first frame
        // after its last owner let go.
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = runtime_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::dropText(std::unordered_map<std::string, TextEntry>::iterator it) {
    // Must subtract exactly what textTexture added, or the budget drifts. A 256 x 64 label counts
    // 65536 bytes, so 64 of them fill the 4 MiB budget.
    textBytes_ -= static_cast<size_t>(it->second.width) * static_cast<size_t>(it->second.height) * 4;
    SDL_DestroyTexture(it->second.texture);
    texts_.erase(it);
}

void SdlRenderer::trimTexts() {
    // The labels not drawn this frame, least recently drawn first.
    std::vector<std::pair<uint64_t, std::string>> idle;
    for (const auto& [key, e] : texts_)
        if (e.lastUsed < frameCount_) idle.emplace_back(e.lastUsed, key);
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, key] : idle) {
        // Stops as soon as the total fits. Labels drawn in this frame are not candidates, so the
        // cache can stay over budget when they alone exceed it.
        if (textBytes_ <= kTextBudgetBytes) break;
        dropText(texts_.find(key));
    }
}

void SdlRenderer::flush() {
    if (pending_.empty()) return;
    // Without an index list SDL takes the vertices three by three in order. The pending texture is
    // kept, so more triangles with it simply start the next batch.
    SDL_RenderGeometry(sdl_, pendingTexture_, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    ++stats_.batches;
    pending_.clear();
}

void SdlRenderer::drawTriangles(RenderTexture texture, const Vertex* vertices, int count) {
    if (count < 3) return;
    auto* tex = static_cast<SDL_Texture*>(texture.handle);
    if (tex != pendingTexture_) {
        flush();
        pendingTexture_ = tex;
    }
    const float du = texture.u1 - texture.u0, dv = texture.v1 - texture.v0;
    float h = static_cast<float>(height_);
    // A trailing incomplete triangle is cut off, 8 vertices becoming 6; left in, it would shift
    // the grouping of all triangles batched after it.
    count -= count % 3;
    float w = static_cast<float>(width_);
    for (int i = 0; i < count; i += 3)
        frameShaded_ += shadedTriangleArea(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position, w, h);
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        // The engine's y runs upwards and SDL's downwards: at height 720, y 700 becomes 20. The
        // UVs are mapped into the texture's own range, so with u0 0.25 and u1 0.5 a u of 0.5
        // becomes 0.375.
        pending_.push_back({{v.position.x, h - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a},
                            {texture.u0 + v.uv.x * du, texture.v0 + v.uv.y * dv}});
    }
}

void SdlRenderer::attachTo(EngineLink* engine) {
    Renderer::attachTo(engine);
    sdl::logTo(engine ? &engine->log() : nullptr);
}

// Asked for by every picture of every frame: the full path is put together in one buffer.
const std::string& SdlRenderer::fullPath(const std::string& path) {
    const std::string* dir = engine_ ? &engine_->engine().assetDir() : nullptr;
    // Absolute paths, and any path when no asset folder is set, come back as the caller's own
    // string, not the buffer. With the folder "data", "a/b.png" becomes "data/a/b.png".
    if (!dir || dir->empty() || (!path.empty() && path[0] == '/')) return path;
    fullPath_.assign(*dir).append("/").append(path);
    return fullPath_;
}

// Tries the baked pages first and the file last. The check for the covered scene comes before the
// log line, so pictures just let go are not reported as unbaked. Within that condition the insert
// comes last, so a path is noted only when there is a bake and a scene to blame.
RenderTexture SdlRenderer::spriteTexture(const std::string& path, int width, int height, SpriteFit fit) {
    // Under the loading overlay nothing waits for the next scene's pages: they come on the worker.
    if (RenderTexture baked = atlases_.find(path, width, height, fit, hidden_.empty())) return baked;
    // Under the loading overlay: what only the leaving scene drew shows nothing.
    if (!hidden_.empty() && atlases_.has(hidden_, path)) return {};
    // A scene of the game drew what the build's lister did not see it draw: said once.
    if (atlases_.baked() && !scene_.empty() && unbaked_.insert(path).second)
        logError("Picture not baked for " + scene_ + ": " + path + " (drawn from its file)");
    return loose_.get(fullPath(path), width, height, fit);
}

void SdlRenderer::upload(RuntimeEntry& e, Texture& t, bool whole) {
    // Taking the changes also clears them for any other renderer sharing the texture; the version
    // is what lets that one notice it missed some.
    Texture::Dirty d = t.takeDirty();
    // Someone else took the changes (another renderer): send everything.
    if (whole || (d.empty() && t.version() != e.version)) d = {0, 0, t.width(), t.height()};
    e.version = t.version();
    if (d.empty()) return;
    updatePadded(e.texture, {d.x, d.y, d.w, d.h}, t.pixels().data(), t.width(), t.height(), t.width() * 4);
    // The coverage must match the pixels on the GPU: it is built anew for a new texture, else
    // updated over the rectangle just sent.
    if (whole) e.coverage = Coverage(t.pixels().data(), t.width(), t.height(), t.width());
    else e.coverage.update(t.pixels().data(), t.width(), d.x, d.y, d.w, d.h);
    stats_.uploadedPixels += static_cast<int64_t>(d.w) * d.h;
}

RenderTexture SdlRenderer::runtimeTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    auto it = runtime_.find(texture.get());
    // The key is a bare address, which a new texture can get after an old one is freed, so a hit
    // counts only if the entry's weak pointer still leads to this very texture.
    bool fresh = it == runtime_.end() || it->second.source.lock() != texture;
    if (fresh) {
        if (it != runtime_.end()) {  // an old texture at a reused address
            SDL_DestroyTexture(it->second.texture);
            runtime_.erase(it);
        }
        // Static: changed rectangles are sent with an update, and a streaming texture would
        // keep a copy of its pixels in the renderer for locking, which is never used.
        SDL_Texture* tex = makePaddedTexture(sdl_, texture->width(), texture->height());
        if (!tex) {
            logError("Runtime texture could not be made: " + texture->debugName + " (" + SDL_GetError() + ")");
            return {};
        }
        it = runtime_.emplace(texture.get(), RuntimeEntry{texture, tex, 0, Coverage()}).first;
    }
    if (fresh || texture->version() != it->second.version) {
        flush();  // the batch may still use the old pixels
        upload(it->second, *texture, fresh);
    }
    // The coverage pointer leads into the map entry. An unordered_map does not move its entries
    // when it grows, so the pointer holds until the entry is erased.
    RenderTexture out{it->second.texture, texture->width(), texture->height(), &it->second.coverage};
    out.u1 = textureScale(texture->width());
    out.v1 = textureScale(texture->height());
    return out;
}

RenderTexture SdlRenderer::textTexture(const TextStyle& style) {
    if (style.text.empty()) return {};
    std::string key = textKey(style);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        std::unique_ptr<Texture> pic = textRaster_.render(style);
        // A failed label is not cached, so the next request tries again.
        if (!pic) return {};
        ++stats_.textRenders;
        SDL_Texture* tex = makePaddedTexture(sdl_, pic->width(), pic->height());
        if (!tex) return {};
        updatePadded(tex, {0, 0, pic->width(), pic->height()}, pic->pixels().data(), pic->width(), pic->height(),
                     pic->width() * 4);
        Coverage coverage(pic->pixels().data(), pic->width(), pic->height(), pic->width());
        it = texts_.emplace(key, TextEntry{tex, pic->width(), pic->height(), 0, std::move(coverage)}).first;
        textBytes_ += static_cast<size_t>(pic->width()) * static_cast<size_t>(pic->height()) * 4;
    }
    // This stamp keeps the label from being trimmed at the end of this frame; a new entry starts
    // at 0 and gets its real value here.
    it->second.lastUsed = frameCount_;
    RenderTexture out{it->second.texture, it->second.width, it->second.height, &it->second.coverage};
    out.u1 = textureScale(it->second.width);
    out.v1 = textureScale(it->second.height);
    return out;
}

Texture SdlRenderer::readPixels() {
    flush();
    Texture out(width_, height_);
    if (target_ == Target::Texture) SDL_SetRenderTarget(sdl_, frame_);
    // In a window the viewport is set: the read covers it alone.
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixelsForWrite().data(), width_ * 4) != 0)
        logError(std::string("Frame could not be read back: ") + SDL_GetError());
    // Clears the change list left by filling the picture, so that it is handed back as unchanged.
    // After a failed read the picture is returned all the same.
    out.takeDirty();
    return out;
}

bool SdlRenderer::savePng(const std::string& path) {
    Texture frame = readPixels();
    // The surface borrows the frame's pixels without copying them, so it is freed while the frame
    // is still alive.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(frame.pixels().data()), frame.width(),
                                                        frame.height(), 32, frame.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Our own file, so that a write the disk refuses (a full disk shows only at the flush or
    // the close) is not taken for a saved picture.
    std::string why;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr;
    if (!f) why = std::strerror(errno);
    if (ok) {
        // SDL_FALSE leaves the file open when SDL closes its stream, so the flush and close below
        // can be checked here.
        SDL_RWops* out = SDL_RWFromFP(f, SDL_FALSE);
        ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
        if (!ok) why = IMG_GetError();
        if (std::fflush(f) != 0 || std::ferror(f)) {
            // Only the first failure gives the reason; a later one, often its consequence, does
            // not replace it. The file is closed in either case.
            if (ok) why = std::strerror(errno);
            ok = false;
        }
        if (std::fclose(f) != 0 && ok) {
            why = std::strerror(errno);
            ok = false;
        }
    }
    SDL_FreeSurface(s);
    if (!ok) logError("Screenshot could not be saved: " + path + " (" + why + ")");
    return ok;
}

}  // namespace cs::sdl

namespace cs::sdl {

std::optional<Texture> SdlRenderer::drawAside(int width, int height, const std::function<void()>& draw) {
    if (width <= 0 || height <= 0 || width > kMaxPngSide || height > kMaxPngSide) return std::nullopt;
    // What the interrupted frame has gathered goes to its own target before the switch.
    flush();
    SDL_Texture* aside = makeFrameTexture(width, height);
    if (!aside) {
        logError(std::string("No picture to draw aside into: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    const int frameW = width_, frameH = height_;
    SDL_SetRenderTarget(sdl_, aside);
    SDL_RenderSetViewport(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    // Starts fully transparent. White at half opacity then blends to a colour of 0.5 with alpha
    // 0.5, and dividing by the alpha at the end gives white again.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    width_ = width;  // vertices are turned upside down by the height drawn into
    height_ = height;
    pendingTexture_ = nullptr;
    draw();  // baked pictures, and any other made there and then: the picture is drawn whole
    // Must come before the size and target are put back, or the last batch would land in the
    // interrupted frame.
    flush();
    Texture out(width, height);
    bool read = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixelsForWrite().data(), width * 4) == 0;
    if (!read) logError(std::string("A picture drawn aside could not be read back: ") + SDL_GetError());
    // Everything is put back even when the read failed, so the frame that was interrupted can go
    // on. The target is switched away before its texture is destroyed.
    width_ = frameW;
    height_ = frameH;
    pendingTexture_ = nullptr;
    SDL_SetRenderTarget(sdl_, before);
    if (target_ == Target::Window) SDL_RenderSetViewport(sdl_, &place_);
    SDL_DestroyTexture(aside);
    if (!read) return std::nullopt;
    // Blending onto a clear picture leaves each colour multiplied by its opacity: undone.
    toStraightAlpha(out);
    return out;
}

std::string SdlRenderer::pngOf(const Texture& picture) { return encodePng(picture); }

// Decodes on the calling thread and calls done before returning, so callers must be ready for the
// callback to run inside this call.
void SdlRenderer::readPng(const std::string& bytes, std::function<void(std::optional<Texture>)> done) {
    done(decodePng(bytes));
}

}  // namespace cs::sdl
