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

// Calls giveBackFreedMemory once after each scene load, on the platform's worker, and lets
// go of the software GL driver's shader compiler code after each load, 1, 2, 4, ... 64 frames
// after it, and every two seconds: its pages come back only while it compiles (a scene's or an
// ad's first frames). A release of what is not resident costs a fifth of a millisecond, of 25 MB
// about 3 ms.
class MemoryUpkeep {
public:
    void afterFrame(Engine& engine);

    static constexpr int kFramesBetweenCodeReleases = 120;
    static constexpr int kFramesOfLoadCompiles = 64;

private:
    unsigned long long loadsSeen_ = 0;
    int framesToCodeRelease_ = 1;  // the first frame has compiled the first scene's shaders
    int framesSinceLoad_ = 0;
};

}  // namespace cs::app
