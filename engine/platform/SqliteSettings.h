#pragma once
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"

namespace cs {

// Writes a settings line to the engine's log, or to standard error before the engine exists.
void logSettingsError(const std::string& text);  // while a file is opened: to standard error

// The settings in one table of typed values. Keys are always bound parameters. Groups of
// writes are SQLite savepoints. When the file stops taking writes, the store copies itself
// into memory, says so once, and goes on there for the rest of the session; a group that was
// open at that moment is lost whole.
class SqliteSettings final : public SettingsStore {
public:
    static constexpr int kApplicationId = 0x43535354;  // marks the file as this game's settings

    // Takes ownership of db; `where` names the file in log lines (empty: in memory).
    SqliteSettings(sqlite3* db, std::string where);
    ~SqliteSettings() override;

    int getInt(const std::string& key, int fallback) override;
    float getFloat(const std::string& key, float fallback) override;
    std::string getString(const std::string& key, const std::string& fallback) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) override;
    void deleteKey(const std::string& key) override;
    std::vector<Entry> all() override;
    std::optional<Stored> stored(const std::string& key) override;

    // The settings file at path, checked as SettingsStore::openFile says.
    static std::unique_ptr<SqliteSettings> open(const std::string& path);

    // Where this store's error lines go instead of its log: a store written from a thread of
    // its own must not reach into the engine.
    void sendErrorsTo(std::function<void(const std::string&)> report) { report_ = std::move(report); }

    // Creates the table in a new file and marks it; false when the file takes no writes.
    static bool prepareSchema(sqlite3* db, std::string* reason = nullptr);
    // A copy of db in memory (empty if db cannot be read).
    static sqlite3* copyToMemory(sqlite3* db);

protected:
    void beginGroup() override;
    bool endGroup(bool commit) override;

private:
    struct Binding;
    bool run(const char* sql, const Binding* values);
    void write(const char* sql, const Binding& values);
    void writeFailed();
    void readFailed();
    void report(const std::string& text) const;
    sqlite3_stmt* prepare(const char* sql);

    void dropReadStatement();

    sqlite3* db_;
    sqlite3_stmt* read_ = nullptr;  // the read of one key, prepared once: the game reads every frame
    std::string where_;
    int depth_ = 0;             // open groups
    bool groupLost_ = false;    // the open groups failed to write and were rolled back
    bool readFailureSaid_ = false;
    std::function<void(const std::string&)> report_;
};

}  // namespace cs
