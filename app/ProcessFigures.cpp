/*
 * Reads this process's memory and age from /proc, getrusage and the system clocks. The memory
 * figures come back empty when a source cannot be read or does not parse, so callers must handle a
 * missing value. processAge always gives an answer, falling back to the time since this code was
 * loaded.
 */
#include "app/ProcessFigures.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace cs::app {

namespace {

// Set during static initialisation; processAge counts from here when the process start cannot be
// read.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::optional<uint64_t> statusKilobytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon is part of the match, so a longer key that begins with the same letters is not
        // taken.
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(name.size() + 1));
        uint64_t kb = 0;
        std::string unit;
        if (fields >> kb >> unit && unit == "kB") return kb * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

// The process's start in seconds since boot: field 22 of /proc/self/stat, after the name in
// brackets (which may hold spaces).
std::optional<double> startSinceBoot() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The last bracket, because the process name may itself hold a ')'.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Twenty reads, each overwriting `field`, leave field 22 in it.
    for (int n = 3; n <= 22; ++n)  // the state is field 3
        if (!(fields >> field)) return std::nullopt;
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return std::nullopt;
    try {
        return static_cast<double>(std::stoull(field)) / static_cast<double>(ticks);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<uint64_t> peakResidentBytes() { return statusKilobytes("VmHWM"); }

std::optional<uint64_t> peakResidentBytesNow() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss <= 0) return std::nullopt;
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;  // Linux counts it in kilobytes
}

std::optional<uint64_t> residentBytes() { return statusKilobytes("VmRSS"); }

std::optional<uint64_t> privateResidentBytesNow() {
    // statm: size, resident and shared (file-backed and shared memory) pages; the rest of the
    // resident pages are private (RssAnon).
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[128];
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0) return std::nullopt;
    text[got] = 0;
    unsigned long long size = 0, resident = 0, shared = 0;
    const long page = sysconf(_SC_PAGESIZE);
    // A resident count below the shared one would wrap the unsigned subtraction to a huge figure.
    // With 5000 resident pages, 2000 shared and pages of 4096 bytes the result is 12288000 bytes.
    if (std::sscanf(text, "%llu %llu %llu", &size, &resident, &shared) != 3 || resident < shared || page <= 0) return std::nullopt;
    return (resident - shared) * static_cast<uint64_t>(page);
}

ProcessAge processAge() {
#ifdef CLOCK_BOOTTIME
    timespec now{};
    // The start is counted from boot, and CLOCK_BOOTTIME also runs from boot, time asleep
    // included, so the difference is the age.
    if (std::optional<double> start = startSinceBoot(); start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double age = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - *start;
        // A negative age is dropped in favour of the fallback below.
        if (age >= 0) return {age, true};
    }
#endif
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - kLoaded).count(), false};
}

}  // namespace cs::app
