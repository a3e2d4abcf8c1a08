#pragma once
#include "engine/platform/Platform.h"

namespace cs::web {

// The browser: addresses open in a new tab, the network is what the browser reports, and a
// page cannot close itself, so quitting is only noted.
class WebPlatform final : public Platform {
public:
    void quit() override;
    void runOnWorker(const std::function<void()>& work) override;

protected:
    bool launchBrowser(const std::string& url) override;
    bool deviceNetworkUp() override;
};

}  // namespace cs::web
