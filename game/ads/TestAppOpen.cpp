/*
 * Copies the static pause flag into the label, once the service and the label both exist.
 */
#include "game/ads/TestAppOpen.h"

#include "engine/ui/Graphics.h"
#include "game/ads/AdsController.h"

namespace cs {

void TestAppOpen::onUpdate() {
    if (!AdsController::Instance || !Txt) return;
    Txt->text = AdsController::isPausedDueToAd ? "True" : "False";
}

}  // namespace cs
