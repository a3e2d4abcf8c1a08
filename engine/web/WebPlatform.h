#pragma once
#include "engine/platform/Platform.h"

namespace cs::web {

// The browser: addresses open in a new tab, the network is what the browser reports, and a
// page cannot close itself, so quitting is only noted.
class WebPlatform final : public Platform {
public:
    void quit() override;
    void runOnWorker(const std::function<void()>& work) override;
    // The phone's share sheet with the picture where the browser has one, else a download.
    std::string sharePicture(const std::string& fileName, const std::string& png) override;
    std::string shareWord() const override { return "Share"; }

protected:
    bool launchBrowser(const std::string& url) override;
    bool deviceNetworkUp() override;
};

}  // namespace cs::web
