#include "app/Backends.h"

#include <cstdio>

#include "engine/headless/HeadlessAudio.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

std::unique_ptr<AudioDevice> makeDesktopAudio(const std::string& soundDir) {
    return std::make_unique<HeadlessAudio>(soundDir);
}

Vec2 windowViewportSize() { return {720, 1280}; }

int runWindowLoop(Engine&, double, const std::function<void()>&, const std::function<void()>&, const std::string&) {
    std::fprintf(stderr, "casestudio: the window backend is not available in this build\n");
    return 1;
}

bool saveOffscreenScreenshot(Engine&, const std::string& path) {
    std::fprintf(stderr, "casestudio: cannot write %s: no renderer in this build\n", path.c_str());
    return false;
}

void configureAds(Engine&, const Options&) {}

}  // namespace cs::app
