#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace cs::ads {
class FullScreenAd;
struct LoadFailure;
}  // namespace cs::ads

namespace cs {

class Component;
struct AdFormat;

// One full-screen ad of one format that a component (the ad service, an ad placement) keeps
// ahead of need: it loads (with the format's lines), stores what arrives, and at the ad's
// events holds or releases the pause flag, reloads, or backs off, as the format says. Answers
// and timers that arrive after the keeper is gone are dropped.
class FullScreenSlot {
public:
    using UnitSource = std::function<std::string()>;
    FullScreenSlot(Component& keeper, const AdFormat& format, UnitSource unit)
        : keeper_(keeper), format_(format), unit_(std::move(unit)) {}
    FullScreenSlot(const FullScreenSlot&) = delete;
    FullScreenSlot& operator=(const FullScreenSlot&) = delete;

    // The stored ad. It stays after it was shown, until the next load succeeds.
    std::shared_ptr<ads::FullScreenAd> ad;
    // Failures to show in a row, for a format that backs off; an opening ad resets it.
    int32_t retryAttempt = 0;
    // Runs each time a loaded ad is stored (before its events are subscribed).
    std::function<void()> whenStored;

    // Starts a load. Nothing tracks loads in flight: each answer stores its ad over the last.
    void load();
    // An ad is stored and can be shown.
    bool ready() const;
    // Shows the stored ad when it is ready; otherwise starts a load and writes the format's
    // "not ready" line. True when an ad is on its way to the screen.
    bool showOrLoad(std::function<void(const ads::EarnedReward&)> onReward = nullptr);
    // Destroys the stored ad; the slot keeps referring to it.
    void destroy();
    // Destroys the stored ad and empties the slot.
    void forget();

    const AdFormat& format() const { return format_; }

private:
    void answered(std::shared_ptr<ads::FullScreenAd> loaded, const ads::LoadFailure* failure);
    void react(unsigned reactions);

    Component& keeper_;
    const AdFormat& format_;
    UnitSource unit_;
};

}  // namespace cs
