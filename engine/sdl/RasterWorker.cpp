#include "engine/sdl/RasterWorker.h"

#include <algorithm>
#include <chrono>

namespace cs::sdl {

RasterWorker::RasterWorker(std::shared_ptr<PictureDiskCache> disk) : rasteriser_(std::move(disk)) {
    thread_ = std::thread([this] { loop(); });
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void RasterWorker::ask(RasterJob job, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        if (urgent) queue_.push_front(std::move(job));
        else queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RasterWorker::hurry(const RasterJob& job) {
    std::lock_guard lock(mutex_);
    const std::string name = jobName(job);
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [&](const RasterJob& q) { return q.path == job.path && jobName(q) == name; });
    if (it == queue_.end() || it == queue_.begin()) return;
    RasterJob moved = std::move(*it);
    queue_.erase(it);
    queue_.push_front(std::move(moved));
}

std::vector<std::pair<RasterJob, RasterOutcome>> RasterWorker::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

bool RasterWorker::idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !busy_ && done_.empty();
}

int RasterWorker::rasterisations() const {
    std::lock_guard lock(mutex_);
    return rasterisations_;
}

void RasterWorker::waitForFinished(double seconds) {
    std::unique_lock lock(mutex_);
    finished_.wait_for(lock, std::chrono::duration<double>(seconds),
                       [this] { return !done_.empty() || (queue_.empty() && !busy_); });
}

void RasterWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        RasterJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        RasterOutcome outcome = rasteriser_.make(job);
        int made = rasteriser_.rasterisations();
        lock.lock();
        busy_ = false;
        rasterisations_ = made;
        done_.emplace_back(std::move(job), std::move(outcome));
        finished_.notify_all();
    }
}

}  // namespace cs::sdl
