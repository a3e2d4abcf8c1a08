// Opening the settings file: the checks that keep a damaged, foreign or unwritable file from
// swallowing a session's progress.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SqliteSettings.h"

namespace cs {

namespace {

namespace fs = std::filesystem;

enum class Verdict { Sound, Damaged, Unreadable };

struct Check {
    Verdict verdict = Verdict::Sound;
    std::string reason;
};

// Runs a query and collects the first column of its rows; false with the error on failure.
bool rows(sqlite3* db, const char* sql, std::vector<std::string>& out, int& error) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errcode(db);
        sqlite3_finalize(st);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* p = sqlite3_column_text(st, 0);
        out.emplace_back(p ? reinterpret_cast<const char*>(p) : "");
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errcode(db);
        return false;
    }
    return true;
}

bool isDamage(int error) { return (error & 0xff) == SQLITE_CORRUPT || (error & 0xff) == SQLITE_NOTADB; }

// Whether the file is sound (readable, intact, and ours or empty).
Check check(sqlite3* db) {
    std::vector<std::string> result;
    int error = 0;
    if (!rows(db, "PRAGMA integrity_check", result, error))
        return {isDamage(error) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    if (result.empty() || result[0] != "ok")
        return {Verdict::Damaged, "damaged: " + (result.empty() ? std::string("no answer") : result[0])};

    std::vector<std::string> id, tables, columns;
    if (!rows(db, "PRAGMA application_id", id, error) ||
        !rows(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name", tables, error) ||
        !rows(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", columns, error))
        return {isDamage(error) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    bool ours = id.empty() || id[0] == "0" || id[0] == std::to_string(SqliteSettings::kApplicationId);
    if (!ours) return {Verdict::Damaged, "it belongs to another program"};
    if (tables.empty()) return {};  // new and empty
    const std::vector<std::string> expected = {"key", "type", "ivalue", "rvalue", "tvalue"};
    if (tables != std::vector<std::string>{"settings"} || columns != expected)
        return {Verdict::Damaged, "it holds tables of another kind"};
    return {};
}

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%SZ", &tm);
    return buf;
}

// Renames the file (or folder) and its journals aside, never over anything; returns the new
// name, or empty when it could not be moved.
std::string setAside(const std::string& path) {
    std::string base = path + ".damaged-" + utcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return "";
    for (const char* journal : {"-journal", "-wal", "-shm"})
        if (fs::exists(fs::symlink_status(path + journal, ec))) fs::rename(path + journal, target + journal, ec);
    return target;
}

sqlite3* openDb(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        return db;
    }
    sqlite3_close(db);
    return nullptr;
}

std::unique_ptr<SqliteSettings> inMemory(sqlite3* copyOf) {
    return std::make_unique<SqliteSettings>(SqliteSettings::copyToMemory(copyOf), "");
}

// Opens an existing or new file that is expected to be sound and writable.
std::unique_ptr<SqliteSettings> openChecked(const std::string& path, std::string& problem, bool& damaged) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        damaged = true;
        problem = "it is a folder";
        return nullptr;
    }
    sqlite3* db = openDb(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db) db = openDb(path, SQLITE_OPEN_READONLY);
    if (!db) {
        problem = "it cannot be opened";
        return nullptr;
    }
    Check c = check(db);
    if (c.verdict != Verdict::Sound) {
        damaged = c.verdict == Verdict::Damaged;
        problem = c.reason;
        sqlite3_close(db);
        return nullptr;
    }
    std::string why;
    if (!SqliteSettings::prepareSchema(db, &why)) {
        auto store = inMemory(db);
        sqlite3_close(db);
        store->reportError("Settings: " + path + " cannot be written (" + why +
                           "); this session's changes are kept in memory only");
        return store;
    }
    return std::make_unique<SqliteSettings>(db, path);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) { return SqliteSettings::open(path); }

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::string& path) {
    std::string problem;
    bool damaged = false;
    if (auto store = openChecked(path, problem, damaged)) return store;
    if (!damaged) {
        auto store = inMemory(nullptr);
        store->reportError("Settings: cannot use " + path + " (" + problem + "); keeping settings in memory for this session");
        return store;
    }
    std::string aside = setAside(path);
    if (aside.empty()) {
        auto store = inMemory(nullptr);
        store->reportError("Settings: " + path + " cannot be used (" + problem +
                           ") and cannot be moved aside; keeping settings in memory for this session");
        return store;
    }
    std::string again;
    bool stillDamaged = false;
    auto store = openChecked(path, again, stillDamaged);
    const bool fresh = store != nullptr;
    if (!fresh) store = inMemory(nullptr);
    store->reportError("Settings: " + path + " could not be used (" + problem + "); it was kept as " + aside +
                       (fresh ? " and a new settings file was started" : "; keeping settings in memory for this session"));
    return store;
}

}  // namespace cs
