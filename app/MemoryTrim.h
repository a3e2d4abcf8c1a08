#pragma once

namespace cs {
class Engine;
}

namespace cs::app {

// Gives the memory the allocator holds free back to the system. A scene change frees one
// scene's pictures and canvases and makes the next one's of other sizes, and the holes left
// count as the process's memory until they are given back. Where the allocator cannot, nothing.
void giveBackFreedMemory();

// Calls giveBackFreedMemory once after each scene load, on the platform's worker.
class TrimAfterLoads {
public:
    void afterFrame(Engine& engine);

private:
    unsigned long long loadsSeen_ = 0;
};

}  // namespace cs::app
