#include "sdk/ads/AdNetwork.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdCanvas.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/FullScreenAdView.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/ads/SampleAdUnits.h"
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

struct AdNetwork::Session {
    std::shared_ptr<FullScreenAd> ad;  // kept alive while on screen, as a real network does
    std::function<void(const Reward&)> onReward;
    double startedAt = 0;
    double length = 0;
    bool finished = false;
    bool rewardEarned = false;
};

namespace {

struct Registered {
    Engine* engine;
    std::shared_ptr<AdNetwork> network;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> networks;
    return networks;
}

bool isRewardedKind(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

// A seed of the network's own: a copy of the game's stream is read, never the stream itself,
// so the game's picks do not depend on how many ads were requested.
uint64_t seedFrom(Engine& engine) {
    Random copy = engine.random();
    uint64_t hi = copy.next(), lo = copy.next();
    return ((hi << 32) | lo) ^ 0xAD5EED0000ADull;
}

std::string hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

}  // namespace

AdNetwork& AdNetwork::current() {
    Engine& engine = Engine::current();
    for (auto& r : registry())
        if (r.engine == &engine) return *r.network;
    auto network = std::make_shared<AdNetwork>(engine);
    registry().push_back({&engine, network});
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
    initCallbacks_.clear();
    auto& r = registry();
    // Last: erasing may free this network.
    std::shared_ptr<AdNetwork> keep = shared_from_this();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Registered& x) { return x.network.get() == this; }),
            r.end());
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

double AdNetwork::now() const { return engine_.time().unscaledTime; }

double AdNetwork::uniform() { return static_cast<double>(random_.next() >> 8) / 16777216.0; }

// ---- loads ----

void AdNetwork::requestLoad(AdKind kind, const std::string& adUnitId, LoadAnswer answerFn,
                            std::shared_ptr<bool> owner) {
    requests_.push_back({kind, adUnitId, now()});
    // Every request draws the same numbers, whatever its answer, so one outcome does not shift
    // the ones after it.
    bool fill = uniform() < config_.fillRate;
    int creative = random_.range(0, sampleCreativeCount());
    std::string responseId = "sample-" + hex8(random_.next()) + "-" + std::to_string(++responseCounter_);

    LoadOutcome success;
    success.filled = true;
    success.creative = creative;
    success.info = ResponseInfo(responseId, adUnitId, sampleCreative(creative).product);

    if (!isValidAdUnitId(adUnitId)) {
        engine_.log().error("Ads: refused a " + std::string(toString(kind)) + " request for the malformed ad unit id \"" +
                            adUnitId + "\"");
        LoadOutcome refused;
        refused.error = LoadAdError(AdError::InvalidRequest, "Invalid ad unit ID: " + adUnitId, ResponseInfo{});
        deliver([this, answerFn, refused, owner] { answer(answerFn, refused, owner); });
        return;
    }

    bool offline = config_.offline || !engine_.platform().isNetworkReachable();
    LoadOutcome outcome = success;
    if (offline) {
        outcome = LoadOutcome{};
        outcome.error = LoadAdError(AdError::NetworkError, "No network connection.", ResponseInfo{});
    } else if (!fill) {
        outcome = LoadOutcome{};
        outcome.error = LoadAdError(AdError::NoFill, "No fill.", ResponseInfo(responseId, adUnitId, ""));
    }

    if (config_.manual && !offline) {
        pending_.push_back({std::move(answerFn), std::move(success), std::move(owner)});
        return;
    }
    std::weak_ptr<AdNetwork> weak = weak_from_this();
    std::shared_ptr<bool> epoch = epoch_;
    engine_.delayedCall(
        config_.loadLatency, true,
        [weak, epoch, answerFn, outcome, owner] {
            auto network = weak.lock();
            if (network && *epoch) network->answer(answerFn, outcome, owner);
        },
        nullptr);
}

void AdNetwork::answer(const LoadAnswer& fn, const LoadOutcome& outcome, const std::shared_ptr<bool>& owner) {
    if (owner && !*owner) return;
    if (fn) fn(outcome);
}

void AdNetwork::completePendingLoads() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) deliver([this, p] { answer(p.answer, p.outcome, p.owner); });
}

void AdNetwork::failPendingLoads(const std::string& message) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        LoadOutcome failed;
        failed.error = LoadAdError(AdError::InternalError, message,
                                   ResponseInfo(p.outcome.info.GetResponseId(), p.outcome.info.GetAdUnitId(), ""));
        deliver([this, p, failed] { answer(p.answer, failed, p.owner); });
    }
}

void AdNetwork::deliver(std::function<void()> fn) {
    std::weak_ptr<AdNetwork> weak = weak_from_this();
    std::shared_ptr<bool> epoch = epoch_;
    engine_.post([weak, epoch, fn] {
        auto network = weak.lock();
        if (network && *epoch) fn();
    });
}

AdValue AdNetwork::drawValue(AdKind kind) {
    int lo = 200, hi = 2000;  // micros of a dollar per impression
    switch (kind) {
        case AdKind::Banner: break;
        case AdKind::Interstitial: lo = 8000, hi = 30000; break;
        case AdKind::Rewarded:
        case AdKind::RewardedInterstitial: lo = 15000, hi = 60000; break;
        case AdKind::AppOpen: lo = 5000, hi = 20000; break;
    }
    AdValue v;
    v.value = random_.range(lo, hi + 1);
    return v;
}

