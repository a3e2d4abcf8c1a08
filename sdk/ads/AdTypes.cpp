/*
 * Turns ad kinds and load responses into wording for messages, and tells which kinds pay the
 * player.
 */
#include "sdk/ads/AdTypes.h"

namespace cs::ads {

const char* toString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::RewardedVideo: return "rewarded video";
        case AdKind::RewardedBreak: return "rewarded break";
        case AdKind::WelcomeBack: return "welcome back";
    }
    return "unknown";
}

bool isRewardedKind(AdKind kind) { return kind == AdKind::RewardedVideo || kind == AdKind::RewardedBreak; }

std::string AdResponse::text() const {
    if (empty()) return "";
    // Id "a-1", unit "u" and creative "Tea" give "a-1 from u (Tea)"; an empty creative drops the
    // brackets.
    std::string out = id + " from " + unit;
    if (!creative.empty()) out += " (" + creative + ")";
    return out;
}

}  // namespace cs::ads
