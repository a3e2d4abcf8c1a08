#pragma once
#include <functional>

#include "sdk/ads/AdTypes.h"

namespace cs {
class Object;
}

namespace cs::ads {

// Canvas units per device-independent unit: the 720-unit reference screen is a 360-unit phone.
inline constexpr float kCanvasUnitsPerDp = 2;

// Builds a banner's strip on the ads' canvas for one creative: its picture, the "Sample Ad"
// tag and the product; a tap on it runs onTap. The standard banner uses the strip picture,
// larger sizes the large one.
Object& buildBannerArt(Object& canvas, BannerSize size, BannerPlace place, int creative, std::function<void()> onTap);

}  // namespace cs::ads