int AdNetwork::requestCount(AdKind kind) const {
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [kind](const AdRequestRecord& r) { return r.kind == kind; }));
}

// ---- initialisation ----

void AdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    initCallbacks_.push_back(std::move(onComplete));
    if (initScheduled_) return;
    initScheduled_ = true;
    std::weak_ptr<AdNetwork> weak = weak_from_this();
    std::shared_ptr<bool> epoch = epoch_;
    // The network's next tick (this frame's delayed calls if still to come, else the next
    // frame's), always before the tasks the notice posts run.
    engine_.delayedCall(
        0, true,
        [weak, epoch] {
            auto network = weak.lock();
            if (network && *epoch) network->runInitCallbacks();
        },
        nullptr);
}

void AdNetwork::runInitCallbacks() {
    initScheduled_ = false;
    initialized_ = true;
    auto callbacks = std::move(initCallbacks_);
    initCallbacks_.clear();
    AdapterStatus ready{AdapterStatus::State::Ready, "Ready", 0};
    InitializationStatus status({{ResponseInfo::kAdapter, ready}});
    // A real network reports from its own thread. The notice is run on one here too, and joined
    // at once, so that whatever it posts lands in the same frame on every run.
    std::thread notifier([&callbacks, &status] {
        for (auto& cb : callbacks)
            if (cb) cb(status);
    });
    notifier.join();
}

// ---- full-screen ads ----

bool AdNetwork::drawShowFailure() { return uniform() < config_.showFailRate; }

double AdNetwork::sessionLength(AdKind kind) const {
    if (kind == AdKind::Interstitial) return config_.interstitialCloseDelay;
    if (isRewardedKind(kind)) return config_.rewardedVideoLength;
    return 0;
}

void AdNetwork::present(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward) {
    session_ = std::make_unique<Session>();
    session_->ad = ad;
    session_->onReward = std::move(onReward);
    session_->startedAt = now();
    session_->length = sessionLength(ad->kind());
    if (Object* c = canvas()) overlay_ = &buildFullScreenAdView(*c, *this, ad->kind(), ad->creative());
    AdValue value = drawValue(ad->kind());
    deliver([ad, value] {
        if (ad->IsDestroyed()) return;
        ad->OnAdFullScreenContentOpened.raise();
        ad->OnAdImpressionRecorded.raise();
        ad->OnAdPaid.raise(value);
    });
    if (session_->length <= 0) finishSession();
}

void AdNetwork::finishSession() {
    if (!session_ || session_->finished) return;
    session_->finished = true;
    if (!isRewardedKind(session_->ad->kind())) return;
    session_->rewardEarned = true;
    auto ad = session_->ad;
    auto onReward = session_->onReward;
    Reward reward = config_.reward;
    deliver([ad, onReward, reward] {
        if (!ad->IsDestroyed() && onReward) onReward(reward);
    });
}

void AdNetwork::tick() {
    if (session_ && !session_->finished && now() + 1e-9 >= session_->startedAt + session_->length) finishSession();
}

void AdNetwork::endSession() {
    if (Object* o = overlay_.get()) {
        o->SetActive(false);  // off screen and out of the way of taps at once
        Destroy(*o);
    }
    overlay_.reset();
    session_.reset();
}

void AdNetwork::withdraw(const FullScreenAd& ad) {
    if (session_ && session_->ad.get() == &ad) endSession();
}

std::optional<ShowingAd> AdNetwork::showing() const {
    if (!session_) return std::nullopt;
    ShowingAd s;
    s.kind = session_->ad->kind();
    s.adUnitId = session_->ad->GetAdUnitID();
    s.creative = sampleCreative(session_->ad->creative()).product;
    s.finished = session_->finished;
    s.rewardEarned = session_->rewardEarned;
    s.secondsLeft = s.finished ? 0 : std::max(0.0, session_->startedAt + session_->length - now());
    return s;
}

bool AdNetwork::closeShowingAd() {
    if (!session_) return false;
    auto ad = session_->ad;
    endSession();
    deliver([ad] {
        if (!ad->IsDestroyed()) ad->OnAdFullScreenContentClosed.raise();
    });
    return true;
}

bool AdNetwork::watchToEnd() {
    if (!session_) return false;
    finishSession();
    return true;
}

bool AdNetwork::clickShowingAd() {
    if (!session_) return false;
    auto ad = session_->ad;
    deliver([ad] {
        if (!ad->IsDestroyed()) ad->OnAdClicked.raise();
    });
    return true;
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

bool AdNetwork::clickBanner(const std::string& adUnitId) {
    for (auto& b : banners_)
        if (b.second.adUnitId == adUnitId && b.second.visible && b.second.visible()) {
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
    initCallbacks_.clear();
    initScheduled_ = false;
    config_ = AdNetworkConfig::fromSettings(engine_.settings(), engine_.log());
    random_.reseed(initialSeed_);
    responseCounter_ = 0;
}

}  // namespace cs::ads
