#include "engine/sdl/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/sdl/PaddedTexture.h"
#include "engine/sdl/PictureTrace.h"
#include "engine/sdl/RasterWorker.h"
#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {

RenderTexture view(const auto& raster) { return {raster.texture, raster.width, raster.height, raster.coverage.get()}; }

size_t rasterBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

size_t pixelBytes(const RasterOutcome& outcome) {
    size_t n = 0;
    for (const MadeRaster& made : outcome.rasters) n += made.pixels.rgba.size();
    return n;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* sdl) : sdl_(sdl) {}

PictureCache::~PictureCache() {
    scenePictures_.save(sceneName_);  // the scene on show at exit is shown first next time
    worker_.reset();  // before the textures: nothing more arrives
    for (auto& [path, p] : pictures_)
        for (auto& r : p.rasters) SDL_DestroyTexture(r.texture);
}

void PictureCache::rasteriseInBackground(std::shared_ptr<PictureDiskCache> disk, ScenePictures::Seeds seeds) {
    if (worker_) return;
    scenePictures_ = ScenePictures(disk ? disk->folder() + "/scenes" : std::string(), std::move(seeds));
    worker_ = std::make_unique<RasterWorker>(std::move(disk));
}

int PictureCache::rasterisations() const {
    return rasteriser_.rasterisations() + (worker_ ? worker_->rasterisations() : 0);
}

PictureCache::Raster* PictureCache::nearest(Picture& p, int key, Raster** standIn, float range) {
    float best = 0;
    for (Raster& r : p.rasters) {
        if (std::abs(r.key - key) <= 1) return &r;
        if (!standIn) continue;
        float ratio = static_cast<float>(r.key) / static_cast<float>(key);
        float badness = std::fabs(std::log(ratio));
        if (ratio * range >= 1.f && ratio <= range && (!*standIn || badness < best)) {
            *standIn = &r;
            best = badness;
        }
    }
    return nullptr;
}

PictureCache::Raster* PictureCache::find(Picture& p, int key) {
    for (Raster& r : p.rasters)
        if (r.key == key) return &r;
    return nullptr;
}

void PictureCache::destroy(Raster& r) {
    byTexture_.erase(r.texture);
    SDL_DestroyTexture(r.texture);
    bytes_ -= rasterBytes(r.width, r.height);
    r.texture = nullptr;
}

void PictureCache::drop(Picture& p, Raster& r, uint64_t frame) {
    if (leaving_ && p.expectedAfter != scene_ && r.lastUsed + 1 >= frame) p.coveredIn = scene_;
    destroy(r);
}

RasterOutcome PictureCache::makeNow(const RasterJob& job) {
    auto start = std::chrono::steady_clock::now();
    RasterOutcome out = rasteriser_.make(job);
    rasterSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return out;
}

void PictureCache::absorb(Picture& p, const RasterJob& job, RasterOutcome& outcome, uint64_t frame) {
    p.known = true;
    p.svg = outcome.svg;
    if (p.aspect <= 0 && outcome.aspect > 0) p.aspect = outcome.aspect;
    for (MadeRaster& made : outcome.rasters) {
        if (Raster* same = find(p, made.key)) {  // two jobs met at one size
            same->lastUsed = std::max(same->lastUsed, frame);
            continue;
        }
        const RasterPixels& px = made.pixels;
        SDL_Texture* tex = makePaddedTexture(sdl_, px.width, px.height);
        if (!tex) {
            logError("Picture could not be sent to the GPU: " + job.path + " (" + SDL_GetError() + ")");
            continue;
        }
        updatePadded(tex, {0, 0, px.width, px.height}, px.rgba.data(), px.width, px.height, px.width * 4);
        p.rasters.push_back({made.key, tex, px.width, px.height, frame, frame, std::move(made.coverage)});
        byTexture_[tex] = {&p, made.key};
        bytes_ += rasterBytes(px.width, px.height);
    }
    if (outcome.failed && !p.failed) {
        p.failed = true;
        logError(outcome.error);
    }
}

