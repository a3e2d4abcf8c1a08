#pragma once
#include <cstdint>
#include <optional>

namespace cs::app {

// What the system knows of this process, for --stats.

// The peak resident memory so far (VmHWM), in bytes; nothing where the system does not say.
std::optional<uint64_t> peakResidentBytes();
// The same as the above, cheap enough to ask every frame (one system call).
std::optional<uint64_t> peakResidentBytesNow();
// The resident memory now (VmRSS), in bytes; nothing where the system does not say.
std::optional<uint64_t> residentBytes();
// The private resident memory now (RssAnon: the heap, the threads' stacks and, with a software
// GL driver, the textures; not the code and files mapped), cheap enough to ask every frame.
std::optional<uint64_t> privateResidentBytesNow();

struct ProcessAge {
    double seconds = 0;
    bool sinceProcessStart = false;  // false: since the game's code was loaded (no process start known)
};
// How long this process has run. Linux counts its start in clock ticks (10 ms); elsewhere the
// count starts when the game's code is loaded, a little later.
ProcessAge processAge();

}  // namespace cs::app
