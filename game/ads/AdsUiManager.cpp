/*
 * Builds each offer's name from its list index, so reordering the list changes which stored flag
 * an offer reads; a missing entry is logged and its number stays unused.
 */
#include "game/ads/AdsUiManager.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

void AdsUiManager::onCreate() {
    for (size_t i = 0; i < RewardedObjects.size(); ++i) {
        if (RewardedObjects[i]) RewardedObjects[i]->name = FirstNameOfRew + std::to_string(i);
        else engine().log().error("AdsUiManager: offer " + std::to_string(i) + " is missing");
    }
}

}  // namespace cs
