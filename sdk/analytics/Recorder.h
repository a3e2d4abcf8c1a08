#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cs {
class Clock;
class Engine;
class Log;
}  // namespace cs

namespace cs::analytics {

// What the recorder found when it checked the parts it needs on the device.
enum class PartsStatus {
    Available,         // everything is there: events can be recorded
    MissingParts,      // a part is not installed
    OutdatedParts,     // a part is too old and could not be brought up to date
    PartsSwitchedOff,  // a part is installed but switched off on the device
    PartsUpdating,     // a part is being brought up to date right now
    UnknownFailure,
};
// "available", "missing-parts", ... as written in the log; nameOf and fromName are inverses.
const char* nameOf(PartsStatus status);
bool fromName(const std::string& name, PartsStatus& out);

// One thing that happened in the game, with its details in order ("mode" = "spray", ...).
struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> details;
};

// The game's own usage recorder. While collection is on, each event becomes one line of the
// event log, in the data folder when it has one (a text file a developer can read), always in
// memory for the run. Nothing is sent anywhere: the log never leaves the machine. Collection
// starts off and is switched on by the game once the player has accepted the privacy policy.
class Recorder {
public:
    static constexpr const char* kFileName = "analytics.log";

    // An engine's recorder, made on first use; it goes away with the engine.
    static Recorder& of(Engine& engine);

    explicit Recorder(Engine& engine);  // made by of()
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Checks (and repairs where it can) the parts the recorder needs. The check runs on a
    // worker thread; its answer reaches `done` on the main thread at the start of the next
    // frame, always in the same place among the frame's work.
    void checkParts(std::function<void(PartsStatus)> done);
    // What the next checks find (a device without the parts, in tests and for developers).
    void setPartsStatus(PartsStatus status) { partsStatus_ = status; }

    // Safe from any thread. The first switch-on of a run records the session's start.
    void setCollecting(bool on);
    bool collecting() const { return collecting_; }

    // Where the event log goes; empty keeps it in memory only. Set before collection starts.
    void setFolder(const std::string& folder);
    std::string filePath() const;

    // Records the event when collection is on; otherwise drops it. Safe from any thread.
    void record(const Event& event);
    // The lines recorded in this run, oldest first.
    std::vector<std::string> lines() const;

private:
    void append(const std::string& line);

    Engine& engine_;
    Log& log_;
    const Clock& clock_;
    std::atomic<PartsStatus> partsStatus_{PartsStatus::Available};
    std::atomic<bool> collecting_{false};
    bool sessionRecorded_ = false;
    bool fileFailed_ = false;
    std::string folder_;
    std::vector<std::string> lines_;
    mutable std::mutex mutex_;
};

// "2026-12-23T17:40:05Z case_finished mode=spray coins=114": the time in UTC, the name, then
// each detail. Spaces and line breaks inside a value become underscores.
std::string formatEventLine(const Event& event, long long unixSeconds);

}  // namespace cs::analytics
