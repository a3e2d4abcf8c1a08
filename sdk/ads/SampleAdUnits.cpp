/*
 * Checks the form of an ad unit id only; it does not look the id up among the sample units.
 */
#include "sdk/ads/SampleAdUnits.h"

namespace cs::ads {

namespace {
bool allDigits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}
}  // namespace

bool isValidAdUnitId(const std::string& id) {
    const std::string prefix = "ca-app-pub-";
    if (id.compare(0, prefix.size(), prefix) != 0) return false;
    size_t slash = id.find('/', prefix.size());
    if (slash == std::string::npos) return false;
    // Both runs need at least one digit, and a second slash fails as a non-digit.
    return allDigits(id, prefix.size(), slash) && allDigits(id, slash + 1, id.size());
}

}  // namespace cs::ads
