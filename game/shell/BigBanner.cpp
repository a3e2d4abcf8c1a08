/*
 * Keeps one banner loaded but hidden from the start and swaps it with the regular banner held by
 * AdsController: showing this one destroys the regular one, and tearing it down requests a regular
 * one again.
 */
#include "game/shell/BigBanner.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/BannerStrip.h"
#include "sdk/ads/SampleUnits.h"

namespace cs {

void BigBanner::onStart() { RequestBannerAd(); }

void BigBanner::onDestroy() { TearDown(); }

void BigBanner::RequestBannerAd() {
    if (bannerView) bannerView->destroy();
    std::string unit = engine().settings().getString(kUnitKey, ads::SampleUnits::kBanner);
    bannerView = std::make_shared<ads::BannerStrip>(engine(), unit, ads::BannerSize::kBox, ads::BannerPlace::Middle);
    // Nothing in the game reacts to the large banner's events; a failed load just leaves it empty.
    bannerView->load(AdsController::CreateAdRequest());
    bannerView->hide();
}

void BigBanner::ShowBanner() {
    if (!bannerView) return;
    bannerView->show();
    AdsController* service = AdsController::Instance.in(engine()).get();
    if (service && service->bannerView) {
        service->bannerView->destroy();
        service->bannerView.reset();
    }
}

void BigBanner::TearDown() {
    // After a teardown bannerView is null, so a later onDestroy ends here and does not request the
    // regular banner a second time.
    if (!bannerView) return;
    AdsController::RequestBanner(engine());
    bannerView->destroy();
    bannerView.reset();
}

}  // namespace cs
