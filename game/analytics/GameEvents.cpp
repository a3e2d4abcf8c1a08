#include "game/analytics/GameEvents.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "sdk/analytics/Recorder.h"

namespace cs::events {

namespace {

void record(analytics::Event event) {
    // Collection is only ever switched on after the acceptance; this holds even if a scene
    // starts the recorder early.
    if (!engine().settings().hasKey("AcceptPrivacy")) return;
    analytics::Recorder::current().record(event);
}

}  // namespace

std::string modeName(int mode) {
    static const char* const kNames[] = {"spray", "acrylic", "popit", "fillup", "marble"};
    if (mode >= 0 && mode < 5) return kNames[mode];
    return "mode-" + std::to_string(mode);
}

void caseStarted(int mode) { record({"case_started", {{"mode", modeName(mode)}}}); }

void caseFinished(int mode, int coins, bool doubled) {
    record({"case_finished", {{"mode", modeName(mode)}, {"coins", std::to_string(coins)}, {"doubled", doubled ? "yes" : "no"}}});
}

void adShown(const std::string& format) { record({"ad_shown", {{"format", format}}}); }

void purchased(const std::string& item, int price) {
    record({"purchase", {{"item", item}, {"price", std::to_string(price)}}});
}

void dailyClaimed(int day, int coins) {
    record({"daily_claim", {{"day", std::to_string(day)}, {"coins", std::to_string(coins)}}});
}

}  // namespace cs::events
