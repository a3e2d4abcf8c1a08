/*
 * Turns moments, counted in ticks of a ten-millionth of a second since 1970 in UTC, into a fixed
 * text of 33 characters and back. Writing shifts the ticks by the offset, splits them into days
 * and time of day, and turns the days into a date. Reading checks the layout and every range, then
 * takes the offset off again, so the same moment returns whatever offset it was written with.
 */
#include "game/shop/DateTime.h"

#include <cstdio>
#include <ctime>

namespace cs::datetime {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Taking off 399 first rounds negative years down, where
    // plain division would round toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year from 1 March: for 1 May, (153 * 2 + 2) / 5 = 61, the 31 days of March plus
    // 30 of April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day 0 from 1 March of year 0 to 1 January 1970, which itself comes to 4 * 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing, so the last day of a leap year does not slip into
    // the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March, so 10 and 11 are January and February, and the next line gives those their
    // calendar year back.
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// Rounds down, also below zero: -1 by 10 gives -1, not 0. Moments before 1970 thus land in the
// right day, with a time of day that is not negative.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int localOffsetMinutes(DateTime t) {
    std::time_t secs = static_cast<std::time_t>(floorDiv(t.time_since_epoch().count(), kTicksPerSecond));
    std::tm local{};
    // Asks for the offset at that very moment, so daylight saving follows the date; if the lookup
    // fails, UTC is used.
    if (!localtime_r(&secs, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Accepts plain digits only, with no sign or space; out is meaningful only when this returns true.
bool digits(const std::string& s, size_t at, size_t n, int64_t& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

unsigned daysInMonth(int64_t y, unsigned m) {
    static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

DateTime fromClock(std::chrono::system_clock::time_point t) { return std::chrono::time_point_cast<Ticks>(t); }

double totalHours(TimeSpan s) { return static_cast<double>(s.count()) / (3600.0 * kTicksPerSecond); }

std::string format(DateTime t) { return format(t, localOffsetMinutes(t)); }

std::string format(DateTime t, int offsetMinutes) {
    int64_t ticks = t.time_since_epoch().count() + static_cast<int64_t>(offsetMinutes) * 60 * kTicksPerSecond;
    int64_t days = floorDiv(ticks, 86400 * kTicksPerSecond);
    int64_t inDay = ticks - days * 86400 * kTicksPerSecond;
    int64_t y;
    unsigned mo, d;
    civilFromDays(days, y, mo, d);
    int64_t secs = inDay / kTicksPerSecond, frac = inDay % kTicksPerSecond;
    // The sign is printed on its own, so -90 minutes becomes "-01:30".
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d", static_cast<long long>(y), mo,
                  d, static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60), static_cast<long long>(frac), offsetMinutes < 0 ? '-' : '+', off / 60,
                  off % 60);
    return buf;
}

std::optional<DateTime> parse(const std::string& s) {
    // yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm, 33 characters, nothing more.
    if (s.size() != 33 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || s[19] != '.' ||
        (s[27] != '+' && s[27] != '-') || s[30] != ':')
        return std::nullopt;
    int64_t y, mo, d, h, mi, se, frac, oh, om;
    if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
        !digits(s, 14, 2, mi) || !digits(s, 17, 2, se) || !digits(s, 20, 7, frac) || !digits(s, 28, 2, oh) ||
        !digits(s, 31, 2, om))
        return std::nullopt;
    // The month is tested before daysInMonth runs, which would otherwise index outside its table.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, static_cast<unsigned>(mo)) || h > 23 || mi > 59 || se > 59 ||
        oh > 14 || om > 59)
        return std::nullopt;
    // The text holds local time, so the offset is subtracted: 18:05:07 at +01:00 is 17:05:07 UTC.
    int64_t offset = (oh * 60 + om) * (s[27] == '-' ? -1 : 1);
    int64_t secs = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se -
                   offset * 60;
    return DateTime{Ticks{secs * kTicksPerSecond + frac}};
}

}  // namespace cs::datetime
