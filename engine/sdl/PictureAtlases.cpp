/*
 * Brings baked atlas pages from disk to the GPU and finds pictures in them. Wanting a set queues
 * its pages; one worker job reads and unpacks them into a short list, and takeIn uploads them
 * slice by slice, so that drawing goes on meanwhile. When a page cannot wait, it is read and sent
 * at once on the calling thread. The queue, the list of read pages, the reading flag and the
 * worker's time are shared under the mutex; the loaded sets, the textures and the page being sent
 * belong to the calling thread.
 */
#include "engine/sdl/PictureAtlases.h"

#include <SDL.h>
#include <lz4.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/sdl/SdlInit.h"

namespace cs::sdl {

namespace {

constexpr int kReferenceWidth = 720;

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return ok ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

// Reads four bytes, lowest first: 00 04 00 00 gives 1024. The caller makes sure that all four
// exist.
uint32_t word(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// A page written by the bake: "CSRGBA1\0", width, height, block size, one LZ4 block of RGBA rows.
bool decodeRawPage(const std::string& bytes, int width, int height, std::vector<Color32>& out, std::string& error) {
    constexpr size_t kHeader = 20;
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), "CSRGBA1", 8) != 0) {
        error = "not a baked page";
        return false;
    }
    // The header must agree with the manifest before any memory is sized from it, and the last
    // word must account for every byte after the header.
    if (word(bytes, 8) != static_cast<uint32_t>(width) || word(bytes, 12) != static_cast<uint32_t>(height) ||
        word(bytes, 16) != bytes.size() - kHeader) {
        error = "its size is not the manifest's";
        return false;
    }
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const int want = width * height * 4;
    const int got = LZ4_decompress_safe(bytes.data() + kHeader, reinterpret_cast<char*>(out.data()),
                                        static_cast<int>(bytes.size() - kHeader), want);
    // LZ4 returns a negative number for a malformed block and never writes past the given
    // capacity; a block that unpacks to too few bytes is refused here as well.
    if (got != want) {
        error = "damaged";
        return false;
    }
    return true;
}

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

// With an empty root there is no manifest: nothing is found or queued, and every set counts as
// ready.
PictureAtlases::PictureAtlases(std::string root) : root_(std::move(root)) {
    if (!root_.empty()) readManifest(scale_);
}

PictureAtlases::~PictureAtlases() {
    // The worker's job uses this object and its manifest, so it stops before anything is taken
    // down.
    worker_.stop();
    dropAll();
}

bool PictureAtlases::readManifest(int scale) {
    manifest_.reset();
    const std::string path = root_ + "/" + std::to_string(scale) + "x/manifest.json";
    bool ok = false;
    const std::string text = readFile(path, ok);
    std::string error = "not found";
    if (ok) manifest_ = AtlasManifest::parse(text, error);
    if (!manifest_) logError("Baked pictures could not be read: " + path + " (" + error + ")");
    return manifest_.has_value();
}

// Frees every texture and empties both queues. Raising the generation makes any page read for the
// old state stale, so current() turns it away.
void PictureAtlases::dropAll() {
    dropSending();
    for (auto& [name, set] : loaded_)
        for (Page& p : set.pages)
            if (p.texture) {
                SDL_DestroyTexture(p.texture);
                bytes_ -= static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4;
            }
    loaded_.clear();
    ++generation_;
    std::lock_guard<std::mutex> lock(mutex_);
    toRead_.clear();
    read_.clear();
}

void PictureAtlases::fitViewport(int width) {
    // A width of 720 still uses scale 1, and 721 uses scale 2. After a change no set is loaded, so
    // the sets have to be wanted again.
    const int scale = width > kReferenceWidth ? 2 : 1;
    if (scale == scale_ || root_.empty()) return;
    worker_.stop();  // it reads the manifest
    scale_ = scale;
    dropAll();
    readManifest(scale_);
}

