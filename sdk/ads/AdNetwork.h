#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdFailure.h"
#include "sdk/ads/AdNetworkConfig.h"
#include "sdk/ads/AdTypes.h"

namespace cs {
class Engine;
class Object;
}  // namespace cs

namespace cs::ads {

class FullScreenAd;

// What the network reports once it has started: each of its ad sources and whether it is ready.
struct StartReport {
    struct Source {
        std::string name;
        bool ready = false;
    };
    std::vector<Source> sources;
};

// The full-screen ad on screen, as the player sees it.
struct ShowingAd {
    AdKind kind = AdKind::Interstitial;
    std::string unit;
    std::string creative;    // the product the ad shows
    double secondsLeft = 0;  // of the interstitial's countdown or the rewarded video
    bool finished = false;   // countdown over / video watched to the end
    bool rewardEarned = false;
};

// One load request as the network received it.
struct RequestRecord {
    AdKind kind = AdKind::Banner;
    std::string unit;
    double time = 0;  // engine real time of the request
};

// The answer to a load: an ad (with what the network picked) or an error.
struct LoadOutcome {
    bool filled = false;
    LoadFailure failure;
    AdResponse response;
    int creative = 0;  // index into the sample creatives
};

// The simulated ad network of the running engine: it starts, answers loads, keeps the
// full-screen ad on screen and draws the ads in their own canvas. The game starts it here and
// loads through BannerStrip and FullScreenAd; tests and drivers use the control surface below
// to script what the player and the network do.
class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    // An engine's network, made on first use (with its canvas in the scene that survives
    // loads); it goes away with the engine.
    static AdNetwork& of(Engine& engine);

    explicit AdNetwork(Engine& engine);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // ---- for the game ----
    // Starts the network. onReady is called once it has started, from the network's own thread
    // (not the main thread): post anything that touches the game with runOnMainThread. It comes
    // at the network's next frame tick, before the next frame's posted tasks run. Every caller
    // is told once, late ones too.
    void start(std::function<void(const StartReport&)> onReady);
    bool started() const { return started_; }
    // Runs fn on the engine's main thread at the start of its next frame. Safe from any thread.
    static void runOnMainThread(Engine& engine, std::function<void()> fn);
    // Who plays the game; sent with every request.
    void setAudience(AudienceRules rules) { audience_ = rules; }
    const AudienceRules& audience() const { return audience_; }
    // Hold the game while a full-screen ad covers it: its time and its sounds wait until the
    // ad is closed, while the ad's own countdown runs on in real time.
    void setPauseBehindAds(bool on) { pauseBehindAds_ = on; }
    bool pausesBehindAds() const { return pauseBehindAds_; }
    // Opens the network's debugging panel; the answer (next frame) is nullptr when it opened,
    // or why it did not (not started yet, no network).
    void openDebugPanel(std::function<void(const AdFailure*)> answer);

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
    // Taps the first banner on screen with this unit; false when there is none.
    bool clickBanner(const std::string& unit);
    int visibleBannerCount() const;

    // ---- what the game asked for ----
    const std::vector<RequestRecord>& requests() const { return requests_; }
    int requestCount(AdKind kind) const;
    void clearRequests() { requests_.clear(); }

    // Forgets everything in flight (pending loads, undelivered events, the full-screen ad on
    // screen), clears the request log, rereads the settings (leaving manual mode) and restarts
    // the random stream. Banners stay with their owners.
    void reset();

    // ---- used by the SDK's own classes ----
    Engine& engine() { return engine_; }
    Object* canvas();

    using LoadAnswer = std::function<void(const LoadOutcome&)>;
    // Starts a load; `answer` runs in a later frame (after the latency, or when a test answers
    // it in manual mode) unless `owner` has died by then.
    void requestLoad(AdKind kind, const std::string& unit, LoadAnswer answer,
                     std::shared_ptr<bool> owner = nullptr);
    // Runs fn at the next frame, unless the network is reset or gone first.
    void deliver(std::function<void()> fn);
    Earning drawEarning(AdKind kind);

    // Full-screen presentation, driven by FullScreenAd::Show.
    bool fullScreenShowing() const { return session_ != nullptr; }
    bool drawShowFailure();
    // Why an interstitial shown now would break the frequency cap (the session's first
    // minutes, or too soon after the last one); empty when it may show.
    std::string interstitialCap() const;
    void present(std::shared_ptr<FullScreenAd> ad, std::function<void(const EarnedReward&)> onReward);
    // Takes the ad off screen without events (it was destroyed).
    void withdraw(const FullScreenAd& ad);

    // Banners on screen, counted for the driver.
    struct BannerSlot {
        std::function<bool()> visible;
        std::function<void()> click;
        std::string unit;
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
    void tellStarted();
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
    std::vector<RequestRecord> requests_;
    std::vector<Pending> pending_;
    std::unique_ptr<Session> session_;
    Ref<Object> overlay_;
    std::vector<std::pair<int, BannerSlot>> banners_;
    int nextBanner_ = 1;
    uint64_t responseCounter_ = 0;

    AudienceRules audience_;
    bool pauseBehindAds_ = false;
    bool started_ = false;
    double lastInterstitialAt_ = -1;  // real time of the last interstitial put on screen
    bool startScheduled_ = false;
    std::vector<std::function<void(const StartReport&)>> startCallbacks_;
};

}  // namespace cs::ads
