#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/WorkerQueue.h"
#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/AtlasManifest.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cs::sdl {

// The set every scene has loaded beside its own.
inline constexpr const char* kSharedPictures = "shared";

// The pictures baked when the game was built (tools/bake), a set of atlas pages per scene and
// a shared set, at 1x or 2x of the 720 x 1280 reference. A set's pages are read on a thread of
// their own (want), a page ahead of the GPU so that little waits in memory (a few before the
// GPU exists, at the start), and sent to the GPU in slices that fit in a frame (takeIn); loadNow
// makes the pages of what a scene's first frames draw ready at once and leaves the rest to come
// after. A set no longer needed goes with keepOnly.
class PictureAtlases {
public:
    // `root` holds 1x/ and 2x/, each with its manifest.json; empty or unreadable: no pictures
    // are baked (a line says why) and find() finds none.
    explicit PictureAtlases(std::string root);
    ~PictureAtlases();
    PictureAtlases(const PictureAtlases&) = delete;
    PictureAtlases& operator=(const PictureAtlases&) = delete;

    void attach(SDL_Renderer* sdl) { sdl_ = sdl; }
    bool baked() const { return manifest_.has_value(); }
    // 2 for a viewport wider than the reference, else 1. A change drops every set loaded.
    void fitViewport(int width);
    int scale() const { return scale_; }

    // Starts reading the set's pages for the game's state (its base group and the groups of
    // `state`, see AtlasManifest) unless they are loaded or on their way; an unknown set is
    // nothing to read. Wanting it again in another state adds that state's groups.
    void want(const std::string& set, const PictureVariants& state = {});
    // Loaded, or nothing to load.
    bool ready(const std::string& set) const;
    // Makes the set's first pages (what its scene's first frames draw) for the state ready
    // now, reading here what the worker has not; its other pages follow on the worker.
    void loadNow(const std::string& set, const PictureVariants& state = {});
    // Sends a slice of a page read on the worker to the GPU (at most kSliceBytes); whether
    // there was one.
    bool takeIn();
    // Drops every set but these.
    void keepOnly(const std::set<std::string>& sets);
    // A frame is drawn; pages read only when drawn that no frame drew for a while go.
    void frameBegins();
    // Whether the bake put the picture in the set (loaded or not).
    bool has(const std::string& set, const std::string& path) const;

    // The baked picture for a box of width x height viewport pixels, drawn to keep its aspect
    // (Contain) or stretched over the box: the smallest raster at least that large, else the
    // largest. A picture whose page is still to come is read at once, as is one of a group the
    // state did not ask for (the state changed while the scene is on show: a shop upgrade
    // bought), unless `readNow` is false. Empty when no wanted set has the picture.
    RenderTexture find(const std::string& path, int width, int height, SpriteFit fit, bool readNow = true);

    // Pages read ahead of the GPU at most: a start reads the first scene's while the graphics
    // driver loads; after that a page waits in memory while the one before it is sent.
    static constexpr size_t kReadAheadAtStart = 8;
    static constexpr size_t kReadAhead = 1;
    // What a frame sends to the GPU of a page read meanwhile: a few milliseconds of a software
    // GPU's copying, so that no frame waits for a whole page.
    static constexpr size_t kSliceBytes = size_t{2} << 20;
    // The shared set's later pages (what no scene's first frames draw: the ads' screens, toasts,
    // the calendar) are read when first drawn and let go once no frame drew from them for this
    // many frames (10 s at 60 Hz): they are shown now and then, not all the time.
    static constexpr uint64_t kIdleFrames = 600;

    size_t bytes() const { return bytes_; }   // of the pages on the GPU
    int pagesSent() const { return pagesSent_; }
    double readSeconds() const;              // reading pages, on the worker and here

private:
    // A page read from its file, its pictures' coverage measured, waiting to go to the GPU.
    struct ReadPage {
        std::string set;
        size_t page = 0;
        int width = 0, height = 0;
        std::vector<Color32> pixels;
        std::vector<std::pair<std::string, std::vector<std::shared_ptr<const Coverage>>>> coverage;  // by picture
        bool failed = false;
        uint64_t generation = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool failed = false;  // its file did not read (said once)
        bool wanted = false;  // of the groups asked for: counts in `pending` until it is in
        uint64_t lastDrawn = 0;  // the frame that last drew from it
    };
    struct LoadedSet {
        std::vector<Page> pages;
        std::map<std::string, std::vector<std::shared_ptr<const Coverage>>> coverage;  // as the manifest lists them
        size_t pending = 0;  // pages not on the GPU yet
    };

    // A page on its way to the GPU a slice per frame; its texture is used once all is sent.
    struct Sending {
        ReadPage page;
        SDL_Texture* texture = nullptr;
        int rowsSent = 0;
    };

    bool readManifest(int scale);
    static bool onlyWhenDrawn(const std::string& set, const AtlasManifest::Page& page);
    size_t readAheadLimit() const { return sdl_ ? kReadAhead : kReadAheadAtStart; }
    // Makes a texture for the page (none for a failed or stale one: nothing to send).
    SDL_Texture* makeTexture(const ReadPage& page);
    // Puts a page whose pixels are all on the GPU (or that failed) in its set.
    void install(ReadPage& page, SDL_Texture* texture);
    bool current(const ReadPage& page) const;  // its set is still wanted and the page not in yet
    // Sends the rest of the page on its way at once.
    void finishSending();
    void dropSending();
    // Sets the worker reading the pages wanted, unless it is at it or far enough ahead.
    void pump();
    // Reads one page of a wanted set on this thread and sends it.
    void readHere(const std::string& set, size_t page);
    ReadPage read(const std::string& set, size_t page, uint64_t generation) const;
    void send(ReadPage& page);
    void dropAll();

    std::string root_;
    SDL_Renderer* sdl_ = nullptr;
    int scale_ = 1;
    std::optional<AtlasManifest> manifest_;
    std::map<std::string, LoadedSet> loaded_;  // sets wanted (some pages may be on their way)
    uint64_t generation_ = 0;                  // of the sets wanted: pages read for dropped sets are let go

    mutable std::mutex mutex_;  // guards what the worker hands over
    std::vector<ReadPage> read_;
    std::optional<Sending> sending_;  // the main thread's only
    bool reading_ = false;  // the worker is reading pages (guarded by mutex_)
    std::vector<std::pair<std::string, size_t>> toRead_;  // pages wanted, in order (guarded by mutex_)
    double workerSeconds_ = 0;
    double hereSeconds_ = 0;
    WorkerQueue worker_;  // last: it stops before what it uses goes

    size_t bytes_ = 0;
    int pagesSent_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace cs::sdl
