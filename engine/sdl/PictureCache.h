#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/PictureRasteriser.h"
#include "engine/sdl/ScenePictures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cs::sdl {

class RasterWorker;

// Picture files turned into GPU textures. An SVG is rasterised at the width it is shown
// (keeping its aspect); a PNG is loaded once at its own size.
//
// Rasterising is slow (a full-screen SVG takes ~50 ms), so sizes are reused: a size already made
// is used as is; while a new size is still passing by (a scale tween), a raster between half and
// twice the size stands in; a size asked for again is made properly.
//
// At first every picture is made in the frame that asks for it (screenshots and tests see it
// whole). A window moves the making to a worker thread: a picture asked for and not made yet is
// left out of that frame (missed() counts those) and arrives a few frames later; any raster of
// it stands in for a size still on its way. prepare() asks ahead for a picture a scene will show.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* sdl);
    // The SDL renderer that textures are made on, when it came after the cache; before it,
    // pictures can only be asked for (prepare), not collected.
    void attach(SDL_Renderer* sdl) { sdl_ = sdl; }
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // From now on pictures are made on a worker thread that reads and fills `disk` (may be null);
    // a scene not shown before is made ahead from the game's `seeds`.
    void rasteriseInBackground(std::shared_ptr<PictureDiskCache> disk, ScenePictures::Seeds seeds = {});
    bool inBackground() const { return worker_ != nullptr; }
    // While on, every picture asked for is made there and then, as in the frame mode (a picture
    // drawn aside is drawn whole, once).
    void makeAtOnce(bool on) { atOnce_ = on; }

    RenderTexture get(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    // Asks the worker for the picture at that box unless it is made or on its way; it is then
    // kept until the next scene even when nothing draws it. Nothing happens in the frame mode.
    void prepare(const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    // A new scene, `name`, on a viewport of width x height: what the last one prepared may now go
    // when unused. What a scene prepares, and what its frames had to wait for, is remembered
    // under its name (beside the disk cache too), for expect().
    void nextScene(const std::string& name = {}, int width = 0, int height = 0);
    // A load of `scene` is coming: asks the worker for what it asked for when last shown (one
    // size of each picture, as many as the budget holds), kept until that scene has come. The
    // scene on show is leaving meanwhile: what it prepared is no longer kept, and what it has not
    // drawn for kLeavingFrames (under its loading overlay, say) goes, so that both scenes'
    // pictures are not held at once; what it still draws stays. Nothing happens in the frame mode.
    void expect(const std::string& scene, int width, int height, uint64_t frame);

    // Takes in what the worker has finished; at the start of a frame. A picture goes to the
    // GPU when a frame first asks for it; what no frame has asked for yet (prepared ahead) goes
    // a little each frame, so that a start or a load that prepared a whole scene does not send
    // all of it in the frame that shows it. When a picture would take the cache over
    // `budgetBytes`, rasters no frame has used lately make room first (as in evict), so that a
    // new scene's pictures replace the last one's instead of piling on them.
    void collect(uint64_t frame, uint64_t unusedFrames = 0, size_t budgetBytes = SIZE_MAX);
    // A frame drew `texture` (any texture: those not of a picture are ignored). While the next
    // scene is coming, a picture of the scene on show that its frames still ask for but do not
    // draw (the loading overlay covers it) counts as unused.
    void drawn(SDL_Texture* texture, uint64_t frame);
    int missed() const { return missed_; }
    void clearMissed() { missed_ = 0; }
    bool picturesOnTheirWay() const { return inFlight_ > 0; }
    // Pictures asked for the announced scene (expect) that are not on the GPU yet.
    bool expectedOnTheirWay();
    // Pictures a frame asked for (not only prepared) still on their way, or made and not taken in.
    bool framePicturesOnTheirWay() const;
    // Waits until the worker finishes a picture or `seconds` pass (returns at once without one).
    void waitForPictures(double seconds);

    // Drops rasters unused for `unusedFrames` (another size of the same picture replaced them,
    // or nothing has used the picture since, unless the current scene prepared it), then, while
    // the cache holds more than `budgetBytes`, the least recently used that neither this frame nor
    // the one before used.
    void evict(uint64_t frame, uint64_t unusedFrames, size_t budgetBytes);

    int rasterisations() const;
    size_t bytes() const { return bytes_; }
    double rasterSeconds() const { return rasterSeconds_; }  // making pictures on this thread

    // Requests of one size before it is rasterised when a stand-in exists.
    static constexpr int kRequestsBeforeExactRaster = 3;
    // Pixels of prepared pictures sent to the GPU per frame before any frame asks for them.
    static constexpr size_t kSendAheadBytesPerFrame = size_t{2} << 20;
    // Frames a picture of the leaving scene may go undrawn under its overlay before it goes.
    static constexpr uint64_t kLeavingFrames = 60;

private:
    struct Raster {
        int key = 0;  // the width asked for
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;   // asked for by a frame
        uint64_t lastDrawn = 0;  // drawn by a frame (not covered)
        std::shared_ptr<const Coverage> coverage;  // a stable address while rasters move
    };
    struct Picture {
        bool known = false, failed = false, svg = false;
        float aspect = 0;  // width / height, known after the first raster
        std::vector<Raster> rasters;
        std::map<int, int> requests;
        std::set<std::string> asked;  // jobs on their way
        uint64_t preparedFor = 0;     // the scene whose prepare pass asked for it
        uint64_t expectedAfter = 0;   // asked for the scene that comes after this one
        // Dropped while covered by the overlay of the scene that is leaving: not asked for again
        // before the next scene, though that scene's frames still ask for it.
        uint64_t coveredIn = 0;
    };

    bool atOnce_ = false;
    RenderTexture getNow(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    RenderTexture getLater(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    RasterOutcome makeNow(const RasterJob& job);
    void ask(Picture& p, RasterJob job, bool urgent);
    // What to ask for ahead of a scene, from its list: see expect.
    static std::vector<ScenePictures::Wanted> aheadOf(const std::set<ScenePictures::Wanted>& list,
                                                      const std::set<std::string>& first, size_t budgetBytes);
    bool askAhead(Picture& p, const std::string& fullPath, int boxWidth, int boxHeight, SpriteFit fit, uint64_t frame);
    bool kept(const Picture& p) const { return p.expectedAfter == scene_ || (!leaving_ && p.preparedFor == scene_); }
    // The last frame that used the raster: asked for it, or, for a picture of the scene that is
    // leaving, drew it.
    uint64_t lastSeen(const Picture& p, const Raster& r) const {
        return leaving_ && p.expectedAfter != scene_ ? r.lastDrawn : r.lastUsed;
    }
    // Takes in what was made: textures, the aspect, a failure (logged).
    void absorb(Picture& p, const RasterJob& job, RasterOutcome& outcome, uint64_t frame);
    // Sends what the worker made of this picture, if anything waits.
    void sendReady(Picture& p, const std::string& fullPath, uint64_t frame);
    void sendJob(RasterJob& job, RasterOutcome& outcome, uint64_t frame);
    Raster* find(Picture& p, int key);
    // The raster made for `key` (a pixel either way), else null; `standIn`, when given, gets the
    // one nearest in scale among those at most `range` times smaller or larger.
    Raster* nearest(Picture& p, int key, Raster** standIn, float range = 1.f);
    void destroy(Raster& r);
    // Drops a raster to make room or because it went unused, noting a covered one (see coveredIn).
    void drop(Picture& p, Raster& r, uint64_t frame);

    SDL_Renderer* sdl_;
    std::unordered_map<std::string, Picture> pictures_;
    struct RasterOf {
        Picture* picture;  // nodes of pictures_ stay put
        int key;
    };
    std::unordered_map<const SDL_Texture*, RasterOf> byTexture_;
    PictureRasteriser rasteriser_;  // the frame mode's
    std::unique_ptr<RasterWorker> worker_;
    std::deque<std::pair<RasterJob, RasterOutcome>> ready_;  // made on the worker, not sent yet
    size_t readyBytes_ = 0;                                   // their pixels
    uint64_t sendUnusedFrames_ = 0;  // collect's bounds, for pictures sent when a frame asks
    size_t sendBudgetBytes_ = SIZE_MAX;
    ScenePictures scenePictures_;
    std::string sceneName_;
    uint64_t firstFrame_ = 0;  // of the scene on show; 0 until it draws
    std::set<std::string> awaited_;  // pictures expect asked for, until they arrive
    int screenW_ = 0, screenH_ = 0;  // the viewport of the scene on show
    bool leaving_ = false;           // the next scene has been announced
    size_t bytes_ = 0;
    double rasterSeconds_ = 0;
    int missed_ = 0, inFlight_ = 0;
    uint64_t scene_ = 1;
};

}  // namespace cs::sdl
