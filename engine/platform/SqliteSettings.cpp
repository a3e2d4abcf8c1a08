#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {

void logError(const std::string& text) {
    if (Engine::exists()) Engine::current().log().error(text);
    else std::fprintf(stderr, "%s\n", text.c_str());
}

// One table of typed values. Keys are always bound parameters.
class SqliteSettings final : public SettingsStore {
public:
    explicit SqliteSettings(sqlite3* db) : db_(db) {
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, "
             "ivalue INTEGER, rvalue REAL, tvalue TEXT)");
    }
    ~SqliteSettings() override { sqlite3_close(db_); }

    int getInt(const std::string& key, int fallback) override {
        Row r = read(key);
        return r.found && r.type == "int" ? static_cast<int>(r.i) : fallback;
    }
    float getFloat(const std::string& key, float fallback) override {
        Row r = read(key);
        return r.found && r.type == "float" ? static_cast<float>(r.r) : fallback;
    }
    std::string getString(const std::string& key, const std::string& fallback) override {
        Row r = read(key);
        return r.found && r.type == "string" ? r.t : fallback;
    }
    void setInt(const std::string& key, int value) override { write(key, "int", value, 0, nullptr); }
    void setFloat(const std::string& key, float value) override { write(key, "float", 0, value, nullptr); }
    void setString(const std::string& key, const std::string& value) override { write(key, "string", 0, 0, &value); }
    bool hasKey(const std::string& key) override { return read(key).found; }
    void deleteKey(const std::string& key) override {
        sqlite3_stmt* st = prepare("DELETE FROM settings WHERE key = ?1");
        if (!st) return;
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        step(st);
    }

    std::vector<Entry> all() override {
        std::vector<Entry> out;
        sqlite3_stmt* st = prepare("SELECT key, type, ivalue, rvalue, tvalue FROM settings ORDER BY key");
        if (!st) return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Entry e;
            e.key = text(st, 0);
            e.type = text(st, 1);
            if (e.type == "int") e.value = std::to_string(sqlite3_column_int64(st, 2));
            else if (e.type == "float") {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%g", sqlite3_column_double(st, 3));
                e.value = buf;
            } else e.value = text(st, 4);
            out.push_back(std::move(e));
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    struct Row {
        bool found = false;
        std::string type;
        long long i = 0;
        double r = 0;
        std::string t;
    };

    static std::string text(sqlite3_stmt* st, int col) {
        const unsigned char* p = sqlite3_column_text(st, col);
        return p ? reinterpret_cast<const char*>(p) : "";
    }

    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            logError(std::string("Settings: ") + sqlite3_errmsg(db_));
            return nullptr;
        }
        return st;
    }

    void step(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) logError(std::string("Settings: write failed: ") + sqlite3_errmsg(db_));
        sqlite3_finalize(st);
    }

    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            logError(std::string("Settings: ") + (err ? err : "error"));
            sqlite3_free(err);
        }
    }

    Row read(const std::string& key) {
        Row r;
        sqlite3_stmt* st = prepare("SELECT type, ivalue, rvalue, tvalue FROM settings WHERE key = ?1");
        if (!st) return r;
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            r.found = true;
            r.type = text(st, 0);
            r.i = sqlite3_column_int64(st, 1);
            r.r = sqlite3_column_double(st, 2);
            r.t = text(st, 3);
        }
        sqlite3_finalize(st);
        return r;
    }

    // Autocommit: each statement is its own transaction, so every write is on disk when it returns.
    void write(const std::string& key, const char* type, long long i, double r, const std::string* t) {
        sqlite3_stmt* st = prepare(
            "INSERT INTO settings (key, type, ivalue, rvalue, tvalue) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
            "rvalue = excluded.rvalue, tvalue = excluded.tvalue");
        if (!st) return;
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 3, i);
        sqlite3_bind_double(st, 4, r);
        if (t) sqlite3_bind_text(st, 5, t->c_str(), -1, SQLITE_TRANSIENT);
        else sqlite3_bind_null(st, 5);
        step(st);
    }

    sqlite3* db_;
};

std::unique_ptr<SettingsStore> open(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        logError("Settings: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory") +
                 "; keeping settings in memory for this run");
        sqlite3_close(db);
        if (sqlite3_open(":memory:", &db) != SQLITE_OK) std::abort();
    }
    sqlite3_busy_timeout(db, 2000);
    return std::make_unique<SqliteSettings>(db);
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::string& path) { return open(path); }
std::unique_ptr<SettingsStore> SettingsStore::openInMemory() { return open(":memory:"); }

}  // namespace cs
