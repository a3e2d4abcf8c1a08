#include "sdk/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdCanvas.h"
#include "sdk/ads/AdNetworkSession.h"

namespace cs::ads {

namespace {

// The engine's network, kept among its services.
struct Registered {
    std::shared_ptr<AdNetwork> network;
};

// A seed of the network's own: a copy of the game's stream is read, never the stream itself,
// so the game's picks do not depend on how many ads were requested.
uint64_t seedFrom(Engine& engine) {
    Random copy = engine.random();
    uint64_t hi = copy.next(), lo = copy.next();
    return ((hi << 32) | lo) ^ 0xAD5EED0000ADull;
}

}  // namespace

AdNetwork& AdNetwork::of(Engine& engine) {
    Registered& r = engine.services().get<Registered>();
    if (r.network) return *r.network;
    auto network = std::make_shared<AdNetwork>(engine);
    r.network = network;
    network->canvas_ = &createAdCanvas(engine, network);
    return *network;
}

AdNetwork::AdNetwork(Engine& engine)
    : engine_(engine),
      config_(AdNetworkConfig::fromSettings(engine.settings(), engine.log())),
      random_(seedFrom(engine)),
      initialSeed_(seedFrom(engine)),
      epoch_(std::make_shared<bool>(true)) {}

AdNetwork::~AdNetwork() { *epoch_ = false; }

void AdNetwork::detach() {
    *epoch_ = false;
    canvas_.reset();
    overlay_.reset();
    session_.reset();
    pending_.clear();
    banners_.clear();
    startCallbacks_.clear();
    // Last: dropping it may free this network.
    std::shared_ptr<AdNetwork> keep = shared_from_this();
    Registered& r = engine_.services().get<Registered>();
    if (r.network.get() == this) r.network.reset();
}

Object* AdNetwork::canvas() { return canvas_.get(); }

void AdNetwork::configure(AdNetworkConfig config) {
    config.sanitize(engine_.log());
    config_ = config;
}

void AdNetwork::reloadSettings() {
    bool manual = config_.manual;
    config_ = AdNetworkConfig::fromSettings(engine_.settings(), engine_.log());
    config_.manual = manual;
}

void AdNetwork::reseed(uint64_t seed) { random_.reseed(seed); }

double AdNetwork::now() const { return engine_.time().realTime; }

// ---- start-up ----

void AdNetwork::start(std::function<void(const StartReport&)> onReady) {
    startCallbacks_.push_back(std::move(onReady));
    if (startScheduled_) return;
    startScheduled_ = true;
    std::weak_ptr<AdNetwork> weak = weak_from_this();
    std::shared_ptr<bool> epoch = epoch_;
    // The network's next tick (this frame's delayed calls if still to come, else the next
    // frame's), always before the tasks the notice posts run.
    engine_.delayedCall(
        0, true,
        [weak, epoch] {
            auto network = weak.lock();
            if (network && *epoch) network->tellStarted();
        },
        nullptr);
}

void AdNetwork::tellStarted() {
    startScheduled_ = false;
    started_ = true;
    auto callbacks = std::move(startCallbacks_);
    startCallbacks_.clear();
    StartReport report{{{"sample creatives", true}}};
    // A real network reports from its own thread. The notice is run on one here too, and joined
    // at once, so that whatever it posts lands in the same frame on every run.
    engine_.platform().runOnWorker([&callbacks, &report] {
        for (auto& cb : callbacks)
            if (cb) cb(report);
    });
}

void AdNetwork::runOnMainThread(Engine& engine, std::function<void()> fn) { engine.post(std::move(fn)); }

void AdNetwork::openDebugPanel(std::function<void(const AdFailure*)> answer) {
    bool online = !config_.offline && engine_.platform().isNetworkReachable();
    bool ready = started_;
    deliver([answer, online, ready] {
        if (!answer) return;
        if (!ready) {
            AdFailure failure{FailureReason::NotStarted, "The ad network has not started yet."};
            answer(&failure);
        } else if (!online) {
            AdFailure failure{FailureReason::NoNetwork, "No network connection."};
            answer(&failure);
        } else {
            answer(nullptr);
        }
    });
}

// ---- banners ----

int AdNetwork::addBanner(BannerSlot slot) {
    banners_.emplace_back(nextBanner_, std::move(slot));
    return nextBanner_++;
}

void AdNetwork::removeBanner(int id) {
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [id](auto& b) { return b.first == id; }),
                   banners_.end());
}

int AdNetwork::visibleBannerCount() const {
    return static_cast<int>(
        std::count_if(banners_.begin(), banners_.end(), [](auto& b) { return b.second.visible && b.second.visible(); }));
}

bool AdNetwork::clickBanner(const std::string& unit) {
    for (auto& b : banners_)
        if (b.second.unit == unit && b.second.visible && b.second.visible()) {
            if (b.second.click) b.second.click();
            return true;
        }
    return false;
}

// ---- reset ----

void AdNetwork::reset() {
    *epoch_ = false;
    epoch_ = std::make_shared<bool>(true);
    pending_.clear();
    endSession();
    requests_.clear();
    startCallbacks_.clear();
    startScheduled_ = false;
    config_ = AdNetworkConfig::fromSettings(engine_.settings(), engine_.log());
    random_.reseed(initialSeed_);
    responseCounter_ = 0;
    lastInterstitialAt_ = -1;
}

}  // namespace cs::ads
