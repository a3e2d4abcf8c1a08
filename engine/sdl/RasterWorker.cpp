/*
 * Runs raster jobs on one thread and hands the outcomes back. ask() and hurry() order the queue;
 * loop() takes its front, works with the mutex released and appends to done_, which takeFinished()
 * empties. The taker must then report the bytes through released(), or jobs that are not urgent
 * stop once the limit is reached. wake_ signals the thread and finished_ those waiting for it.
 */
#include "engine/sdl/RasterWorker.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>

namespace cs::sdl {

RasterWorker::RasterWorker(std::shared_ptr<PictureDiskCache> disk) : rasteriser_(std::move(disk)) {
    // Both are set before the thread exists, because afterwards the rasteriser is used without a
    // lock.
    rasteriser_.deferWrites(true);
    rasteriser_.shapeFromDisk(true);
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<RasterWorker*>(self)->loop();
            return 0;
        },
        "pictures", this);
    if (!thread_) std::abort();  // no thread at all: nothing else would work either
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    SDL_WaitThread(thread_, nullptr);
}

void RasterWorker::ask(RasterJob job, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        // The latest urgent job goes first, ahead of earlier urgent ones.
        if (urgent) queue_.push_front({std::move(job), true});
        else queue_.push_back({std::move(job), false});
    }
    wake_.notify_one();
}

void RasterWorker::hurry(const RasterJob& job) {
    std::lock_guard lock(mutex_);
    const std::string name = jobName(job);
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const Queued& q) { return q.job.path == job.path && jobName(q.job) == name; });
    // A job already taken by the thread or finished is left alone.
    if (it == queue_.end()) return;
    Queued moved{std::move(it->job), true};
    queue_.erase(it);
    queue_.push_front(std::move(moved));
}

std::vector<std::pair<RasterJob, RasterOutcome>> RasterWorker::takeFinished() {
    std::vector<std::pair<RasterJob, RasterOutcome>> taken;
    {
        std::lock_guard lock(mutex_);
        // Taking leaves heldBytes_ as it is; released() lowers it.
        taken = std::exchange(done_, {});
    }
    return taken;
}

void RasterWorker::released(size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        // Clamped, since going below zero would wrap to a huge count and leave no room for jobs
        // that are not urgent.
        heldBytes_ -= std::min(bytes, heldBytes_);
    }
    wake_.notify_one();  // it may have stopped for room
}

size_t RasterWorker::heldBytes() const {
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

bool RasterWorker::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !busy_ && done_.empty();
}

bool RasterWorker::urgentPending() const {
    std::lock_guard lock(mutex_);
    return busyUrgent_ || std::any_of(queue_.begin(), queue_.end(), [](const Queued& q) { return q.urgent; });
}

bool RasterWorker::idleOfFinished() const {
    std::lock_guard lock(mutex_);
    return done_.empty();
}

int RasterWorker::rasterisations() const {
    std::lock_guard lock(mutex_);
    return rasterisations_;
}

void RasterWorker::waitForFinished(double seconds) {
    std::unique_lock lock(mutex_);
    // Returns at once when nothing is queued or being made, so an idle worker does not cost the
    // full time.
    finished_.wait_for(lock, std::chrono::duration<double>(seconds),
                       [this] { return !done_.empty() || (queue_.empty() && !busy_); });
}

void RasterWorker::loop() {
    std::unique_lock lock(mutex_);
    bool unwritten = false;  // made pictures still to be written to the disk cache
    for (;;) {
        // An urgent job is a picture a frame waits for: it goes even when there is no room.
        auto room = [&] { return heldBytes_ < kMaxWaitingBytes || queue_.front().urgent; };
        // room() looks at the front of the queue, so the test for an empty queue must come before
        // it.
        wake_.wait(lock, [&] { return stop_ || (!queue_.empty() && room()) || unwritten; });
        if (stop_) break;
        bool urgentWaits = !queue_.empty() && queue_.front().urgent;
        // Writing goes before jobs that are not urgent, one picture at a time, so an urgent job
        // waits for one write at most.
        if (unwritten && !urgentWaits) {
            lock.unlock();
            unwritten = rasteriser_.writeOne();
            lock.lock();
            continue;
        }
        RasterJob job = std::move(queue_.front().job);
        busyUrgent_ = queue_.front().urgent;
        queue_.pop_front();
        // Set before unlocking, so that idle() never finds the job neither queued nor in the
        // making.
        busy_ = true;
        lock.unlock();
        RasterOutcome outcome = rasteriser_.make(job);
        // Copied on this thread and published under the lock, so rasterisations() never touches
        // the rasteriser.
        int made = rasteriser_.rasterisations();
        lock.lock();
        busy_ = busyUrgent_ = false;
        // Set even if the pixels came from the cache; writeOne() then finds nothing and clears it.
        unwritten = true;
        rasterisations_ = made;
        // Counted before the outcome is moved away on the next line.
        for (const MadeRaster& r : outcome.rasters) heldBytes_ += r.pixels.rgba.size();
        done_.emplace_back(std::move(job), std::move(outcome));
        finished_.notify_all();
    }
    // Closing: what was made is kept for the next start.
    lock.unlock();
    // The destructor waits for this loop too, so closing takes as long as the remaining writes.
    while (rasteriser_.writeOne()) {
    }
}

}  // namespace cs::sdl
