/*
 * Finds the window module by its path relative to the running executable, opens it and calls its
 * entry point for the table of functions. A module that cannot be opened, or lacks the entry
 * point, gives null and a line on standard error.
 */
#include "app/WindowSide.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef CS_WINDOW_MODULE_FROM_BIN
#error "the build says where the window module lies from the executable"
#endif

namespace cs::app {

namespace {

const WindowSide* load() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path module = (exe.parent_path() / CS_WINDOW_MODULE_FROM_BIN).lexically_normal();
    // Never unloaded: the window's threads and the sound device live as long as the game.
    void* handle = ec ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "casestudio: the window and sound module cannot be loaded (%s)\n",
                     ec ? ec.message().c_str() : dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<WindowSideEntry>(dlsym(handle, kWindowSideEntry));
    if (!entry) {
        std::fprintf(stderr, "casestudio: %s is not the game's window module\n", module.c_str());
        return nullptr;
    }
    return entry();
}

}  // namespace

const WindowSide* windowSide() {
    // The static runs load once and keeps its result, null included, so a failed load is not tried
    // again.
    static const WindowSide* side = load();
    return side;
}

}  // namespace cs::app
