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

void TrimAfterLoads::afterFrame(Engine& engine) {
    const unsigned long long loads = engine.scenes().loads();
    if (loads == loadsSeen_) return;
    loadsSeen_ = loads;
    engine.platform().startOnWorker([] { giveBackFreedMemory(); }, {});
}

}  // namespace cs::app
