#pragma once
#include <string>

#include "engine/core/Component.h"

namespace cs {

// A button that offers a reward for a video: it unlocks the object it covers for good, pays
// free coins, or hands its reward to the double-coins claim of a finished case.
class RewardedVideoAdCaller : public Component {
public:
    bool isUnlock = false;
    bool isFreeCoins = false;
    static constexpr int kFreeCoins = 100;

    void onCreate() override;
    void WatchRewardedVideo();

private:
    void VideoWatches();
};

// The short system message about a missing connection. Android shows it as a toast; other
// platforms have no toast and skip it.
class ToastMessage : public Component {
public:
    static Ref<ToastMessage> Instance;
    std::string toastString;
    void onStart() override { Instance = this; }
    void ShowToastMessage(const std::string& message);
};

}  // namespace cs