RenderTexture PictureCache::get(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit,
                                uint64_t frame) {
    Picture& p = pictures_[fullPath];
    if (firstFrame_ == 0) firstFrame_ = frame;
    if (frame == firstFrame_ && worker_) scenePictures_.noteFirst(sceneName_, fullPath);
    if (p.failed && p.rasters.empty()) return {};
    if (!ready_.empty()) sendReady(p, fullPath, frame);
    boxWidth = std::max(1, boxWidth);
    boxHeight = std::max(1, boxHeight);
    return worker_ && !atOnce_ ? getLater(p, fullPath, boxWidth, boxHeight, fit, frame)
                   : getNow(p, fullPath, boxWidth, boxHeight, fit, frame);
}

RenderTexture PictureCache::getNow(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit,
                                   uint64_t frame) {
    if (p.rasters.empty()) {  // first sight: the box, then the fit's width if it wants more
        RasterJob job{fullPath, boxWidth, boxHeight, fit, 0, 0};
        RasterOutcome made = makeNow(job);
        absorb(p, job, made, frame);
        if (p.rasters.empty()) return {};
        return view(p.svg ? p.rasters.back() : p.rasters.front());
    }
    if (!p.svg) {  // one size; the GPU scales it
        p.rasters.front().lastUsed = frame;
        return view(p.rasters.front());
    }
    int key = PictureRasteriser::wantedWidth(p.aspect, boxWidth, boxHeight, fit);
    Raster* standIn = nullptr;
    if (Raster* exact = nearest(p, key, &standIn, 2.f)) {
        exact->lastUsed = frame;
        return view(*exact);
    }
    if (standIn && (p.failed || ++p.requests[key] < kRequestsBeforeExactRaster)) {
        standIn->lastUsed = frame;
        return view(*standIn);
    }
    if (p.failed) return {};
    RasterJob job{fullPath, boxWidth, boxHeight, fit, p.aspect, key};
    RasterOutcome made = makeNow(job);
    int standInKey = standIn ? standIn->key : -1;
    absorb(p, job, made, frame);  // may move the rasters
    p.requests.erase(key);
    if (Raster* exact = find(p, key)) return view(*exact);
    if (Raster* back = find(p, standInKey)) return view(*back);
    return {};
}

void PictureCache::ask(Picture& p, RasterJob job, bool urgent) {
    if (p.asked.insert(jobName(job)).second) {
        ++inFlight_;
        worker_->ask(std::move(job), urgent);
    } else if (urgent) {
        worker_->hurry(job);  // prepared earlier, needed now
    }
}

RenderTexture PictureCache::getLater(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight,
                                     SpriteFit fit, uint64_t frame) {
    if (p.rasters.empty()) {
        if (p.coveredIn == scene_ && leaving_) return {};  // still under the overlay
        if (!p.failed) {
            ask(p, {fullPath, boxWidth, boxHeight, fit, p.aspect, 0}, true);
            scenePictures_.note(sceneName_, {fullPath, boxWidth, boxHeight, fit});  // next time, made ahead
        }
        if (pictureTracing() && !p.failed)
            std::fprintf(stderr, "pictures: frame %llu left out %s at %d x %d\n", static_cast<unsigned long long>(frame),
                         fullPath.c_str(), boxWidth, boxHeight);
        ++missed_;
        return {};
    }
    if (!p.svg) {
        p.rasters.front().lastUsed = frame;
        return view(p.rasters.front());
    }
    int key = PictureRasteriser::wantedWidth(p.aspect, boxWidth, boxHeight, fit);
    // Any size stands in (the GPU scales it) until this one arrives; a size only passing by is
    // not asked for.
    Raster* standIn = nullptr;
    if (Raster* exact = nearest(p, key, &standIn, std::numeric_limits<float>::infinity())) {
        exact->lastUsed = frame;
        return view(*exact);
    }
    if (!p.failed && ++p.requests[key] >= kRequestsBeforeExactRaster) {
        p.requests.erase(key);
        ask(p, {fullPath, boxWidth, boxHeight, fit, p.aspect, key}, true);
        scenePictures_.note(sceneName_, {fullPath, boxWidth, boxHeight, fit});
    }
    standIn->lastUsed = frame;
    return view(*standIn);
}

void PictureCache::prepare(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame) {
    if (!worker_) return;
    Picture& p = pictures_[fullPath];
    if (p.failed) return;
    p.preparedFor = scene_;
    boxWidth = std::max(1, boxWidth);
    boxHeight = std::max(1, boxHeight);
    scenePictures_.note(sceneName_, {fullPath, boxWidth, boxHeight, fit});
    askAhead(p, fullPath, boxWidth, boxHeight, fit, frame);
}

