#pragma once
#include <string>

namespace cs::ads {

// The network's sample ad units: always answered with sample creatives, safe to use while the
// game is developed. The game puts them in its settings as defaults.
namespace SampleAdUnits {
inline constexpr const char* kPublisher = "ca-app-pub-7316502948810042";
inline constexpr const char* kBanner = "ca-app-pub-7316502948810042/1100000001";
inline constexpr const char* kInterstitial = "ca-app-pub-7316502948810042/1100000002";
inline constexpr const char* kRewarded = "ca-app-pub-7316502948810042/1100000003";
inline constexpr const char* kRewardedInterstitial = "ca-app-pub-7316502948810042/1100000004";
inline constexpr const char* kAppOpen = "ca-app-pub-7316502948810042/1100000005";
}  // namespace SampleAdUnits

// An ad unit identifier is "ca-app-pub-" and the publisher's digits, a slash and the unit's
// digits. Loads refuse anything else.
bool isValidAdUnitId(const std::string& id);

}  // namespace cs::ads
