#pragma once
#include <cstdint>
#include <string>

namespace cs::ads {

// The ad formats the network serves.
enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* toString(AdKind kind);

// What the game asks for. The network needs nothing from it yet (no keywords, no extras), but
// every load takes one, as it would with a real network.
class AdRequest {
public:
    AdRequest() = default;
};

// A banner's size in device-independent units (a 360-unit-wide phone).
struct AdSize {
    int width = 320;
    int height = 50;
    constexpr AdSize() = default;
    constexpr AdSize(int w, int h) : width(w), height(h) {}
    constexpr bool operator==(const AdSize&) const = default;

    static const AdSize Banner;           // 320 x 50
    static const AdSize MediumRectangle;  // 300 x 250
};
inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};

enum class AdPosition { Bottom, Top, Center };

// App-open ads are made for one screen orientation.
enum class ScreenOrientation { Portrait, Landscape };

// The revenue of one impression, in millionths of the currency unit.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    int64_t value = 0;  // micros
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

// What a rewarded ad grants when it is watched to the end.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace cs::ads
