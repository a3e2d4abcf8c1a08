/*
 * Keeps a banner's picture, visibility and events in step. A filled load reaches loaded(), which
 * replaces the picture and calls refresh(); Show() and Hide() change the wish and call refresh()
 * too. Paid, impression and click events are queued on the network, so each queued callback first
 * tests a shared flag that outlives the banner.
 */
#include "sdk/ads/BannerView.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerArt.h"

namespace cs::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    AdNetwork& network = AdNetwork::current();
    network_ = network.weak_from_this();
    // One bad side replaces the whole size: 300 x 0 becomes 320 x 50, not 300 x 50.
    if (size_.width <= 0 || size_.height <= 0) {
        network.engine().log().error("Ads: banner size " + std::to_string(size_.width) + " x " +
                                     std::to_string(size_.height) + " is not valid; using 320 x 50");
        size_ = AdSize::Banner;
    }
    slot_ = network.addBanner({[this] { return IsVisible(); }, [this] { click(); }, adUnitId_});
}

BannerView::~BannerView() {
    Destroy();
    *alive_ = false;
}

void BannerView::LoadAd(const AdRequest&) {
    auto network = network_.lock();
    if (!network) return;
    if (destroyed_) {
        network->engine().log().error("Ads: LoadAd() called on a destroyed banner");
        return;
    }
    // Several loads in a row leave just the last flag true; the earlier requests keep their own
    // cleared ones.
    if (load_) *load_ = false;
    load_ = std::make_shared<bool>(true);
    network->requestLoad(
        AdKind::Banner, adUnitId_,
        [this](const LoadOutcome& o) { loaded(o.filled, o.error, o.info, o.creative); }, load_);
}

void BannerView::loaded(bool filled, const LoadAdError& error, const ResponseInfo& info, int creative) {
    std::shared_ptr<bool> alive = alive_;  // a handler may delete this banner
    if (!filled) {
        // Nothing has been changed yet, so an ad from an earlier load keeps its picture and
        // response info.
        OnBannerAdLoadFailed.raise(error);
        return;
    }
    auto network = network_.lock();
    if (!network) return;
    loaded_ = true;
    responseInfo_ = info;
    impressionRecorded_ = false;
    if (Object* old = strip_.get()) {
        old->setVisible(false);
        cs::destroy(*old);
    }
    strip_.reset();
    if (Object* canvas = network->canvas()) {
        // The picture's callback takes its own share of the flag, so a tap arriving after the
        // banner is deleted does nothing.
        strip_ = &buildBannerArt(*canvas, size_, position_, creative, [this, alive] {
            if (*alive) click();
        });
    }
    refresh();
    // Raised last because a handler may delete this banner, after which no member may be touched.
    OnBannerAdLoaded.raise();
}

void BannerView::Show() {
    wantVisible_ = true;
    refresh();
}

void BannerView::Hide() {
    wantVisible_ = false;
    refresh();
}

bool BannerView::IsVisible() const { return loaded_ && wantVisible_ && !destroyed_; }

void BannerView::refresh() {
    if (Object* strip = strip_.get()) strip->setVisible(IsVisible());
    if (!IsVisible() || impressionRecorded_) return;
    auto network = network_.lock();
    if (!network) return;
    // Set before queuing, so Hide() and Show() ahead of the delivery do not queue a second paid
    // event. It stays false when the network is gone.
    impressionRecorded_ = true;
    AdValue value = network->drawValue(AdKind::Banner);
    std::shared_ptr<bool> alive = alive_;
    network->deliver([this, alive, value] {
        if (!*alive || destroyed_) return;
        OnAdImpressionRecorded.raise();
        if (!*alive || destroyed_) return;
        OnAdPaid.raise(value);
    });
}

void BannerView::click() {
    auto network = network_.lock();
    // A click can also come through the slot registered in the constructor, so visibility is
    // tested here and not left to the picture.
    if (!network || !IsVisible()) return;
    std::shared_ptr<bool> alive = alive_;
    std::weak_ptr<AdNetwork> weak = network_;
    // A click opens the advertiser's page over the app; the player is back a frame later.
    network->deliver([this, alive, weak] {
        if (!*alive || destroyed_) return;
        OnAdClicked.raise();
        if (!*alive || destroyed_) return;
        OnAdFullScreenContentOpened.raise();
        auto n = weak.lock();
        if (!n || !*alive) return;
        // Queued from inside the first delivery so that closed follows opened; Destroy() in
        // between suppresses it.
        n->deliver([this, alive] {
            if (*alive && !destroyed_) OnAdFullScreenContentClosed.raise();
        });
    });
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Drops a load still in flight, so its answer does not bring back a banner that was taken
    // away.
    if (load_) *load_ = false;
    if (Object* strip = strip_.get()) {
        strip->setVisible(false);
        cs::destroy(*strip);
    }
    strip_.reset();
    if (auto network = network_.lock()) network->removeBanner(slot_);
}

}  // namespace cs::ads
