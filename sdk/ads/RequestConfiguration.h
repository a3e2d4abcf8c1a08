#pragma once
#include <string>
#include <vector>

namespace cs::ads {

enum class TagForChildDirectedTreatment { Unspecified, True, False };

// Settings that apply to every request the game makes.
struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

}  // namespace cs::ads
