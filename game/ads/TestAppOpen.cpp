/*
 * Copies the pause flag into the label, leaving the text alone while the controller or Txt is
 * missing.
 */
#include "game/ads/TestAppOpen.h"

#include "engine/ui/Graphics.h"
#include "game/ads/AdsController.h"

namespace cs {

void TestAppOpen::onUpdate() {
    if (!AdsController::Instance.in(engine()) || !Txt) return;
    Txt->text = AdsController::isPausedDueToAd.in(engine()) ? "True" : "False";
}

}  // namespace cs
