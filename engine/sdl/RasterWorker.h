#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/sdl/PictureRasteriser.h"

struct SDL_Thread;

namespace cs::sdl {

// A thread of its own that rasterises pictures (or reads them back from the disk cache) while
// the main thread goes on drawing. Jobs asked for as urgent (a picture the frame on its way
// needs) go before those only prepared (a dialogue that may pop in later). The thread keeps its
// own rasteriser, so nothing of it is shared but the two queues. What it makes goes to the disk
// cache when no urgent job waits. It makes no more jobs that are not urgent while
// kMaxWaitingBytes of the pixels it made are still held, taken or not, until the taker says it
// let them go (released): a disk cache reads a scene's pictures far faster than the main
// thread uploads them, and the pixels and their textures would otherwise all be held at once.
class RasterWorker {
public:
    static constexpr size_t kMaxWaitingBytes = 4u << 20;

    explicit RasterWorker(std::shared_ptr<PictureDiskCache> disk);
    ~RasterWorker();  // finishes the job at hand and the writing, drops the other jobs
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void ask(RasterJob job, bool urgent);
    // Moves a job still queued (same picture, same name) to the front.
    void hurry(const RasterJob& job);
    std::vector<std::pair<RasterJob, RasterOutcome>> takeFinished();
    // The taker let go of `bytes` of the pixels it took (uploaded or dropped them).
    void released(size_t bytes);
    size_t heldBytes() const;  // pixels made and not released yet
    bool idle() const;  // nothing queued, nothing being made, nothing left to take
    bool urgentPending() const;  // an urgent job queued or being made
    bool idleOfFinished() const;  // nothing made waits to be taken
    // Waits until a job is finished or `seconds` have passed.
    void waitForFinished(double seconds);
    int rasterisations() const;

private:
    void loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    struct Queued {
        RasterJob job;
        bool urgent;
    };
    std::deque<Queued> queue_;
    std::vector<std::pair<RasterJob, RasterOutcome>> done_;
    size_t heldBytes_ = 0;  // pixels made and not yet released by the taker
    bool busy_ = false, busyUrgent_ = false, stop_ = false;
    int rasterisations_ = 0;
    PictureRasteriser rasteriser_;  // used on the thread only
    SDL_Thread* thread_ = nullptr;  // SDL's, so that what SDL keeps for it is freed when it ends
};

}  // namespace cs::sdl
