#pragma once
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// How one clip is made: a render function and the level its loudest sample is brought to.
struct Recipe {
    std::string name;
    Buffer (*render)();
    double peakDb;
};

std::vector<Recipe> effectRecipes();
std::vector<Recipe> musicRecipes();

// Loudness targets. Effects are soft; steady loops sit lower, music lowest of all.
inline constexpr double kEffectPeakDb = -6;
inline constexpr double kQuietEffectPeakDb = -9;
inline constexpr double kVoicePeakDb = -8;  // voices are dense: a lower peak sounds as loud

inline constexpr double kLoopPeakDb = -12;
inline constexpr double kMusicPeakDb = -14;

}  // namespace soundgen
