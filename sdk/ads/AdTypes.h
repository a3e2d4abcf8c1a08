#pragma once
#include <cstdint>
#include <string>

namespace cs::ads {

// The ad formats the network serves.
enum class AdKind {
    Banner,         // a strip (or a larger box) that stays on screen
    Interstitial,   // full screen between two moments of play, closed after a countdown
    RewardedVideo,  // full screen, chosen by the player; pays when watched to the end
    RewardedBreak,  // a rewarded video shown at a break without the player asking
    WelcomeBack,    // full screen when the player comes back to the app
};
const char* toString(AdKind kind);
bool isRewardedKind(AdKind kind);

// The screen shape an ad is made for.
enum class Orientation { Portrait, Landscape };

// What the game asks for with each load. This portrait game only ever asks for portrait ads.
struct AdUnitRequest {
    Orientation orientation = Orientation::Portrait;
};

// A banner's size in device-independent units (a 360-unit-wide phone).
struct BannerSize {
    int width = 320;
    int height = 50;
    constexpr bool operator==(const BannerSize&) const = default;

    static const BannerSize kStrip;  // 320 x 50, the standard banner
    static const BannerSize kBox;    // 300 x 250, the large banner
};
inline constexpr BannerSize BannerSize::kStrip{320, 50};
inline constexpr BannerSize BannerSize::kBox{300, 250};

enum class BannerPlace { Bottom, Top, Middle };

// What one impression earned, in millionths of the currency unit.
struct Earning {
    int64_t micros = 0;
    std::string currency = "USD";
};

// What a rewarded video grants when it is watched to the end.
struct EarnedReward {
    std::string item;
    double amount = 0;
};

// What the network answered to one load: its id, the unit asked, and for a filled load the
// product the creative shows. Empty when the network never answered (offline, refused).
struct AdResponse {
    std::string id;
    std::string unit;
    std::string creative;

    bool empty() const { return id.empty(); }
    // One line for the log: "sample-1f2e3d4c-2 from casestudio-sample/banner (Bubble Tea Rush)";
    // nothing for an empty response.
    std::string text() const;
};

// Who plays the game, as every request tells the network.
enum class ChildAudience { NotSaid, Children, NotChildren };
struct AudienceRules {
    ChildAudience children = ChildAudience::NotSaid;
};

}  // namespace cs::ads
