#pragma once

namespace cs {
class Engine;
}

namespace cs::app {

// Gives the memory the allocator holds free back to the system. A scene change frees one
// scene's pictures and canvases and makes the next one's of other sizes, and the holes left
// count as the process's memory until they are given back. Where the allocator cannot, nothing.
void giveBackFreedMemory();

// Sets the allocator up for a game whose big blocks (pictures, canvases, sound clips) come and
// go with the scenes: each big block gets a mapping of its own, which goes back to the system
// the moment it is freed, instead of leaving holes in the heap that still count as the
// process's memory; and the threads share two arenas instead of keeping one each. Before
// anything else allocates. Where the allocator has no such settings, nothing.
void settleAllocator();

// Calls giveBackFreedMemory once after each scene load, on the platform's worker.
class MemoryUpkeep {
public:
    void afterFrame(Engine& engine);

private:
    unsigned long long loadsSeen_ = 0;
};

}  // namespace cs::app
