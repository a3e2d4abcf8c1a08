#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/runtime/PerEngine.h"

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

// The short system messages: a missing connection, no video to watch. They show as the
// platform's toast, on every platform.
class ToastMessage : public Component {
public:
    static constexpr const char* kNoNetwork = "Sorry, Not Network Connection";
    static constexpr const char* kNoVideo = "Sorry, No Video Available";

    static PerEngine<Ref<ToastMessage>> Instance;
    std::string toastString;  // the last text handed to the toast
    void onStart() override { Instance.in(engine()) = this; }
    void ShowToastMessage(const std::string& message);
};

}  // namespace cs
