/*
 * Puts failures into words: a short reason, the message and, for a load, the network's response.
 * The load version builds on the base text, so both start the same way.
 */
#include "sdk/ads/AdFailure.h"

namespace cs::ads {

const char* toString(FailureReason reason) {
    switch (reason) {
        case FailureReason::Internal: return "internal";
        case FailureReason::BadRequest: return "bad request";
        case FailureReason::NoNetwork: return "no network";
        case FailureReason::NoFill: return "no fill";
        case FailureReason::NotStarted: return "not started";
        case FailureReason::AlreadyShown: return "already shown";
        case FailureReason::Destroyed: return "destroyed";
        case FailureReason::AnotherAdShowing: return "another ad showing";
        case FailureReason::ShowFailed: return "show failed";
        case FailureReason::FrequencyCapped: return "frequency capped";
    }
    // Only a value cast from outside the enum gets here.
    return "unknown";
}

std::string AdFailure::text() const { return std::string(toString(reason)) + ": " + message; }

std::string LoadFailure::text() const {
    std::string out = AdFailure::text();
    // The brackets appear only with a response, so a failure without one reads exactly like the
    // base text.
    if (!response.empty()) out += " [" + response.text() + "]";
    return out;
}

}  // namespace cs::ads
