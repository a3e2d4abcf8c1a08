#include "engine/web/WebPlatform.h"

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"
#include "engine/web/WebBridge.h"

namespace cs::web {

void WebPlatform::quit() {
    if (engine_) engine_->log().info("Quit is not available in the browser");
}

// A page without shared memory has no threads; the work runs at once, as a browser SDK
// delivers its notices on the page's own event loop.
void WebPlatform::runOnWorker(const std::function<void()>& work) { work(); }

std::string WebPlatform::sharePicture(const std::string& fileName, const std::string& png) {
    if (png.empty()) return "Sorry, the picture could not be made";
    return csSharePicture(fileName.c_str(), png.data(), static_cast<int>(png.size())) ? "Share it with a friend!"
                                                                                        : "Picture downloaded";
}

bool WebPlatform::launchBrowser(const std::string& url) { return csOpenAddress(url.c_str()) != 0; }

bool WebPlatform::deviceNetworkUp() { return csOnline() != 0; }

}  // namespace cs::web
