#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BackKey.h"
#include "sdk/ads/AdTypes.h"

namespace cs {
class Object;
class Image;
class Text;
}  // namespace cs

namespace cs::ads {

class AdNetwork;

// What the player sees of a full-screen ad. It reads the network's showing state each frame:
// the interstitial's countdown before its close button, the rewarded video's progress and
// "Reward in N" before "Reward earned!", and the welcome-back card's "Continue to app".
// It takes the back key before the game: the key closes the ad once it may be closed (as its
// close button does), answers "keep watching" to the question a rewarded video's early close
// asks, and does nothing else while a countdown or a rewarded video runs.
class FullScreenAdView : public Component, public BackHandler {
public:
    void onUpdate() override;
    bool onBack() override;

    std::weak_ptr<AdNetwork> network;
    AdKind kind = AdKind::Interstitial;
    double length = 0;  // seconds of countdown or video

    Ref<Object> illustration;
    Ref<Text> countdown;
    Ref<Image> progressFill;
    Ref<Object> countdownPlaque;
    Ref<Object> skipButton;    // asks first: the reward is lost
    Ref<Object> leaveQuestion;
    Ref<Object> closeButton;
    Ref<Object> rewardEarned;

private:
    float clock_ = 0;
};

// Builds the view of an ad of this kind and creative on the ads' canvas, on top of all else.
// Its full-screen backdrop takes every tap, so nothing reaches the game below.
Object& buildFullScreenAdView(Object& canvas, AdNetwork& network, AdKind kind, int creative);

}  // namespace cs::ads
