#pragma once
#include <string>

namespace cs::ads {

// The network's sample units: always answered with sample creatives, safe to use while the
// game is made. The game puts them in its settings as defaults.
namespace SampleUnits {
inline constexpr const char* kAccount = "casestudio-sample";
inline constexpr const char* kBanner = "casestudio-sample/banner";
inline constexpr const char* kInterstitial = "casestudio-sample/interstitial";
inline constexpr const char* kRewardedVideo = "casestudio-sample/rewarded-video";
inline constexpr const char* kRewardedBreak = "casestudio-sample/rewarded-break";
inline constexpr const char* kWelcomeBack = "casestudio-sample/welcome-back";
}  // namespace SampleUnits

// A unit name is "<account>/<placement>": two words of lower-case letters, digits and dashes,
// each starting with a letter or digit, joined by one slash. Loads refuse anything else.
bool isValidUnitName(const std::string& unit);

}  // namespace cs::ads
