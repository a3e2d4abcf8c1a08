#pragma once
#include <cstdint>

namespace cs {

// The frame clock. Scaled time stops when timeScale is 0; real time never does.
struct Time {
    double time = 0;            // scaled seconds since the run started
    double unscaledTime = 0;    // real (simulated) seconds since the run started
    float deltaTime = 0;        // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;  // physics step
};

}  // namespace cs
