#pragma once
#include <cstdint>

namespace cs {

// The frame clock. Scaled time stops when speed is 0; real time never does.
struct Time {
    double time = 0;            // scaled seconds since the run started
    double realTime = 0;    // real (simulated) seconds since the run started
    float delta = 0;        // scaled seconds of this frame
    float realDelta = 0;
    float speed = 1;
    int64_t frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;  // physics step
};

}  // namespace cs
