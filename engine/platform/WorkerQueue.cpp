/*
 * Runs queued jobs one by one on a thread that push() starts when there is none; the mutex guards
 * the queue and the stop flag, and wake_ rouses loop() for either.
 */
#include "engine/platform/WorkerQueue.h"

namespace cs {

void WorkerQueue::push(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
}

void WorkerQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined after the lock is released, as loop() needs the mutex to see stopping_.
    if (thread_.joinable()) thread_.join();
}

void WorkerQueue::loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace cs
