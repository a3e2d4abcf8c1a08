/*
 * Runs one banner from load to removal: it asks the network for an ad, builds the art on the
 * network's canvas and turns impressions and taps into events. A load's outcome reaches
 * answered(), which swaps the art; that, show() and hide() all go through refresh(), so visibility
 * and the impression are decided in one place. Callbacks queued with deliver() test the shared
 * alive_ flag before touching the banner, which may be gone by then.
 */
#include "sdk/ads/BannerStrip.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerArt.h"

namespace cs::ads {

BannerStrip::BannerStrip(Engine& engine, std::string unit, BannerSize size, BannerPlace place)
    : unit_(std::move(unit)), size_(size), place_(place) {
    AdNetwork& network = AdNetwork::of(engine);
    network_ = network.weak_from_this();
    if (size_.width <= 0 || size_.height <= 0) {
        network.engine().log().error("Ads: banner size " + std::to_string(size_.width) + " x " +
                                     std::to_string(size_.height) + " is not valid; using 320 x 50");
        size_ = BannerSize::kStrip;
    }
    // These callbacks hold a bare pointer to the banner, so destroy() has to remove the slot
    // before the object goes.
    slot_ = network.addBanner({[this] { return onScreen(); }, [this] { click(); }, unit_});
}

BannerStrip::~BannerStrip() {
    // Callbacks still queued share the flag, not the banner; clearing it turns them into no-ops.
    destroy();
    *alive_ = false;
}

void BannerStrip::load(const AdUnitRequest&) {
    auto network = network_.lock();
    if (!network) return;
    if (destroyed_) {
        network->engine().log().error("Ads: load() called on a destroyed banner");
        return;
    }
    // The old request keeps its own flag, now false. Setting the same flag back to true would
    // revive that request.
    if (load_) *load_ = false;
    load_ = std::make_shared<bool>(true);
    network->requestLoad(
        AdKind::Banner, unit_,
        [this](const LoadOutcome& o) { answered(o.filled, o.failure, o.response, o.creative); }, load_);
}

void BannerStrip::answered(bool filled, const LoadFailure& failure, const AdResponse& response, int creative) {
    std::shared_ptr<bool> alive = alive_;  // a handler may delete this banner
    if (!filled) {
        whenLoadFailed.raise(failure);
        return;
    }
    auto network = network_.lock();
    if (!network) return;
    loaded_ = true;
    response_ = response;
    // Each filled load is a new ad, so refresh() may count an impression again.
    impressionCounted_ = false;
    if (Object* old = strip_.get()) {
        old->setVisible(false);
        cs::destroy(*old);
    }
    strip_.reset();
    if (Object* canvas = network->canvas()) {
        strip_ = &buildBannerArt(*canvas, size_, place_, creative, [this, alive] {
            if (*alive) click();
        });
    }
    refresh();
    // Raised last: a handler may delete the banner, and no member is touched after this.
    whenLoaded.raise();
}

void BannerStrip::show() {
    wantVisible_ = true;
    refresh();
}

void BannerStrip::hide() {
    wantVisible_ = false;
    refresh();
}

bool BannerStrip::onScreen() const { return loaded_ && wantVisible_ && !destroyed_; }

void BannerStrip::refresh() {
    if (Object* strip = strip_.get()) strip->setVisible(onScreen());
    // An ad loaded while hidden counts nothing until show() brings it here again.
    if (!onScreen() || impressionCounted_) return;
    auto network = network_.lock();
    if (!network) return;
    // Set before the event is delivered, so hiding and showing again cannot count the same ad
    // twice.
    impressionCounted_ = true;
    Earning earning = network->drawEarning(AdKind::Banner);
    std::shared_ptr<bool> alive = alive_;
    network->deliver([this, alive, earning] {
        if (!*alive || destroyed_) return;
        whenImpressionCounted.raise();
        // Tested again because the first handler may have destroyed or deleted the banner. The
        // flag comes first, as destroyed_ is itself a member.
        if (!*alive || destroyed_) return;
        whenEarned.raise(earning);
    });
}

void BannerStrip::click() {
    auto network = network_.lock();
    if (!network || !onScreen()) return;
    std::shared_ptr<bool> alive = alive_;
    std::weak_ptr<AdNetwork> weak = network_;
    // A click opens the advertiser's page over the app; the player is back a frame later.
    network->deliver([this, alive, weak] {
        if (!*alive || destroyed_) return;
        whenTapped.raise();
        if (!*alive || destroyed_) return;
        whenOpened.raise();
        // Uses the captured pointer, since network_ may have gone with the banner during
        // whenOpened.
        auto n = weak.lock();
        if (!n || !*alive) return;
        n->deliver([this, alive] {
            if (*alive && !destroyed_) whenClosed.raise();
        });
    });
}

void BannerStrip::destroy() {
    // The destructor calls this too, so a second call must do nothing.
    if (destroyed_) return;
    destroyed_ = true;
    if (load_) *load_ = false;
    if (Object* strip = strip_.get()) {
        strip->setVisible(false);
        cs::destroy(*strip);
    }
    strip_.reset();
    if (auto network = network_.lock()) network->removeBanner(slot_);
}

}  // namespace cs::ads
