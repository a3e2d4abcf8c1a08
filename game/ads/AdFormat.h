#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "sdk/ads/AdFailure.h"
#include "sdk/ads/AdTypes.h"

namespace cs {

class Engine;

class AdsController;

// What the ad service does at an ad event besides writing its line.
enum AdReaction : unsigned {
    kJustLog = 0,
    kHoldPause = 1u << 0,     // a full-screen ad covers the game: isPausedDueToAd
    kReleasePause = 1u << 1,  // the pause flag goes one second later (CallDelay)
    kReload = 1u << 2,        // load the next ad of the format at once
    kBackOff = 1u << 3,       // load the next ad after 2, 4, ... 64 seconds
    kResetBackOff = 1u << 4,  // an ad opened: the next back-off starts again at 2 seconds
};

// One line the service writes, with what it does then. The text may hold placeholders:
// {message} and {text} of a failure, {response} of a load, {value} and {currency} of an
// earning, {type} and {amount} of a reward. No text: the format writes nothing there.
struct AdLine {
    const char* text = nullptr;
    bool error = false;  // an error line rather than an information line
    unsigned reactions = kJustLog;
};

// What to do with the stored ad before a new load starts.
enum class BeforeLoad { KeepStored, DestroyStored, DestroyAndForget };

// Everything that sets one ad format apart in the ad service: its unit, how it loads, and the
// line (and reaction) of each of its events.
struct AdFormat {
    ads::AdKind kind = ads::AdKind::Interstitial;
    const char* sampleUnit = nullptr;
    std::string AdsController::*configuredUnit = nullptr;  // none: always the sample unit
    BeforeLoad beforeLoad = BeforeLoad::KeepStored;

    AdLine requesting;
    AdLine loadFailed;  // the network reported a failure
    AdLine noAd;        // neither an ad nor a failure
    AdLine loaded;
    AdLine notReady;    // a show was asked for with nothing ready
    AdLine showing;     // a show starts
    AdLine rewarded;

    AdLine opened;
    AdLine closed;
    AdLine impression;
    AdLine clicked;
    AdLine showFailed;
    AdLine paid;
};

// The formats of the service.
extern const AdFormat kBannerFormat;
extern const AdFormat kInterstitialFormat;
extern const AdFormat kRewardedFormat;
extern const AdFormat kRewardedInterstitialFormat;
extern const AdFormat kAppOpenFormat;
// The stand-alone app-open placement (AppOpenAdManager), with lines of its own.
extern const AdFormat kAppOpenPlacementFormat;

using LineValues = std::initializer_list<std::pair<const char*, std::string>>;
// The line's text with its placeholders filled in.
std::string fillLine(const char* text, LineValues values);
// Writes the line, if the format has one, to the engine's log and returns its reactions.
unsigned say(Engine& engine, const AdLine& line, LineValues values = {});

// Writes the line of each event the ad raises and hands its reactions to react. The format is
// one of the service's own (it outlives every ad).
template <class Ad>
void listen(Engine& engine, Ad& ad, const AdFormat& f, std::function<void(unsigned)> react) {
    auto on = [&engine, react](const AdLine& line, LineValues values = {}) {
        unsigned reactions = say(engine, line, values);
        if (reactions && react) react(reactions);
    };
    ad.whenOpened += [&f, on] { on(f.opened); };
    ad.whenClosed += [&f, on] { on(f.closed); };
    ad.whenImpressionCounted += [&f, on] { on(f.impression); };
    ad.whenTapped += [&f, on] { on(f.clicked); };
    ad.whenEarned += [&f, on](const ads::Earning& e) {
        on(f.paid, {{"value", std::to_string(e.micros)}, {"currency", e.currency}});
    };
    if constexpr (requires { ad.whenShowFailed; }) {
        ad.whenShowFailed += [&f, on](const ads::AdFailure& e) {
            on(f.showFailed, {{"message", e.message}, {"text", e.text()}});
        };
    }
    if constexpr (requires { ad.whenLoadFailed; }) {
        ad.whenLoaded += [&f, on] { on(f.loaded); };
        ad.whenLoadFailed += [&f, on](const ads::LoadFailure& e) {
            on(f.loadFailed, {{"message", e.message}, {"text", e.text()}});
        };
    }
}

}  // namespace cs
