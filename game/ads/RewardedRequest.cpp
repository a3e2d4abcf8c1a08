/*
 * Puts a front on AdsController::ShowRewarded that tells the player by toast why no video comes,
 * and stays silent when one is on its way.
 */
#include "game/ads/RewardedRequest.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "sdk/toast/Toast.h"

namespace cs {

namespace {
void tell(Engine& engine, const char* message) {
    if (ToastMessage* own = ToastMessage::Instance.in(engine).get()) own->ShowToastMessage(message);
    else toast::show(engine, message);  // a scene without its toast component still answers the player
}
}  // namespace

AdsController::RewardedShow requestRewardedVideo(Engine& engine, std::function<void()> reward) {
    if (!engine.platform().isNetworkReachable()) {
        tell(engine, ToastMessage::kNoNetwork);
        return AdsController::RewardedShow::NoVideo;
    }
    AdsController::RewardedShow shown = AdsController::ShowRewarded(engine, std::move(reward));
    // NoVideo stands for a missing service as well as an ad that is not ready; in the second case
    // a load has already started, so a later tap may succeed.
    if (shown == AdsController::RewardedShow::NoVideo) tell(engine, ToastMessage::kNoVideo);
    return shown;
}

}  // namespace cs