// Runs on the worker and, through readHere, on the calling thread. It changes no member and
// depends on the root, scale and manifest staying as they are while it runs.
PictureAtlases::ReadPage PictureAtlases::read(const std::string& set, size_t page, uint64_t generation) const {
    ReadPage out;
    out.set = set;
    out.page = page;
    out.generation = generation;
    const AtlasManifest::Set& s = manifest_->sets.at(set);
    const AtlasManifest::Page& p = s.pages[page];
    out.width = p.width;
    out.height = p.height;
    // The manifest's file name loses its last four characters, so "page0.png" is read from
    // "page0.rgba.lz4".
    const std::string file = root_ + "/" + std::to_string(scale_) + "x/" + p.file.substr(0, p.file.size() - 4) + ".rgba.lz4";
    bool ok = false;
    const std::string bytes = readFile(file, ok);
    std::string error = "not found";
    if (!ok || !decodeRawPage(bytes, p.width, p.height, out.pixels, error)) {
        logError("Baked pictures could not be read: " + file + " (" + error + ")");
        out.failed = true;
        return out;
    }
    for (const auto& [path, pictures] : s.pictures) {
        // The list has one entry for each of the picture's rasters, in the manifest's order,
        // because find uses the same index for both. Rasters on other pages stay null here and are
        // filled in when their own page is installed.
        std::vector<std::shared_ptr<const Coverage>> cover(pictures.size());
        bool any = false;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const AtlasManifest::Picture& pic = pictures[i];
            if (static_cast<size_t>(pic.page) != page) continue;
            const Color32* first = out.pixels.data() + static_cast<size_t>(pic.y) * static_cast<size_t>(p.width) + static_cast<size_t>(pic.x);
            cover[i] = std::make_shared<const Coverage>(first, pic.width, pic.height, p.width);
            any = true;
        }
        if (any) out.coverage.emplace_back(path, std::move(cover));
    }
    return out;
}

// Can be called again with another state: slots already there are kept, and only newly wanted
// pages are queued. Pages wanted for an earlier state stay wanted.
void PictureAtlases::want(const std::string& set, const PictureVariants& state) {
    if (!manifest_ || !manifest_->sets.count(set)) return;
    const AtlasManifest::Set& baked = manifest_->sets.at(set);
    LoadedSet& s = loaded_[set];
    s.pages.resize(baked.pages.size());
    std::vector<size_t> wanted;
    for (size_t p = 0; p < baked.pages.size(); ++p) {
        Page& page = s.pages[p];
        if (page.wanted || !baked.wanted(baked.pages[p], state) || onlyWhenDrawn(set, baked.pages[p])) continue;
        page.wanted = true;
        if (page.texture || page.failed) continue;  // read at once for a picture drawn before
        // Only pages still to come are counted, so ready() does not wait for a page that is
        // already loaded or has failed.
        ++s.pending;
        wanted.push_back(p);
    }
    if (wanted.empty()) return;
    {
        // What a scene's first frames draw comes before the rest of any set.
        std::lock_guard<std::mutex> lock(mutex_);
        auto isFirst = [&](const std::pair<std::string, size_t>& pg) { return manifest_->sets.at(pg.first).pages[pg.second].first; };
        for (size_t p : wanted) {
            std::pair<std::string, size_t> page{set, p};
            // A first page goes behind the first pages already queued but ahead of the others:
            // with A first and B not, adding a first page C gives A, C, B.
            auto at = isFirst(page) ? std::find_if_not(toRead_.begin(), toRead_.end(), isFirst) : toRead_.end();
            toRead_.insert(at, std::move(page));
        }
    }
    pump();
}

// Starts the worker's job unless one is running, nothing is queued or enough pages lie read. It
// has to be called after pages are queued or taken from read_, because a job that ran out of work
// or room has ended.
void PictureAtlases::pump() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (reading_ || toRead_.empty() || read_.size() >= readAheadLimit()) return;
        reading_ = true;
    }
    // The worker reads page after page while there is room ahead of the GPU.
    worker_.push([this, generation = generation_, limit = readAheadLimit()] {
        for (;;) {
            std::pair<std::string, size_t> next;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The check and the clearing of the flag share one lock. A page queued just
                // afterwards therefore finds the flag down, and its pump starts a new job.
                if (toRead_.empty() || read_.size() >= limit) {
                    reading_ = false;
                    return;
                }
                next = toRead_.front();
                toRead_.erase(toRead_.begin());
            }
            const auto start = std::chrono::steady_clock::now();
            // Reading and unpacking happen without the lock, so the calling thread can still queue
            // and take pages.
            ReadPage page = read(next.first, next.second, generation);
            std::lock_guard<std::mutex> lock(mutex_);
            workerSeconds_ += secondsSince(start);
            read_.push_back(std::move(page));
        }
    });
}

