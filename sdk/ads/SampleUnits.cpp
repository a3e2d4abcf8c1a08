/*
 * Tests a unit name by splitting it at the first slash and checking each side.
 */
#include "sdk/ads/SampleUnits.h"

namespace cs::ads {

namespace {
bool isWord(const std::string& s, size_t from, size_t to) {
    if (from >= to || s[from] == '-') return false;
    for (size_t i = from; i < to; ++i) {
        char c = s[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

bool isValidUnitName(const std::string& unit) {
    size_t slash = unit.find('/');
    if (slash == std::string::npos) return false;
    // A second slash lands in the right-hand word and fails there; an empty side fails too.
    return isWord(unit, 0, slash) && isWord(unit, slash + 1, unit.size());
}

}  // namespace cs::ads
