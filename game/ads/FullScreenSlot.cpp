/*
 * Takes a full-screen ad through its cycle: load asks the network, answered stores the ad and
 * subscribes to its events, and react turns the reaction bits of an event into pause changes, a
 * reload or a timed retry, which lead back to load. Answer and timer callbacks capture a Ref to
 * the keeper beside this and check it first, which protects the slot as long as it is a member of
 * its keeper.
 */
#include "game/ads/FullScreenSlot.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "game/ads/AdFormat.h"
#include "game/ads/AdsController.h"
#include "game/analytics/GameEvents.h"
#include "sdk/ads/FullScreenAd.h"

namespace cs {

void FullScreenSlot::load() {
    say(keeper_.engine(), format_.requesting);
    switch (format_.beforeLoad) {
        case BeforeLoad::KeepStored: break;
        case BeforeLoad::DestroyStored: destroy(); break;
        case BeforeLoad::DestroyAndForget: forget(); break;
    }
    Ref<Component> self(&keeper_);
    ads::FullScreenAd::load(keeper_.engine(), format_.kind, unit_(), AdsController::CreateAdRequest(),
                            [self, this](std::shared_ptr<ads::FullScreenAd> loaded, const ads::LoadFailure* failure) {
                                if (self) answered(std::move(loaded), failure);
                            });
}

void FullScreenSlot::answered(std::shared_ptr<ads::FullScreenAd> loaded, const ads::LoadFailure* failure) {
    // The reactions that say returns are not used here, so a failed request schedules no retry;
    // the next load has to be asked for.
    if (failure) {
        say(keeper_.engine(), format_.loadFailed, {{"message", failure->message}, {"text", failure->text()}});
        return;
    }
    if (!loaded) {
        say(keeper_.engine(), format_.noAd);
        return;
    }
    say(keeper_.engine(), format_.loaded, {{"response", loaded->response().text()}});
    ad = loaded;
    if (whenStored) whenStored();
    // Captures the kind rather than the ad, since an ad held by its own event handler would never
    // be freed.
    loaded->whenOpened += [&engine = keeper_.engine(), kind = loaded->kind()] { events::adShown(engine, ads::toString(kind)); };
    Ref<Component> self(&keeper_);
    listen(keeper_.engine(), *loaded, format_, [self, this](unsigned reactions) {
        if (self) react(reactions);
    });
}

bool FullScreenSlot::ready() const { return ad && ad->canShow(); }

bool FullScreenSlot::showOrLoad(std::function<void(const ads::EarnedReward&)> onReward) {
    if (ready()) {
        ad->show(std::move(onReward));
        return true;
    }
    // The reward handler is dropped: the ad requested here is stored when it arrives, not shown.
    load();
    say(keeper_.engine(), format_.notReady);
    return false;
}

void FullScreenSlot::destroy() {
    if (ad) ad->destroy();
}

void FullScreenSlot::forget() {
    destroy();
    ad.reset();
}

void FullScreenSlot::react(unsigned reactions) {
    if (reactions & kHoldPause) AdsController::holdPause(keeper_.engine());
    if (reactions & kResetBackOff) retryAttempt = 0;
    if (reactions & kReload) load();
    if (reactions & kReleasePause) AdsController::releasePauseAfterASecond(keeper_.engine(), keeper_);
    if (reactions & kBackOff) {
        // 2, 4, 8, 16, 32 seconds, then 64 for every further failure.
        ++retryAttempt;
        // The cap bounds the shift while the counter keeps growing: attempt 1 gives 1 << 1 = 2,
        // attempt 9 gives 1 << 6 = 64.
        double delay = static_cast<double>(1 << std::min(6, retryAttempt));
        Ref<Component> self(&keeper_);
        keeper_.engine().delayedCall(delay, false, [self, this] {
            if (self) load();
        }, keeper_.token());
    }
}

}  // namespace cs
