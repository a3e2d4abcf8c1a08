/*
 * Turns ad kinds, errors and responses into text for people. Each record is joined on one line in
 * a JSON-like shape, and a load error nests the response's record inside its own.
 */
#include "sdk/ads/AdErrors.h"

#include "sdk/ads/AdTypes.h"

namespace cs::ads {

const char* toString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::RewardedInterstitial: return "rewarded interstitial";
        case AdKind::AppOpen: return "app open";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "unknown";
}

std::string AdError::ToString() const {
    return "{ \"Code\": " + std::to_string(code_) + ", \"Message\": \"" + message_ + "\", \"Domain\": \"" + domain_ +
           "\" }";
}

// Goes through the getters because the base class keeps its fields private.
std::string LoadAdError::ToString() const {
    return "{ \"Code\": " + std::to_string(GetCode()) + ", \"Message\": \"" + GetMessage() + "\", \"Domain\": \"" +
           GetDomain() + "\", \"Response Info\": " + info_.ToString() + " }";
}

std::string ResponseInfo::ToString() const {
    // An empty id means there was no response, so the unit and creative are left out as well.
    if (responseId_.empty()) return "{ \"Response ID\": null, \"Mediation Adapter Class Name\": null }";
    std::string out = "{ \"Response ID\": \"" + responseId_ + "\", \"Mediation Adapter Class Name\": \"" + kAdapter +
                      "\", \"Ad Unit\": \"" + adUnitId_ + "\"";
    if (!creative_.empty()) out += ", \"Creative\": \"" + creative_ + "\"";
    return out + " }";
}

}  // namespace cs::ads
