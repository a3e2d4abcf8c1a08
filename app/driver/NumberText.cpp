/*
 * Reads numbers strictly by checking the characters first and converting afterwards, because
 * strtoull and strtod alone would let through leading spaces, a plus sign and, for strtod,
 * hexadecimal or "inf". Text that fails the check, overflows or falls outside the inclusive bounds
 * gives an empty optional.
 */
#include "app/driver/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cs::app {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [-]digits[.digits][e[+-]digits], with digits on at least one side of the point.
bool plainDecimal(const std::string& s, bool signAllowed) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-' && signAllowed) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // Refuses "", "-" and ".", while "5." and ".5" pass.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}
}  // namespace

std::optional<uint64_t> wholeNumber(const std::string& s, uint64_t lo, uint64_t hi) {
    // UINT64_MAX has 20 digits, so longer text is refused, even if zeros pad it.
    if (s.empty() || s.size() > 20) return std::nullopt;
    for (char c : s)
        if (!isDigit(c)) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    // On overflow strtoull returns the largest value, which would pass when hi is UINT64_MAX; only
    // errno tells the two apart.
    if (errno == ERANGE || *end != '\0' || v < lo || v > hi) return std::nullopt;
    return static_cast<uint64_t>(v);
}

std::optional<double> decimalNumber(const std::string& s, double lo, double hi) {
    if (s.size() > 64 || !plainDecimal(s, lo < 0)) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (errno == ERANGE || *end != '\0' || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace cs::app
