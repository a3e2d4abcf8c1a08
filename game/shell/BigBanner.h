#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace cs::ads {
class BannerStrip;
}  // namespace cs::ads

namespace cs {

// The large banner in the middle of the loading overlay: loaded hidden when the scene starts,
// shown while the overlay covers the screen (the regular banner goes away meanwhile), and torn
// down when the overlay rolls back, which brings the regular banner back.
class BigBanner : public Component {
public:
    std::shared_ptr<ads::BannerStrip> bannerView;

    void onStart() override;
    void onDestroy() override;

    void RequestBannerAd();
    void ShowBanner();
    void TearDown();

    static constexpr const char* kUnitKey = "ads.largeBannerId";
};

}  // namespace cs
