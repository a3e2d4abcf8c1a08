#include "app/MemoryTrim.h"

#include <cstdlib>  // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/Platform.h"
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
    if (loaded) engine.platform().startOnWorker([] { giveBackFreedMemory(); }, {});
}

}  // namespace cs::app
