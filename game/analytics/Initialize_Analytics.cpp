#include "game/analytics/Initialize_Analytics.h"

#include "engine/runtime/Engine.h"
#include "sdk/analytics/Recorder.h"

namespace cs {

void Initialize_Analytics::onStart() {
    analytics::Recorder& recorder = analytics::Recorder::of(engine());
    Log& log = engine().log();
    // The answer writes its line and switches collection on, and touches nothing else.
    recorder.checkParts([&recorder, &log](analytics::PartsStatus status) {
        if (status == analytics::PartsStatus::Available) {
            log.info("Enabling data collection.");
            recorder.setCollecting(true);
        } else {
            log.error(std::string("Could not resolve all analytics dependencies: ") + analytics::nameOf(status));
        }
    });
}

}  // namespace cs
