#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cs::app {

// Numbers as the command line and the recorded input files write them, read strictly: the
// whole text and nothing else, in plain decimal (no hexadecimal, no "inf" or "nan", no sign
// on a whole number), and within the bounds given.

// Decimal digits only.
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t lo, uint64_t hi);
// Digits with an optional leading '-' (only where lo < 0), point and exponent: "2.5", "-40", "1e3".
std::optional<double> decimalNumber(const std::string& text, double lo, double hi);

}  // namespace cs::app