bool PictureCache::askAhead(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit,
                            uint64_t frame) {
    if (p.rasters.empty()) {
        ask(p, {fullPath, boxWidth, boxHeight, fit, p.aspect, 0}, false);
        return true;
    }
    if (!p.svg) return false;
    int key = PictureRasteriser::wantedWidth(p.aspect, boxWidth, boxHeight, fit);
    if (Raster* made = nearest(p, key, nullptr)) {
        made->lastUsed = std::max(made->lastUsed, frame);
        return false;
    }
    ask(p, {fullPath, boxWidth, boxHeight, fit, p.aspect, key}, false);
    return true;
}

void PictureCache::nextScene(const std::string& name, int width, int height) {
    scenePictures_.save(sceneName_);
    ++scene_;
    leaving_ = false;
    awaited_.clear();
    firstFrame_ = 0;
    sceneName_ = name;
    screenW_ = width;
    screenH_ = height;
    scenePictures_.setScreen(width, height);
}

void PictureCache::expect(const std::string& scene, int width, int height, uint64_t frame) {
    if (!worker_ || scene.empty()) return;
    leaving_ = true;
    scenePictures_.setScreen(width, height);
    const std::vector<ScenePictures::Wanted> wanted =
        aheadOf(scenePictures_.of(scene), scenePictures_.firstOf(scene), sendBudgetBytes_);
    scenePictures_.setScreen(screenW_, screenH_);  // what the scene on show notes is of its own size
    for (const ScenePictures::Wanted& w : wanted) {
        Picture& p = pictures_[w.path];
        if (p.failed) continue;
        p.expectedAfter = scene_;
        if (!p.rasters.empty()) continue;  // any size stands in until the one drawn is made
        askAhead(p, w.path, w.width, w.height, w.fit, frame);
        awaited_.insert(w.path);
    }
}

std::vector<ScenePictures::Wanted> PictureCache::aheadOf(const std::set<ScenePictures::Wanted>& list,
                                                         const std::set<std::string>& first, size_t budgetBytes) {
    // One size of each picture: a scene's first frame needs only some raster of each (the size
    // it draws follows in a few frames), and the list's other sizes are mostly ones that passed
    // by in tweens. The largest, as a smaller one drawn large would be blurred.
    std::map<std::string, ScenePictures::Wanted> largest;
    for (const ScenePictures::Wanted& w : list) {
        auto [it, added] = largest.try_emplace(w.path, w);
        if (!added && w.width * w.height > it->second.width * it->second.height) it->second = w;
    }
    std::vector<ScenePictures::Wanted> chosen;
    for (auto& [path, w] : largest) chosen.push_back(std::move(w));
    auto area = [](const ScenePictures::Wanted& w) { return static_cast<size_t>(w.width) * static_cast<size_t>(w.height); };
    // As many as the budget holds: what the first frame drew, then the smallest first (what the
    // scene shows later is mostly many small pictures; the big ones, an ad or a dialogue's
    // backdrop, come when they are shown).
    std::stable_sort(chosen.begin(), chosen.end(), [&](const auto& a, const auto& b) {
        const bool aFirst = first.count(a.path) > 0, bFirst = first.count(b.path) > 0;
        return aFirst != bFirst ? aFirst : area(a) < area(b);
    });
    size_t total = 0, fit = 0;
    while (fit < chosen.size() && (total += rasterBytes(chosen[fit].width, chosen[fit].height)) <= budgetBytes) ++fit;
    chosen.resize(fit);
    // Asked for largest first: what arrives last is pushed out last should room run short.
    std::reverse(chosen.begin(), chosen.end());
    return chosen;
}

void PictureCache::sendJob(RasterJob& job, RasterOutcome& outcome, uint64_t frame) {
    size_t incoming = 0;
    for (const MadeRaster& made : outcome.rasters) incoming += rasterBytes(made.pixels.width, made.pixels.height);
    if (bytes_ + incoming > sendBudgetBytes_)
        evict(frame, sendUnusedFrames_, sendBudgetBytes_ - std::min(incoming, sendBudgetBytes_));
    Picture& p = pictures_[job.path];
    p.asked.erase(jobName(job));
    const size_t pixels = pixelBytes(outcome);
    absorb(p, job, outcome, frame);
    outcome.rasters = {};  // its pixels are on the GPU now: let them go before the next upload
    if (worker_) worker_->released(pixels);
}

