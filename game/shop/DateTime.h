#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace cs {

// A calendar moment kept to a tenth of a microsecond: the finest step the stored form keeps, so
// a moment written and read back is the same moment.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
using TimeSpan = Ticks;

namespace datetime {

DateTime fromClock(std::chrono::system_clock::time_point t);
// The earliest moment the calendar knows: "never".
constexpr DateTime minimum() { return DateTime{Ticks{0}}; }

// The round-trip text of a moment in the device's local time with its offset from UTC:
// "2026-12-23T18:05:07.1234567+01:00".
std::string format(DateTime t);
std::string format(DateTime t, int offsetMinutes);
// Reads exactly that form back; anything else (a damaged save) gives nothing.
std::optional<DateTime> parse(const std::string& text);

double totalHours(TimeSpan s);

}  // namespace datetime
}  // namespace cs