// A set the manifest lacks is ready, since nothing will come for it; one it has but that was not
// yet wanted is not. Failed pages no longer count as pending, so they do not hold a set back.
bool PictureAtlases::ready(const std::string& set) const {
    auto it = loaded_.find(set);
    if (it == loaded_.end()) return !manifest_ || !manifest_->sets.count(set);
    return it->second.pending == 0;
}

// Tells whether a page that was read still has an empty slot waiting. The generation is compared
// before the slot is indexed, since another manifest may have other pages.
bool PictureAtlases::current(const ReadPage& page) const {
    auto it = loaded_.find(page.set);
    if (page.generation != generation_ || it == loaded_.end()) return false;  // dropped meanwhile
    const Page& slot = it->second.pages[page.page];
    return !slot.texture && !slot.failed;  // else read here meanwhile
}

SDL_Texture* PictureAtlases::makeTexture(const ReadPage& page) {
    if (page.failed || !sdl_ || !current(page)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    if (!t) {
        logError(std::string("Baked pictures could not be sent to the GPU: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Takes over the texture: it ends up in the slot or is destroyed.
void PictureAtlases::install(ReadPage& page, SDL_Texture* texture) {
    if (!current(page) || (!texture && !page.failed)) {
        if (texture) SDL_DestroyTexture(texture);
        return;  // stale, or no GPU yet (read again when wanted)
    }
    LoadedSet& set = loaded_.at(page.set);
    Page& slot = set.pages[page.page];
    // Pages read only because a picture was drawn were never counted as pending. This must come
    // before the slot is overwritten below, which replaces its wanted flag.
    if (slot.wanted) --set.pending;
    for (auto& [path, cover] : page.coverage) {
        // A picture with rasters on several pages gets its coverage piece by piece; null entries
        // must not wipe what another page brought.
        auto& all = set.coverage[path];
        all.resize(cover.size());
        for (size_t i = 0; i < cover.size(); ++i)
            if (cover[i]) all[i] = std::move(cover[i]);
    }
    if (page.failed) {
        slot.failed = true;
        return;
    }
    slot = {texture, page.width, page.height};
    bytes_ += static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
    ++pagesSent_;
}

void PictureAtlases::send(ReadPage& page) {
    SDL_Texture* t = makeTexture(page);
    if (t) SDL_UpdateTexture(t, nullptr, page.pixels.data(), page.width * 4);
    install(page, t);
}

// Does one step of uploading, at most one slice, and returns false only when no page is being sent
// and none is waiting.
bool PictureAtlases::takeIn() {
    if (!sending_) {
        ReadPage page;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (read_.empty()) return false;
            page = std::move(read_.front());
            read_.erase(read_.begin());
        }
        SDL_Texture* t = makeTexture(page);
        if (!t) {
            install(page, nullptr);  // failed, or not wanted any more
            pump();
            return true;
        }
        sending_ = Sending{std::move(page), t, 0};
        pump();  // the next page is read while this one goes
    }
    Sending& s = *sending_;
    const int rowBytes = s.page.width * 4;
    // A page 2048 pixels wide has 8192 bytes a row, so a slice has kSliceBytes / 8192 rows. The
    // lower bound keeps a very wide page moving, and the upper one stops at the last row. At least
    // one row is always left, since a finished page is reset below.
    const int rows = std::clamp(static_cast<int>(kSliceBytes / static_cast<size_t>(rowBytes)), 1, s.page.height - s.rowsSent);
    const SDL_Rect slice{0, s.rowsSent, s.page.width, rows};
    SDL_UpdateTexture(s.texture, &slice, s.page.pixels.data() + static_cast<size_t>(s.rowsSent) * static_cast<size_t>(s.page.width), rowBytes);
    s.rowsSent += rows;
    if (s.rowsSent == s.page.height) {
        install(s.page, s.texture);
        sending_.reset();  // its pixels go with it
        pump();
    }
    return true;
}

// Sends all remaining rows in one go, for callers that need the page before this frame goes on.
void PictureAtlases::finishSending() {
    if (!sending_) return;
    Sending& s = *sending_;
    const SDL_Rect rest{0, s.rowsSent, s.page.width, s.page.height - s.rowsSent};
    SDL_UpdateTexture(s.texture, &rest, s.page.pixels.data() + static_cast<size_t>(s.rowsSent) * static_cast<size_t>(s.page.width),
                      s.page.width * 4);
    install(s.page, s.texture);
    sending_.reset();
}

void PictureAtlases::dropSending() {
    // This texture was not installed yet, so bytes_ does not include it and needs no correction.
    if (sending_ && sending_->texture) SDL_DestroyTexture(sending_->texture);
    sending_.reset();
}

// Loads one page before returning. If the worker already has the same page in hand, its copy
// arrives later and current() refuses it.
void PictureAtlases::readHere(const std::string& set, size_t page) {
    auto it = loaded_.find(set);
    if (it == loaded_.end() || it->second.pages[page].texture || it->second.pages[page].failed) return;
    if (sending_ && sending_->page.set == set && sending_->page.page == page) {
        finishSending();  // half sent already
        return;
    }
    {
        // Not for the worker any more.
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase(toRead_, std::make_pair(set, page));
    }
    const auto start = std::chrono::steady_clock::now();
    ReadPage p = read(set, page, generation_);
    send(p);
    hereSeconds_ += secondsSince(start);
}

// Blocks only for the set's wanted first pages; the others keep coming through the worker.
void PictureAtlases::loadNow(const std::string& set, const PictureVariants& state) {
    want(set, state);
    auto it = loaded_.find(set);
    if (it == loaded_.end()) return;
    // What is on its way or read already goes first; the rest is read here.
    finishSending();
    std::vector<ReadPage> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping the list out keeps the lock short, as uploading takes far longer. Pages of
        // other sets in it are sent too.
        taken.swap(read_);
    }
    for (ReadPage& p : taken) send(p);
    const auto& pages = manifest_->sets.at(set).pages;
    for (size_t p = 0; p < pages.size(); ++p)
        if (pages[p].first && it->second.pages[p].wanted && !it->second.pages[p].texture) readHere(set, p);
    pump();
}

// Pages of a dropped set that were already read stay in read_. They are refused on arrival because
// the set is no longer loaded, unless it was wanted again by then, when they are still good.
void PictureAtlases::keepOnly(const std::set<std::string>& sets) {
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (sets.count(it->first)) {
            ++it;
            continue;
        }
        for (Page& p : it->second.pages)
            if (p.texture) {
                SDL_DestroyTexture(p.texture);
                bytes_ -= static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4;
            }
        // A copy, because erasing the set destroys the key that the queue is filtered by below.
        const std::string gone = it->first;
        if (sending_ && sending_->page.set == gone) dropSending();
        it = loaded_.erase(it);
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(toRead_, [&](const auto& page) { return page.first == gone; });
    }
}

// The shared set's later pages are not queued by want; find reads them when a picture on them is
// drawn, and frameBegins lets them go again.
bool PictureAtlases::onlyWhenDrawn(const std::string& set, const AtlasManifest::Page& page) {
    return set == kSharedPictures && !page.first;
}

void PictureAtlases::frameBegins() {
    ++frame_;
    // Looking only every kIdleFrames frames means that a page goes between one and nearly two such
    // spans after its last use. With a span of 100, a page last drawn in frame 101 survives frame
    // 200 and goes at 300.
    if (frame_ % kIdleFrames != 0) return;
    auto shared = loaded_.find(kSharedPictures);
    if (shared == loaded_.end()) return;
    const auto& baked = manifest_->sets.at(kSharedPictures).pages;
    for (size_t p = 0; p < shared->second.pages.size(); ++p) {
        Page& page = shared->second.pages[p];
        if (!page.texture || !onlyWhenDrawn(kSharedPictures, baked[p]) || frame_ - page.lastDrawn < kIdleFrames) continue;
        SDL_DestroyTexture(page.texture);
        bytes_ -= static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
        // The slot and its coverage stay; with no texture in it, the next draw reads the page
        // again.
        page.texture = nullptr;
    }
}

// Answers from the manifest alone, whether or not the set is loaded.
bool PictureAtlases::has(const std::string& set, const std::string& path) const {
    if (!manifest_) return false;
    auto it = manifest_->sets.find(set);
    return it != manifest_->sets.end() && it->second.pictures.count(path) > 0;
}

double PictureAtlases::readSeconds() const {
    // The worker adds to its own total while it runs, hence the lock.
    std::lock_guard<std::mutex> lock(mutex_);
    return workerSeconds_ + hereSeconds_;
}

RenderTexture PictureAtlases::find(const std::string& path, int width, int height, SpriteFit fit, bool readNow) {
    if (!manifest_) return {};
    // The raster box wanted: the box itself for a stretched picture, the largest box of the
    // picture's aspect inside it for one that keeps its aspect.
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // A 100 x 100 box and a picture of aspect 2 give a wanted raster of 100 x 50. Without this, a
    // raster that is large enough would look too low.
    if (fit == SpriteFit::Contain) {
        auto a = manifest_->aspects.find(path);
        if (a != manifest_->aspects.end()) {
            w = std::min(w, h * a->second);
            h = w / a->second;
        }
    }
    // The sizes the draw pass asks for are rounded up a little (RasterSize.h), at another scale
    // than the bake's: a raster that much smaller still counts as large enough.
    constexpr float kSlack = 1.13f;
    const AtlasManifest::Picture* best = nullptr;
    const Coverage* bestCover = nullptr;
    bool bestCovers = false;
    Page* bestPage = nullptr;
    // The first pass takes only what is on the GPU already. The second runs when that found
    // nothing, and may read a page on the spot.
    for (int pass = 0; pass < 2 && !best; ++pass) {
    for (auto& [name, set] : loaded_) {
        auto pics = manifest_->sets.at(name).pictures.find(path);
        if (pics == manifest_->sets.at(name).pictures.end()) continue;
        if (pass == 1) {
            // Without readNow, only the shared set's on-demand pages are worth a wait here; other
            // pages are left to the worker.
            if (!readNow && !onlyWhenDrawn(name, manifest_->sets.at(name).pages[static_cast<size_t>(pics->second.front().page)]))
                continue;
            // Drawn before its page came: that page now (a frame of the scene's first ones
            // drew what the bake saw only later).
            readHere(name, static_cast<size_t>(pics->second.front().page));
        }
        auto cover = set.coverage.find(path);
        for (size_t i = 0; i < pics->second.size(); ++i) {
            const AtlasManifest::Picture& p = pics->second[i];
            Page& page = set.pages[static_cast<size_t>(p.page)];
            if (!page.texture) continue;
            // A raster made for a box 100 wide serves a request up to 113 wide.
            const bool covers = p.boxWidth * kSlack >= w && p.boxHeight * kSlack >= h;
            const int64_t area = int64_t{p.boxWidth} * p.boxHeight;
            const int64_t bestArea = best ? int64_t{best->boxWidth} * best->boxHeight : 0;
            // The smallest raster that covers the request wins, or else the largest there is. Of
            // boxes 100, 200 and 400 square, a request for 150 takes 200, and one for 500 takes
            // 400.
            const bool better = !best || (covers && !bestCovers) || (covers == bestCovers && (covers ? area < bestArea : area > bestArea));
            if (!better) continue;
            best = &p;
            bestPage = &page;
            bestCovers = covers;
            bestCover = cover != set.coverage.end() && i < cover->second.size() ? cover->second[i].get() : nullptr;
        }
        // The first loaded set that can supply the picture decides; rasters of different sets are
        // not compared.
        if (best) break;
    }
    }
    if (!best) return {};
    // This stamp keeps frameBegins from dropping a page that is in use.
    bestPage->lastDrawn = frame_;
    RenderTexture t;
    t.handle = bestPage->texture;
    // The size reported is the box the raster was made for, while the texture coordinates below
    // come from its pixels in the page: x 512 and width 256 in a page 1024 wide give 0.5 to 0.75.
    t.width = best->boxWidth;
    t.height = best->boxHeight;
    t.coverage = bestCover;
    const float pw = static_cast<float>(bestPage->width), ph = static_cast<float>(bestPage->height);
    t.u0 = static_cast<float>(best->x) / pw;
    t.v0 = static_cast<float>(best->y) / ph;
    t.u1 = static_cast<float>(best->x + best->width) / pw;
    t.v1 = static_cast<float>(best->y + best->height) / ph;
    return t;
}

}  // namespace cs::sdl
