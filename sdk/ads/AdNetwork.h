#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdErrors.h"
#include "sdk/ads/AdNetworkConfig.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/RequestConfiguration.h"

namespace cs {
class Engine;
class Object;
}  // namespace cs

namespace cs::ads {

class FullScreenAd;
class InitializationStatus;

// The full-screen ad on screen, as the player sees it.
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    std::string creative;    // the product the ad shows
    double secondsLeft = 0;  // of the interstitial's countdown or the rewarded video
    bool finished = false;   // countdown over / video watched to the end
    bool rewardEarned = false;
};

// One load request as the network received it.
struct AdRequestRecord {
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    double time = 0;  // engine real time of the request
};

// The answer to a load: an ad (with what the network picked) or an error.
struct LoadOutcome {
    bool filled = false;
    LoadAdError error;
    ResponseInfo info;
    int creative = 0;  // index into the sample creatives
};

// The simulated ad network of the running engine: it answers loads, keeps the full-screen ad
// on screen and draws the ads in their own canvas. The game reaches it only through the SDK
// classes (MobileAds, BannerView, InterstitialAd, ...); tests and drivers use the control
// surface below to script what the player and the network do.
class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    // The network of the running engine, made on first use (with its canvas in the scene that
    // survives loads); it goes away with the engine.
    static AdNetwork& current();

    explicit AdNetwork(Engine& engine);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // ---- behaviour ----
    const AdNetworkConfig& config() const { return config_; }
    void configure(AdNetworkConfig config);  // bad values are clamped with a log line
    void reloadSettings();                   // the settings store's "ads.*" keys
    void reseed(uint64_t seed);              // the network's own random stream

    // ---- manual mode: loads wait until the test answers them ----
    void setManual(bool on) { config_.manual = on; }
    size_t pendingLoads() const { return pending_.size(); }
    // Answers every waiting load with an ad (or with the error); the answers arrive at the
    // next frame, in request order.
    void completePendingLoads();
    void failPendingLoads(const std::string& message);

    // ---- the player ----
    std::optional<ShowingAd> showing() const;
    // Closes the full-screen ad (a rewarded one before its end grants nothing). The closed
    // event arrives at the next frame. False when nothing is showing.
    bool closeShowingAd();
    // Skips to the end: a rewarded ad grants its reward (next frame) and waits for the close;
    // an interstitial's countdown is over.
    bool watchToEnd();
    bool clickShowingAd();
    // Taps the first banner on screen with this ad unit; false when there is none.
    bool clickBanner(const std::string& adUnitId);
    int visibleBannerCount() const;

    // ---- what the game asked for ----
    const std::vector<AdRequestRecord>& requests() const { return requests_; }
    int requestCount(AdKind kind) const;
    void clearRequests() { requests_.clear(); }

    // Forgets everything in flight (pending loads, undelivered events, the full-screen ad on
    // screen), clears the request log, rereads the settings (leaving manual mode) and restarts
    // the random stream. Banners stay with their owners.
    void reset();

    bool initialized() const { return initialized_; }
    const RequestConfiguration& requestConfiguration() const { return requestConfig_; }
    bool iosPauseOnBackground() const { return iosPauseOnBackground_; }

    // ---- used by the SDK's own classes ----
    Engine& engine() { return engine_; }
    Object* canvas();
    void setRequestConfiguration(RequestConfiguration c) { requestConfig_ = c; }
    void setIosPauseOnBackground(bool on) { iosPauseOnBackground_ = on; }
    void initialize(std::function<void(const InitializationStatus&)> onComplete);

    using LoadAnswer = std::function<void(const LoadOutcome&)>;
    // Starts a load; `answer` runs in a later frame (after the latency, or when a test answers
    // it in manual mode) unless `owner` has died by then.
    void requestLoad(AdKind kind, const std::string& adUnitId, LoadAnswer answer,
                     std::shared_ptr<bool> owner = nullptr);
    // Runs fn at the next frame, unless the network is reset or gone first.
    void deliver(std::function<void()> fn);
    AdValue drawValue(AdKind kind);

    // Full-screen presentation, driven by FullScreenAd::Show.
    bool fullScreenShowing() const { return session_ != nullptr; }
    bool drawShowFailure();
    void present(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);
    // Takes the ad off screen without events (it was destroyed).
    void withdraw(const FullScreenAd& ad);

    // Banners on screen, counted for the driver.
    struct BannerSlot {
        std::function<bool()> visible;
        std::function<void()> click;
        std::string adUnitId;
    };
    int addBanner(BannerSlot slot);
    void removeBanner(int id);

    void tick();  // once per frame, from the canvas
    void detach();  // the engine is going away: drop everything without touching it

private:
    struct Session;
    struct Pending {
        LoadAnswer answer;
        LoadOutcome outcome;
        std::shared_ptr<bool> owner;
    };
    void answer(const LoadAnswer& fn, const LoadOutcome& outcome, const std::shared_ptr<bool>& owner);
    void runInitCallbacks();
    void finishSession();
    void endSession();
    double now() const;
    double uniform();  // [0, 1)
    double sessionLength(AdKind kind) const;

    Engine& engine_;
    AdNetworkConfig config_;
    Random random_;
    uint64_t initialSeed_;
    std::shared_ptr<bool> epoch_;  // replaced by reset(): everything in flight is dropped
    Ref<Object> canvas_;
    std::vector<AdRequestRecord> requests_;
    std::vector<Pending> pending_;
    std::unique_ptr<Session> session_;
    Ref<Object> overlay_;
    std::vector<std::pair<int, BannerSlot>> banners_;
    int nextBanner_ = 1;
    uint64_t responseCounter_ = 0;

    RequestConfiguration requestConfig_;
    bool iosPauseOnBackground_ = false;
    bool initialized_ = false;
    bool initScheduled_ = false;
    std::vector<std::function<void(const InitializationStatus&)>> initCallbacks_;
};

}  // namespace cs::ads
