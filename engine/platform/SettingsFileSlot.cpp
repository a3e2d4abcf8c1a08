#include "engine/platform/SettingsFileSlot.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/SqliteSettings.h"

namespace cs {

namespace {

SnapshotSettings::Value valueOf(const SettingsStore::Stored& s) {
    SnapshotSettings::Value v;
    switch (s.type) {
    case SettingsStore::Stored::Type::Int: v.type = SnapshotSettings::Value::Type::Int; v.i = s.i; break;
    case SettingsStore::Stored::Type::Float: v.type = SnapshotSettings::Value::Type::Float; v.r = s.r; break;
    case SettingsStore::Stored::Type::Text: v.type = SnapshotSettings::Value::Type::Text; v.t = s.t; break;
    }
    return v;
}

void put(SettingsStore& file, const std::string& key, const SnapshotSettings::Value& v) {
    switch (v.type) {
    case SnapshotSettings::Value::Type::Int: file.setInt(key, static_cast<int>(v.i)); break;
    case SnapshotSettings::Value::Type::Float: file.setFloat(key, static_cast<float>(v.r)); break;
    case SnapshotSettings::Value::Type::Text: file.setString(key, v.t); break;
    }
}

}  // namespace

SettingsFileSlot::SettingsFileSlot(std::unique_ptr<SqliteSettings> file) : file_(std::move(file)) {
    for (const auto& entry : file_->all())
        if (auto s = file_->stored(entry.key)) written_.emplace(entry.key, valueOf(*s));
    // What opening the file said waits, with the writer's lines, for the game's thread.
    errors_ = file_->takeHeldLines();
    errorsWaiting_ = !errors_.empty();
    // From here on the file is written from the writer thread, which must not reach the engine.
    file_->sendErrorsTo([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        errors_.push_back(line);
        errorsWaiting_ = true;
    });
    writer_ = std::thread([this] { writerLoop(); });
}

SettingsFileSlot::~SettingsFileSlot() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the writer could test its condition just before the change and
        // then sleep through the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    // The writer uses this object's members, so it must end before they are destroyed; its last
    // error lines are complete only then.
    writer_.join();
    logWriterErrors();
}

std::optional<std::string> SettingsFileSlot::read() { return SnapshotSettings::encode(written_); }

bool SettingsFileSlot::write(const std::string& snapshot) {
    {
        std::lock_guard lock(mutex_);
        // Replaces a snapshot that still waits: if B and C arrive while A is being stored, B is
        // never written. This loses nothing, as C is a whole state. The true returned below means
        // accepted, not stored.
        pending_ = snapshot;
    }
    wake_.notify_all();
    logWriterErrors();
    return true;
}

bool SettingsFileSlot::keepAside(const std::string&) {
    // Our own snapshots always read back; the file's own damage is kept aside when it opens,
    // and the file is written key by key, so what was not taken up stays in it.
    say("Settings: the settings read from the file could not be taken up; they stay in the file");
    return true;
}

void SettingsFileSlot::flush() {
    {
        std::unique_lock lock(mutex_);
        // Both tests are needed: pending_ is already empty while the snapshot taken from it is
        // being stored.
        idle_.wait(lock, [this] { return !pending_ && !storing_; });
    }
    logWriterErrors();
}

SettingsFileSlot::Saves SettingsFileSlot::saves() const {
    std::lock_guard lock(mutex_);
    return saves_;
}

void SettingsFileSlot::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // pending_ is tested before stopping_, so a snapshot handed over just before the end is
        // still stored.
        if (!pending_) return;  // stopping, and everything is stored
        std::string snapshot = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that emptied pending_, so flush cannot find both clear before
        // the store has run.
        storing_ = true;
        // Released during the disk work, so that write can hand over a newer snapshot without
        // waiting.
        lock.unlock();
        store(snapshot);
        lock.lock();
        storing_ = false;
        idle_.notify_all();
    }
}

void SettingsFileSlot::store(const std::string& snapshot) {
    std::optional<SnapshotSettings::Values> next = SnapshotSettings::decode(snapshot);
    // A value changed and then changed back leaves nothing to store, so no transaction is opened.
    if (!next || *next == written_) return;
    const auto start = std::chrono::steady_clock::now();
    auto tx = file_->transaction();
    for (const auto& [key, v] : *next) {
        auto was = written_.find(key);
        // With a=1, b=2 in the file and a=1, b=3, c=4 in the snapshot, only b and c are written.
        if (was == written_.end() || !(was->second == v)) put(*file_, key, v);
    }
    for (const auto& [key, v] : written_)
        if (!next->count(key)) file_->deleteKey(key);
    // A refused transaction leaves written_ as it was, so the next one carries these keys too
    // (by then into the copy in memory that the file store has gone on with).
    const bool stored = tx.commit();
    if (stored) written_ = std::move(*next);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::lock_guard lock(mutex_);
    if (!stored) return;
    ++saves_.count;
    saves_.totalSeconds += seconds;
    if (seconds > saves_.slowestSeconds) saves_.slowestSeconds = seconds;
}

void SettingsFileSlot::say(const std::string& line) const {
    if (log_) log_->error(line);
    else logSettingsError(line);
}

void SettingsFileSlot::logWriterErrors() {
    if (!errorsWaiting_.load()) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(errors_);
        errorsWaiting_ = false;
    }
    for (const auto& line : lines) say(line);
}

std::unique_ptr<SettingsStore> openSettingsWrittenBehind(const std::string& path, SettingsFileSlot** slot) {
    auto fileSlot = std::make_unique<SettingsFileSlot>(SqliteSettings::open(path));
    // Noted before ownership moves to the store; the pointer is valid only while that store lives.
    if (slot) *slot = fileSlot.get();
    return std::make_unique<SnapshotSettings>(std::move(fileSlot));
}

// On the desktop the settings file is the one the game plays on: read once, written behind.
std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) { return openSettingsWrittenBehind(path); }

}  // namespace cs
