/*
 * Describes each ad format as a table: its kind, its units, what happens to a stored ad before a
 * load, and a line for each event. A line holds the text to log, whether it is an error, and the
 * reactions that go with the event. say() fills in the text, logs it and hands the reactions back,
 * so the difference between formats lies in these tables and the code that runs them can be
 * shared. Changing a reaction here changes behaviour, not just the log.
 */
#include "game/ads/AdFormat.h"

#include <string_view>

#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/SampleUnits.h"

namespace cs {

namespace {
// These two name the second value of a line, which say() reads to choose between the error log and
// the info log. A line that leaves it out is logged as info.
constexpr bool kError = true;
constexpr bool kInfo = false;
// Its text is null, which say() tests first; an empty string would instead log an empty line.
constexpr AdLine kNone{};  // the format writes nothing there and does nothing
}  // namespace

// The lines are the service's log as it has always read; the paid lines really do stop
// before a closing bracket.
const AdFormat kBannerFormat{
    .kind = ads::AdKind::Banner,
    .sampleUnit = ads::SampleUnits::kBanner,
    .configuredUnit = &AdsController::BannerID,
    .beforeLoad = BeforeLoad::DestroyStored,
    .requesting = {"Requesting Banner ad."},
    .loadFailed = {"Banner ad failed to load with error: {message}"},
    .noAd = kNone,
    .loaded = {"Banner ad loaded."},
    .notReady = kNone,
    .showing = kNone,
    .rewarded = kNone,
    .opened = {"Banner ad opening."},
    .closed = {"Banner ad closed."},
    .impression = {"Banner ad recorded an impression."},
    .clicked = {"Banner ad recorded a click."},
    .showFailed = kNone,
    .paid = {"Banner ad received a paid event. (currency: {currency}, value: {value}"},
};

// The pause is held when the ad opens and released when it closes, and the close also asks for the
// next ad. A failed show is only logged, with no reaction of its own.
const AdFormat kInterstitialFormat{
    .kind = ads::AdKind::Interstitial,
    .sampleUnit = ads::SampleUnits::kInterstitial,
    .configuredUnit = &AdsController::InterstitialID,
    .beforeLoad = BeforeLoad::DestroyStored,
    .requesting = {"Requesting Interstitial ad."},
    .loadFailed = {"Interstitial ad failed to load with error: {message}"},
    .noAd = {"Interstitial ad failed to load."},
    .loaded = {"Interstitial ad loaded."},
    .notReady = {"Interstitial ad is not ready yet."},
    .showing = kNone,
    .rewarded = kNone,
    .opened = {"Interstitial ad opening.", kInfo, kHoldPause},
    .closed = {"Interstitial ad closed.", kInfo, kReload | kReleasePause},
    .impression = {"Interstitial ad recorded an impression."},
    .clicked = {"Interstitial ad recorded a click."},
    .showFailed = {"Interstitial ad failed to show with error: {message}"},
    .paid = {"Interstitial ad received a paid event. (currency: {currency}, value: {value}"},
};

// Unlike the interstitial, a load leaves the stored ad in place, and a failed show releases the
// pause. Only the close asks for a reload. The noAd text ends after its colon because it has no
// placeholder to fill, while loadFailed puts the error's text there.
const AdFormat kRewardedFormat{
    .kind = ads::AdKind::RewardedVideo,
    .sampleUnit = ads::SampleUnits::kRewardedVideo,
    .configuredUnit = &AdsController::RewardedID,
    .beforeLoad = BeforeLoad::KeepStored,
    .requesting = {"Requesting Rewarded ad."},
    .loadFailed = {"Rewarded ad failed to load an ad with error : {text}", kError},
    .noAd = {"Rewarded ad failed to load an ad with error : ", kError},
    .loaded = {"Rewarded ad loaded with response : {response}"},
    .notReady = kNone,
    .showing = kNone,
    .rewarded = {"Rewarded ad rewarded the user. Type: {type}, amount: {amount}."},
    .opened = {"Rewarded ad full screen content opened.", kInfo, kHoldPause},
    .closed = {"Rewarded ad full screen content closed.", kInfo, kReleasePause | kReload},
    .impression = {"Rewarded ad recorded an impression.", kInfo, kHoldPause},
    .clicked = {"Rewarded ad was clicked."},
    .showFailed = {"Rewarded ad failed to open full screen content with error : {text}", kError, kReleasePause},
    .paid = {"Rewarded ad paid {value} {currency}."},
};

// Loaded only on request, always from the sample unit; its events are only written down.
const AdFormat kRewardedInterstitialFormat{
    .kind = ads::AdKind::RewardedBreak,
    .sampleUnit = ads::SampleUnits::kRewardedBreak,
    .configuredUnit = nullptr,
    .beforeLoad = BeforeLoad::KeepStored,
    .requesting = {"Requesting Rewarded Interstitial ad."},
    .loadFailed = {"Rewarded interstitial ad failed to load with error: {message}"},
    .noAd = {"Rewarded interstitial ad failed to load."},
    .loaded = {"Rewarded interstitial ad loaded."},
    .notReady = kNone,
    .showing = kNone,
    .rewarded = kNone,
    .opened = {"Rewarded interstitial ad opening."},
    .closed = {"Rewarded interstitial ad closed."},
    .impression = {"Rewarded interstitial ad recorded an impression."},
    .clicked = {"Rewarded interstitial ad recorded a click."},
    .showFailed = {"Rewarded interstitial ad failed to show with error: {message}"},
    .paid = {"Rewarded interstitial ad received a paid event. (currency: {currency}, value: {value}"},
};

// The only format here with a back-off: a failed show asks for one and does not ask for a reload,
// and an ad that opens resets it. The close asks for the next ad.
const AdFormat kAppOpenFormat{
    .kind = ads::AdKind::WelcomeBack,
    .sampleUnit = ads::SampleUnits::kWelcomeBack,
    .configuredUnit = &AdsController::AppOpenID,
    .beforeLoad = BeforeLoad::DestroyAndForget,
    .requesting = {"Requesting App Open ad."},
    .loadFailed = {"App open ad failed to load with error: {message}"},
    .noAd = {"App open ad failed to load."},
    .loaded = {"App Open ad loaded. Please background the app and return."},
    .notReady = kNone,
    .showing = kNone,
    .rewarded = kNone,
    .opened = {"App open ad opened.", kInfo, kHoldPause | kResetBackOff},
    .closed = {"App open ad closed.", kInfo, kReload},
    .impression = {"App open ad recorded an impression."},
    .clicked = {"App open ad recorded a click."},
    .showFailed = {"App open ad failed to show with error: {message}", kInfo, kBackOff},
    .paid = {"App open ad received a paid event. (currency: {currency}, value: {value}", kInfo, kReleasePause},
};

// Its unit comes from the placement itself; it neither holds nor releases the pause flag and
// has no back-off: a close or a failed show loads the next ad at once.
const AdFormat kAppOpenPlacementFormat{
    .kind = ads::AdKind::WelcomeBack,
    .sampleUnit = ads::SampleUnits::kWelcomeBack,
    .configuredUnit = nullptr,
    .beforeLoad = BeforeLoad::DestroyAndForget,
    .requesting = {"Loading the app open ad."},
    .loadFailed = {"app open ad failed to load an ad with error : {text}", kError},
    .noAd = {"app open ad failed to load an ad with error : ", kError},
    .loaded = {"App open ad loaded with response : {response}"},
    .notReady = {"App open ad is not ready yet.", kError},
    .showing = {"Showing app open ad."},
    .rewarded = kNone,
    .opened = {"App open ad full screen content opened."},
    .closed = {"App open ad full screen content closed.", kInfo, kReload},
    .impression = {"App open ad recorded an impression."},
    .clicked = {"App open ad was clicked."},
    .showFailed = {"App open ad failed to open full screen content with error : {text}", kError, kReload},
    .paid = {"App open ad paid {value} {currency}."},
};

// Copies text to the result, replacing each {name} that has an entry in values. With value "5" and
// currency "EUR", "Rewarded ad paid {value} {currency}." becomes "Rewarded ad paid 5 EUR." The
// text must be non-null and end in a zero; say() checks for null before it calls.
std::string fillLine(const char* text, LineValues values) {
    std::string out;
    for (const char* p = text; *p;) {
        bool filled = false;
        if (*p == '{') {
            for (auto& [name, value] : values) {
                // Both braces are part of the key, so an entry named "val" does not match
                // "{value}".
                std::string key = std::string("{") + name + "}";
                if (std::string_view(p).starts_with(key)) {
                    // The value goes straight to the result and is not scanned again, so braces
                    // inside an error message stay as they are.
                    out += value;
                    // Moves past the whole placeholder, closing brace included. If two entries
                    // have the same name, the first one is used.
                    p += key.size();
                    filled = true;
                    break;
                }
            }
        }
        // Ordinary characters come through here, and so does a brace that starts no known name: a
        // placeholder without an entry appears in the log unchanged. This is also what lets the
        // paid lines with no closing bracket pass as they stand. Each round moves p forward, here
        // or past a placeholder, so the loop ends.
        if (!filled) out += *p++;
    }
    return out;
}

// Logs the line and returns its reactions without carrying them out; that is left to the caller,
// which must not drop the result if the event is to have its effect.
unsigned say(Engine& engine, const AdLine& line, LineValues values) {
    // A format that has nothing to say for an event also has nothing to do, so the values are not
    // looked at.
    if (!line.text) return kJustLog;
    std::string text = fillLine(line.text, values);
    if (line.error) engine.log().error(text);
    else engine.log().info(text);
    // Reactions are joined with |, as in kReload | kReleasePause, so a caller has to test for each
    // one with & and not compare the whole number.
    return line.reactions;
}

}  // namespace cs