void PictureCache::sendReady(Picture& p, const std::string& fullPath, uint64_t frame) {
    if (p.asked.empty()) return;  // nothing of it on its way
    for (auto it = ready_.begin(); it != ready_.end();) {
        if (it->first.path == fullPath) {
            auto [job, outcome] = std::move(*it);
            it = ready_.erase(it);
            readyBytes_ -= pixelBytes(outcome);
            sendJob(job, outcome, frame);
        } else {
            ++it;
        }
    }
}

void PictureCache::collect(uint64_t frame, uint64_t unusedFrames, size_t budgetBytes) {
    sendUnusedFrames_ = unusedFrames;
    sendBudgetBytes_ = budgetBytes;
    if (!worker_) return;
    // The worker counts what waits here as held until it is sent, so what is made ahead of the
    // frames holds at most kMaxWaitingBytes of pixels in all.
    for (auto& finished : worker_->takeFinished()) {
        --inFlight_;
        readyBytes_ += pixelBytes(finished.second);
        ready_.push_back(std::move(finished));
    }
    // Oldest first; a frame that asks for one of the others sends it itself.
    for (size_t sent = 0; !ready_.empty() && sent < kSendAheadBytesPerFrame;) {
        auto [job, outcome] = std::move(ready_.front());
        ready_.pop_front();
        sent += pixelBytes(outcome);
        readyBytes_ -= pixelBytes(outcome);
        sendJob(job, outcome, frame);
    }
}

bool PictureCache::expectedOnTheirWay() {
    std::erase_if(awaited_, [this](const std::string& path) {
        auto it = pictures_.find(path);
        return it == pictures_.end() || it->second.asked.empty();
    });
    return !awaited_.empty();
}

void PictureCache::drawn(SDL_Texture* texture, uint64_t frame) {
    auto it = byTexture_.find(texture);
    if (it == byTexture_.end()) return;
    if (Raster* r = find(*it->second.picture, it->second.key)) r->lastDrawn = frame;
}

bool PictureCache::framePicturesOnTheirWay() const { return worker_ && (worker_->urgentPending() || !worker_->idleOfFinished()); }

void PictureCache::waitForPictures(double seconds) {
    if (worker_ && inFlight_ > 0) worker_->waitForFinished(seconds);
}

void PictureCache::evict(uint64_t frame, uint64_t unusedFrames, size_t budgetBytes) {
    if (leaving_) unusedFrames = std::min(unusedFrames, kLeavingFrames);
    for (auto& [path, p] : pictures_) {
        uint64_t newest = 0;
        for (auto& r : p.rasters) newest = std::max(newest, lastSeen(p, r));
        const bool keep = kept(p);
        for (auto& r : p.rasters) {
            bool unused = frame > lastSeen(p, r) + unusedFrames;
            if (unused && (lastSeen(p, r) < newest || !keep)) drop(p, r, frame);
        }
        std::erase_if(p.rasters, [](const Raster& r) { return !r.texture; });
    }
    if (bytes_ <= budgetBytes) return;
    // Over budget: the least recently used go first, what this scene prepared last. What the frame
    // on show drew stays, even over budget: pictures arrive while the next frame begins, and
    // dropping one the screen shows makes it blink out until it is made again.
    struct Candidate {
        Picture* picture;
        int key;
        bool kept;
        uint64_t lastUsed;
    };
    std::vector<Candidate> candidates;
    for (auto& [path, p] : pictures_)
        for (auto& r : p.rasters)
            if (lastSeen(p, r) + 1 < frame) candidates.push_back({&p, r.key, kept(p), lastSeen(p, r)});
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.kept != b.kept ? !a.kept : a.lastUsed < b.lastUsed;
    });
    for (const Candidate& c : candidates) {
        if (bytes_ <= budgetBytes) break;
        if (Raster* r = find(*c.picture, c.key)) drop(*c.picture, *r, frame);
        std::erase_if(c.picture->rasters, [](const Raster& r) { return !r.texture; });
    }
}

}  // namespace cs::sdl
