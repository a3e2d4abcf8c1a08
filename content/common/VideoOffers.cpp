/*
 * Creates rewarded-video offers and registers them with their group's AdsUiManager.
 * numberVideoOffers comes first, because the other two take their starting name from its prefix
 * and append themselves to its list in build order.
 */
#include "content/common/VideoOffers.h"

#include <algorithm>

#include "content/common/Palette.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsUiManager.h"
#include "game/ads/RewardedVideoAdCaller.h"

namespace cs::content {

AdsUiManager& numberVideoOffers(Node group, const std::string& prefix) {
    AdsUiManager& numbering = group->add<AdsUiManager>();
    numbering.FirstNameOfRew = prefix;
    return numbering;
}

Node videoOfferPill(Node parent, AdsUiManager& numbering, float w, float h) {
    // The click sound survives the clearing on the next line, because clicky() uses onPressed and
    // not onClick.
    Node offer = parent.pill(numbering.FirstNameOfRew, "gold", "", w, h, [] {}).clicky();
    offer.btn().onClick.clear();  // the offer adds its own listener when it is created
    numbering.RewardedObjects.emplace_back(&offer.object());
    offer->add<RewardedVideoAdCaller>();
    return offer;
}

RewardedVideoAdCaller& unlockOffer(Node item, AdsUiManager& numbering, float w, float h) {
    Node cover = item.solid(numbering.FirstNameOfRew, palette::ink.withAlpha(0.45f), w, h);
    cover->add<Button>();
    cover.clicky();
    // The badge is 60% of the shorter side, so it fits any item shape: a 200 by 150 cover gets a
    // 90 by 90 badge.
    cover.image("Video", "ui/badge_video.svg", std::min(w, h) * 0.6f, std::min(w, h) * 0.6f).noRaycast();
    numbering.RewardedObjects.emplace_back(&cover.object());
    RewardedVideoAdCaller& offer = cover->add<RewardedVideoAdCaller>();
    offer.isUnlock = true;
    return offer;
}

}  // namespace cs::content
