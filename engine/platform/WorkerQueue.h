#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cs {

// One worker thread that runs jobs in the order they came. The thread starts with the first
// job; going away, the queue lets the running job finish and drops the ones still waiting.
class WorkerQueue {
public:
    WorkerQueue() = default;
    ~WorkerQueue() { stop(); }
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void push(std::function<void()> job);
    // Waits for the running job, drops the waiting ones and ends the thread; a later push
    // starts a new one.
    void stop();

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cs
