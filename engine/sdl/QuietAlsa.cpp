#include "engine/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace cs::sdl {

namespace {
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietenAlsa() {
    static const bool done = [] {
        // The same library that SDL loads for its ALSA driver, so the setting is shared.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetPrinter = int (*)(Printer);
        auto set = reinterpret_cast<SetPrinter>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&ignoreAlsaMessage);
        return set != nullptr;  // the library stays loaded, with the quiet printer
    }();
    (void)done;
}

}  // namespace cs::sdl
