#include "game/shell/BigBanner.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/SampleAdUnits.h"

namespace cs {

namespace {
ads::AdRequest CreateAdRequest() { return ads::AdRequest{}; }
}  // namespace

void BigBanner::onStart() { RequestBannerAd(); }

void BigBanner::onDestroy() { TearDown(); }

void BigBanner::RequestBannerAd() {
    if (bannerView) bannerView->Destroy();
    std::string unit = Engine::current().settings().getString(kUnitKey, ads::SampleAdUnits::kBanner);
    bannerView = std::make_shared<ads::BannerView>(unit, ads::AdSize(300, 250), ads::AdPosition::Center);
    // Nothing in the game reacts to the large banner's events; a failed load just leaves it empty.
    bannerView->OnBannerAdLoaded += [] {};
    bannerView->OnBannerAdLoadFailed += [](const ads::LoadAdError&) {};
    bannerView->OnAdImpressionRecorded += [] {};
    bannerView->OnAdClicked += [] {};
    bannerView->OnAdFullScreenContentOpened += [] {};
    bannerView->OnAdFullScreenContentClosed += [] {};
    bannerView->OnAdPaid += [](const ads::AdValue&) {};
    bannerView->LoadAd(CreateAdRequest());
    bannerView->Hide();
}

void BigBanner::ShowBanner() {
    if (!bannerView) return;
    bannerView->Show();
    AdsController* service = AdsController::Instance.get();
    if (service && service->bannerView) {
        service->bannerView->Destroy();
        service->bannerView.reset();
    }
}

void BigBanner::TearDown() {
    if (!bannerView) return;
    AdsController::RequestBanner();
    bannerView->Destroy();
    bannerView.reset();
}

}  // namespace cs
