#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SnapshotSettings.h"

namespace cs {

class SqliteSettings;

// The settings file written on a thread of its own, so that a busy disk never holds a frame.
// The game reads and writes the settings in memory (a SnapshotSettings over this slot); each
// snapshot handed over is the whole state after a change or an outermost transaction. The
// writer stores the newest one as one SQLite transaction of the keys that changed since the
// last one it stored, so the file always holds a state the game had; snapshots that come
// while it waits for the disk give way to newer ones. The writer's error lines are logged on
// the game's thread: at the end of the next frame, at a flush, or when the slot goes.
class SettingsFileSlot final : public SettingsSlot {
public:
    explicit SettingsFileSlot(std::unique_ptr<SqliteSettings> file);
    ~SettingsFileSlot() override;  // stores what still waits, then ends the writer
    SettingsFileSlot(const SettingsFileSlot&) = delete;
    SettingsFileSlot& operator=(const SettingsFileSlot&) = delete;

    std::optional<std::string> read() override;
    bool write(const std::string& snapshot) override;  // hands it over and returns at once
    bool keepAside(const std::string& snapshot) override;
    void reportTo(Log& log) override {
        log_ = &log;
        logWriterErrors();
    }

    // Waits until every snapshot handed over is stored (or the file refused it).
    void flush() override;

    struct Saves {
        int count = 0;  // transactions that reached the file
        double slowestSeconds = 0;
        double totalSeconds = 0;
    };
    Saves saves() const;

    // Logs, on the game's thread, what the writer could not do since the last call; the
    // engine runs it at the end of every frame, so a failed write is said on the next frame.
    void logWriterErrors();
    void endOfFrame() override { logWriterErrors(); }

private:
    void writerLoop();
    void store(const std::string& snapshot);  // on the writer thread
    void say(const std::string& line) const;  // an error line, on the game's thread

    Log* log_ = nullptr;                     // standard error until the engine takes the store
    std::unique_ptr<SqliteSettings> file_;  // the writer's alone once it runs
    SnapshotSettings::Values written_;      // what the file holds (the writer's)

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;  // the newest snapshot not yet taken up
    bool storing_ = false;
    bool stopping_ = false;
    std::vector<std::string> errors_;
    std::atomic<bool> errorsWaiting_{false};  // a look each frame without the lock
    Saves saves_;
    std::thread writer_;
};

// The settings store of the desktop game: the file at path, checked as SettingsStore::openFile
// says, read once into memory and written behind. `slot`, when given, is set to the slot that
// the store owns.
std::unique_ptr<SettingsStore> openSettingsWrittenBehind(const std::string& path, SettingsFileSlot** slot = nullptr);

}  // namespace cs
