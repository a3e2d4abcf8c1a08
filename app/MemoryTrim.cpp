#include "app/MemoryTrim.h"

#include <cstdlib>  // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/Platform.h"
#include "engine/platform/ResidentCode.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void settleAllocator() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from raising it after each big free, which
    // is what lets the pictures of one scene land in the heap and pin it at its high mark.
    constexpr int kOwnMappingFrom = 128 * 1024;
    constexpr int kArenas = 2;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void MemoryUpkeep::afterFrame(Engine& engine) {
    const unsigned long long loads = engine.scenes().loads();
    const bool loaded = loads != loadsSeen_;
    loadsSeen_ = loads;
    // A new scene's first frames compile its shaders: what the last scene's compiles left
    // resident goes first, so that the two do not add up, and what the new one's bring in goes
    // soon after, while the scene's pictures are still coming in on top of it. The release
    // comes before the frame is shown, so the one after a frame clears what that frame compiled.
    framesSinceLoad_ = loaded ? 0 : framesSinceLoad_ + 1;
    const bool justAfterLoad = framesSinceLoad_ > 0 && framesSinceLoad_ <= kFramesOfLoadCompiles &&
                               (framesSinceLoad_ & (framesSinceLoad_ - 1)) == 0;  // 1, 2, 4, 8, ... frames after
    if (loaded || justAfterLoad || --framesToCodeRelease_ <= 0) {
        framesToCodeRelease_ = kFramesBetweenCodeReleases;
        NoteTime released(engine.frameNotes(), "shader compiler code let go", 0.001);
        releaseShaderCompilerCode();
    }
    if (loaded) engine.platform().startOnWorker([] { giveBackFreedMemory(); }, {});
}

}  // namespace cs::app
