/*
 * Turns game happenings into named events whose details are all text. Each public function builds
 * its event and hands it to record, the one place that talks to the recorder, so the privacy check
 * there covers them all.
 */
#include "game/analytics/GameEvents.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/analytics/Recorder.h"

namespace cs::events {

namespace {

void record(Engine& engine, analytics::Event event) {
    // Collection is only ever switched on after the acceptance; this holds even if a scene
    // starts the recorder early.
    if (!engine.settings().hasKey("AcceptPrivacy")) return;
    analytics::Recorder::of(engine).record(event);
}

}  // namespace

// Mode 2 gives "popit"; 7 gives "mode-7" and -1 gives "mode--1", so an unexpected number stays
// visible in the data.
std::string modeName(int mode) {
    static const char* const kNames[] = {"spray", "acrylic", "popit", "fillup", "marble"};
    if (mode >= 0 && mode < 5) return kNames[mode];
    return "mode-" + std::to_string(mode);
}

void caseStarted(Engine& engine, int mode) { record(engine, {"case_started", {{"mode", modeName(mode)}}}); }

// The coins go out as given, not multiplied here: 120 with doubled set is sent as "120" and "yes".
void caseFinished(Engine& engine, int mode, int coins, bool doubled) {
    record(engine, {"case_finished", {{"mode", modeName(mode)}, {"coins", std::to_string(coins)}, {"doubled", doubled ? "yes" : "no"}}});
}

void adShown(Engine& engine, const std::string& format) { record(engine, {"ad_shown", {{"format", format}}}); }

void purchased(Engine& engine, const std::string& item, int price) {
    record(engine, {"purchase", {{"item", item}, {"price", std::to_string(price)}}});
}

void dailyClaimed(Engine& engine, int day, int coins) {
    record(engine, {"daily_claim", {{"day", std::to_string(day)}, {"coins", std::to_string(coins)}}});
}

}  // namespace cs::events
