#include "game/ads/RewardedRequest.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "sdk/toast/Toast.h"

namespace cs {

namespace {
void tell(const char* message) {
    if (ToastMessage::Instance) ToastMessage::Instance->ShowToastMessage(message);
    else toast::show(message);  // a scene without its toast component still answers the player
}
}  // namespace

AdsController::RewardedShow requestRewardedVideo(std::function<void()> reward) {
    if (!engine().platform().isNetworkReachable()) {
        tell(ToastMessage::kNoNetwork);
        return AdsController::RewardedShow::NoVideo;
    }
    AdsController::RewardedShow shown = AdsController::ShowRewarded(std::move(reward));
    if (shown == AdsController::RewardedShow::NoVideo) tell(ToastMessage::kNoVideo);
    return shown;
}

}  // namespace cs
