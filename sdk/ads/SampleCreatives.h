#pragma once
#include <string>

#include "engine/core/Math.h"

namespace cs::ads {

// The made-up products the sample ads advertise.
struct SampleCreative {
    const char* product;
    const char* tagline;
    const char* fullScreenPicture;  // asset path
    const char* icon;               // asset path
    Color accent;
};

int sampleCreativeCount();
// Any index is accepted: it wraps around.
const SampleCreative& sampleCreative(int index);

}  // namespace cs::ads
