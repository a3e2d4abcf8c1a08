#pragma once
#include <string>

#include "sdk/ads/AdTypes.h"

namespace cs::ads {

// Why the network could not do what it was asked.
enum class FailureReason {
    Internal,          // the network's own trouble
    BadRequest,        // a malformed unit name, a format that does not exist
    NoNetwork,         // the device is offline
    NoFill,            // no ad to give for this request
    NotStarted,        // asked before the network had started
    AlreadyShown,      // a loaded ad shows only once
    Destroyed,         // the ad was destroyed
    AnotherAdShowing,  // one full-screen ad at a time
    ShowFailed,        // the network failed to put the ad on screen
    FrequencyCapped,   // too soon after the last interstitial, or after the session began
};
const char* toString(FailureReason reason);

// A failure the network reports: why, and a sentence for people.
struct AdFailure {
    FailureReason reason = FailureReason::Internal;
    std::string message;

    // "no fill: No fill." — the reason and the message on one line.
    std::string text() const;
};

// A failed load also says what the network answered, when it answered at all.
struct LoadFailure : AdFailure {
    AdResponse response;

    // As AdFailure::text(), followed by the response when there was one.
    std::string text() const;
};

}  // namespace cs::ads
