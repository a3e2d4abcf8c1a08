#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cs {

class EngineLink;
class Log;

// Where the game keeps pictures of its own making between runs (the gallery of finished cases),
// by names the game makes. Each operation answers through its callback: at once on the desktop
// and in memory, later where the storage answers later (a browser's). A picture is stored
// whole or not at all.
class PictureShelf {
public:
    virtual ~PictureShelf();

    // A name the shelf takes: 1 to 64 lower-case letters, digits, '-' and '.', not starting
    // with '.'. Anything else is refused by every operation.
    static bool isShelfName(const std::string& name);

    // Stores `bytes` under `name` (replacing what was there); `done(true)` once it is kept for
    // good, `done(false)` (logged) when it could not be.
    virtual void put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) = 0;
    // What is stored under `name`, or nothing.
    virtual void get(const std::string& name, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void remove(const std::string& name) = 0;
    // Every name stored.
    virtual void list(std::function<void(std::vector<std::string>)> done) = 0;

    // The largest picture file read back; a larger one is not the game's.
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    // The engine that takes the shelf: its log gets the shelf's error lines (lines from before,
    // while the shelf was opened, wait for it and go to standard error if no engine comes), and
    // a shelf that answers later hands its answers to that engine's frames.
    void attachTo(EngineLink& engine);

protected:
    void logError(const std::string& line);
    EngineLink* link() const { return engine_; }  // none before an engine takes the shelf

private:
    EngineLink* engine_ = nullptr;
    Log* log_ = nullptr;
    std::vector<std::string> held_;
};

// A shelf in memory: tests and runs without a save folder.
class MemoryShelf : public PictureShelf {
public:
    void put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) override;
    void get(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    void remove(const std::string& name) override;
    void list(std::function<void(std::vector<std::string>)> done) override;

private:
    std::map<std::string, std::string> files_;
};

// A folder of files on the desktop. A picture is written under a temporary name, synced and
// renamed into place, so that a game killed halfway leaves either the old file or the new
// one; what such a kill left under a temporary name is removed when the shelf opens.
class FolderShelf : public PictureShelf {
public:
    // Makes the folder when it is missing (a failure is logged; every put then fails).
    explicit FolderShelf(std::string folder);

    void put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) override;
    void get(const std::string& name, std::function<void(std::optional<std::string>)> done) override;
    void remove(const std::string& name) override;
    void list(std::function<void(std::vector<std::string>)> done) override;

    const std::string& folder() const { return folder_; }
    // Called before each step to the disk (a write, a sync, a rename, a removal): tests kill
    // the game there.
    std::function<void()> beforeDiskStep;

    static constexpr const char* kPartSuffix = ".part";

private:
    bool store(const std::string& name, const std::string& bytes);
    void step() {
        if (beforeDiskStep) beforeDiskStep();
    }
    std::string folder_;
};

}  // namespace cs
