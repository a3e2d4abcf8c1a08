/*
 * Turns game events into text lines, keeps them in memory for the run and, when a folder is set,
 * also appends them to a file there. An event passes from record, which drops it while collection
 * is off, through formatEventLine to append. One non-recursive mutex guards the lines, the folder
 * and the two session and failure flags, so no method may call another locking method while
 * holding it.
 */
#include "sdk/analytics/Recorder.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

namespace cs::analytics {

namespace {

struct StatusName {
    PartsStatus status;
    const char* name;
};
constexpr StatusName kStatusNames[] = {
    {PartsStatus::Available, "available"},
    {PartsStatus::MissingParts, "missing-parts"},
    {PartsStatus::OutdatedParts, "outdated-parts"},
    {PartsStatus::PartsSwitchedOff, "parts-switched-off"},
    {PartsStatus::PartsUpdating, "parts-updating"},
    {PartsStatus::UnknownFailure, "unknown-failure"},
};

// Whitespace separates the fields of a log line, so it may not occur inside one: "case finished"
// becomes "case_finished". An "=" is left as it is.
std::string plain(const std::string& value) {
    std::string out = value;
    std::replace_if(out.begin(), out.end(), [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }, '_');
    return out;
}

}  // namespace

const char* nameOf(PartsStatus status) {
    for (const StatusName& s : kStatusNames)
        if (s.status == status) return s.name;
    return "unknown-failure";
}

// On an unknown name, out keeps its old value.
bool fromName(const std::string& name, PartsStatus& out) {
    for (const StatusName& s : kStatusNames)
        if (name == s.name) {
            out = s.status;
            return true;
        }
    return false;
}

std::string formatEventLine(const Event& event, long long unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The stamp takes 20 characters and a terminator for four-digit years; 0 seconds gives
    // "1970-01-01T00:00:00Z".
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string line = stamp;
    line.append(" ").append(plain(event.name));
    for (const auto& [key, value] : event.details) line.append(" ").append(plain(key)).append("=").append(plain(value));
    return line;
}

Recorder& Recorder::of(Engine& engine) { return engine.services().get<Recorder>(engine); }

// The initialisers read engine_, so it must stay declared before log_ and clock_.
Recorder::Recorder(Engine& engine) : engine_(engine), log_(engine_.log()), clock_(engine_.clock()) {}

void Recorder::checkParts(std::function<void(PartsStatus)> done) {
    // Shared by both lambdas, since the result must outlive this call.
    auto found = std::make_shared<std::atomic<PartsStatus>>(PartsStatus::UnknownFailure);
    PartsStatus onDevice = partsStatus_;
    // The check runs on a worker thread where the platform has one; its answer comes on the
    // main thread at the next frame.
    engine_.platform().runOnWorker([found, onDevice] { *found = onDevice; });
    engine_.post([found, done = std::move(done)] {
        if (done) done(*found);
    });
}

void Recorder::setCollecting(bool on) {
    // Set before the session's start is recorded, or record would drop that event.
    collecting_ = on;
    if (!on) return;
    {
        // The lock ends with this block because record takes the same mutex again further down.
        // Switching off and on again adds no second session_start.
        std::lock_guard<std::mutex> lock(mutex_);
        if (sessionRecorded_) return;
        sessionRecorded_ = true;
    }
    record({"session_start", {}});
}

void Recorder::setFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
    // A new folder gets a fresh try after an earlier write failure.
    fileFailed_ = false;
}

std::string Recorder::filePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (folder_.empty()) return {};
    return folder_ + (folder_.back() == '/' ? "" : "/") + kFileName;
}

void Recorder::record(const Event& event) {
    if (!collecting_) return;
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(clock_.now().time_since_epoch()).count();
    append(formatEventLine(event, static_cast<long long>(seconds)));
}

void Recorder::append(const std::string& line) {
    // Fetched before locking, as filePath locks the mutex itself.
    std::string path = filePath();
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
    if (path.empty() || fileFailed_) return;
    // Append mode keeps the lines of earlier runs.
    std::ofstream out(path, std::ios::app);
    out << line << '\n';
    if (!out) {
        // Said once; the run goes on with the lines in memory.
        fileFailed_ = true;
        log_.error("Analytics: cannot write " + path + "; events are kept for this run only");
    }
}

std::vector<std::string> Recorder::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

}  // namespace cs::analytics
