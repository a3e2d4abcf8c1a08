// How the network answers load requests: latency, fill, offline and manual answers.
#include <algorithm>
#include <cstdio>

#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/SampleUnits.h"
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {
std::string hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}
}  // namespace

// Drops the low 8 bits and divides by 2^24, so a 32-bit draw gives at most 16777215/16777216.
// Since callers test with "less than", a rate of 1 always passes and a rate of 0 never does.
double AdNetwork::uniform() { return static_cast<double>(random_.next() >> 8) / 16777216.0; }

// ---- loads ----

void AdNetwork::requestLoad(AdKind kind, const std::string& unit, LoadAnswer answerFn,
                            std::shared_ptr<bool> owner) {
    // Logged before any check, so refused and offline requests count too.
    requests_.push_back({kind, unit, now()});
    // Every request draws the same numbers, whatever its answer, so one outcome does not shift
    // the ones after it.
    bool fill = uniform() < config_.fillRate;
    int creative = random_.range(0, sampleCreativeCount());
    std::string responseId = "sample-" + hex8(random_.next()) + "-" + std::to_string(++responseCounter_);

    // The filled answer is built in every case, because manual mode stores it whatever the fill
    // draw said.
    LoadOutcome success;
    success.filled = true;
    success.creative = creative;
    success.response = AdResponse{responseId, unit, sampleCreative(creative).product};

    if (!isValidUnitName(unit)) {
        engine_.log().error("Ads: refused a " + std::string(toString(kind)) + " request for the malformed unit name \"" +
                            unit + "\"");
        LoadOutcome refused;
        refused.failure.reason = FailureReason::BadRequest;
        refused.failure.message = "Not a unit name: " + unit;
        // A malformed name is refused at the next frame, without the latency and even in manual
        // mode. Capturing this is fine because deliver holds the network while the call runs.
        deliver([this, answerFn, refused, owner] { answer(answerFn, refused, owner); });
        return;
    }

    bool offline = config_.offline || !engine_.platform().isNetworkReachable();
    LoadOutcome outcome = success;
    // Being offline wins over the fill draw and leaves the response blank, while no fill keeps the
    // response id and unit with an empty creative.
    if (offline) {
        outcome = LoadOutcome{};
        outcome.failure.reason = FailureReason::NoNetwork;
        outcome.failure.message = "No network connection.";
    } else if (!fill) {
        outcome = LoadOutcome{};
        outcome.failure.reason = FailureReason::NoFill;
        outcome.failure.message = "No fill.";
        outcome.failure.response = AdResponse{responseId, unit, ""};
    }

    // Only online requests wait for the test; an offline one still fails by itself after the
    // latency. As the success is stored, completing a load gives an ad even with a fill rate of 0.
    if (config_.manual && !offline) {
        pending_.push_back({std::move(answerFn), std::move(success), std::move(owner)});
        return;
    }
    // The weak pointer lets the network go while a load waits. The epoch flag is the one current
    // at request time: reset turns it false and makes a new one, so old loads are dropped and
    // later ones still arrive.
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
    // A null owner means nobody can cancel the load; a false flag means the owner died while it
    // waited.
    if (owner && !*owner) return;
    if (fn) fn(outcome);
}

void AdNetwork::completePendingLoads() {
    // Emptied at once, so pendingLoads() reads 0 and a second call cannot answer the same load
    // twice, though the answers arrive a frame later.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) deliver([this, p] { answer(p.answer, p.outcome, p.owner); });
}

void AdNetwork::failPendingLoads(const std::string& message) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        LoadOutcome failed;
        failed.failure.reason = FailureReason::Internal;
        failed.failure.message = message;
        // Keeps the id and unit given at request time and drops the creative, as a no-fill answer
        // does.
        failed.failure.response = AdResponse{p.outcome.response.id, p.outcome.response.unit, ""};
        deliver([this, p, failed] { answer(p.answer, failed, p.owner); });
    }
}

void AdNetwork::deliver(std::function<void()> fn) {
    std::weak_ptr<AdNetwork> weak = weak_from_this();
    std::shared_ptr<bool> epoch = epoch_;
    engine_.post([weak, epoch, fn] {
        // Checked when the call runs, not when it is posted, so a reset in between cancels it. The
        // lock also keeps the network alive until fn returns.
        auto network = weak.lock();
        if (network && *epoch) fn();
    });
}

Earning AdNetwork::drawEarning(AdKind kind) {
    int lo = 200, hi = 2000;  // micros of a dollar per impression
    switch (kind) {
        case AdKind::Banner: break;
        case AdKind::Interstitial: lo = 8000, hi = 30000; break;
        case AdKind::RewardedVideo:
        case AdKind::RewardedBreak: lo = 15000, hi = 60000; break;
        case AdKind::WelcomeBack: lo = 5000, hi = 20000; break;
    }
    Earning e;
    // Micros are millionths, so an interstitial's 8000 to 30000 means 0.008 to 0.03 dollars. Each
    // call takes its number from the same stream as the loads, so showing an ad shifts later fill
    // results.
    e.micros = random_.range(lo, hi + 1);
    return e;
}

int AdNetwork::requestCount(AdKind kind) const {
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [kind](const RequestRecord& r) { return r.kind == kind; }));
}

}  // namespace cs::ads
