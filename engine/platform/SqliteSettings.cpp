/*
 * Keeps typed settings in one SQLite table. Reads by key go through stored(), which reuses one
 * prepared statement, while the setters and deleteKey pass a Binding through write() to run(),
 * which prepares a statement for that one change. A failed change ends in writeFailed(), which
 * rolls back and, for a store still on its file, swaps db_ for a copy in memory. depth_ and
 * groupLost_ tie write(), beginGroup() and endGroup() together: once a group has failed, its
 * remaining writes are skipped until the outermost group ends, so begin and end calls must pair
 * up.
 */
#include "engine/platform/SqliteSettings.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <optional>


namespace cs {

void logSettingsError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

namespace {

// The parameter numbers must match the binding order in run(). A conflict replaces all four value
// columns, so a key that changes its type keeps nothing of its old value.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, ivalue, rvalue, tvalue) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
    "rvalue = excluded.rvalue, tvalue = excluded.tvalue";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

// Copies the column, because SQLite's pointer is good only until the statement is stepped, reset
// or finalized. A NULL column becomes an empty string.
std::string text(sqlite3_stmt* st, int col) {
    const unsigned char* p = sqlite3_column_text(st, col);
    return p ? reinterpret_cast<const char*>(p) : "";
}

}  // namespace

// Refers to the caller's key and text without copying them, so both must live until run() returns.
// A null type means that only the key is bound, as the delete needs; a null t stores NULL.
struct SqliteSettings::Binding {
    const std::string& key;
    const char* type = nullptr;
    long long i = 0;
    double r = 0;
    const std::string* t = nullptr;
};

SqliteSettings::SqliteSettings(sqlite3* db, std::string where) : db_(db), where_(std::move(where)) {
    // Waits up to two seconds for another connection's lock. Without the wait, a short overlap
    // would fail the write at once and move the session into memory.
    sqlite3_busy_timeout(db_, 2000);
}

SqliteSettings::~SqliteSettings() {
    dropReadStatement();
    // Autocommit is off while a group's savepoint is open, so a group that was never ended is
    // undone here.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

void SqliteSettings::dropReadStatement() {
    sqlite3_finalize(read_);  // a connection with a statement left does not close
    read_ = nullptr;
}

namespace {

// Whether the table and the file's mark are there already: then opening writes nothing.
bool schemaInPlace(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'), "
        "(SELECT application_id FROM pragma_application_id)";
    bool inPlace = false;
    // A failed query counts as "not in place"; prepareSchema then tries to create the table and
    // reports what SQLite says.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        inPlace = sqlite3_column_int(st, 0) == 1 && sqlite3_column_int(st, 1) == SqliteSettings::kApplicationId;
    sqlite3_finalize(st);
    return inPlace;
}

// Whether a change could be written: the file takes writes, and its folder takes the journal
// that every change makes beside it.
bool takesWrites(sqlite3* db, std::string* reason) {
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file) return true;  // in memory
    const std::string path = file;
    const size_t slash = path.rfind('/');
    // "a.db" gives ".", "/a.db" gives "/", and "/x/a.db" gives "/x".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // The second check runs only if the first passes, so errno belongs to the one that failed.
    // Making a file in a folder takes both write and search permission.
    if (access(path.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK | X_OK) != 0) {
        if (reason) *reason = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool SqliteSettings::prepareSchema(sqlite3* db, std::string* reason) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        if (reason) *reason = "the file is read-only";
        return false;
    }
    // A file made by an earlier run is opened without a write: a start changes no byte of it,
    // so a power cut at start cannot tear it.
    if (schemaInPlace(db)) return takesWrites(db, reason);
    // A new file gets its table and its mark in one transaction, as durable as every change.
    char sql[320];
    std::snprintf(sql, sizeof sql,
                  "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT "
                  "NULL, ivalue INTEGER, rvalue REAL, tvalue TEXT); PRAGMA application_id = %d; COMMIT",
                  kApplicationId);
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // The message is read before the rollback, which would replace it. If BEGIN itself failed, no
    // transaction is open and there is nothing to roll back.
    if (reason) *reason = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

sqlite3* SqliteSettings::copyToMemory(sqlite3* db) {
    sqlite3* mem = nullptr;
    if (sqlite3_open(":memory:", &mem) != SQLITE_OK) std::abort();  // no memory at all: nothing can run
    if (db) {
        if (sqlite3_backup* b = sqlite3_backup_init(mem, "main", db, "main")) {
            sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
        }
    }
    // Creates the table if the copy brought none, so the store can go on with an empty set. The
    // caller owns the returned connection.
    prepareSchema(mem);
    return mem;
}

sqlite3_stmt* SqliteSettings::prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

void SqliteSettings::report(const std::string& text) const {
    if (report_) report_(text);
    else reportError(text);
}

void SqliteSettings::readFailed() {
    // Said once per store, since a read repeated each frame would flood the log. Unlike a failed
    // write, a failed read keeps the connection.
    if (readFailureSaid_) return;
    readFailureSaid_ = true;
    report("Settings: cannot read " + (where_.empty() ? std::string("the settings") : where_) + ": " +
           sqlite3_errmsg(db_) + "; defaults are used where values are missing");
}

std::optional<SettingsStore::Stored> SqliteSettings::stored(const std::string& key) {
    if (!read_) read_ = prepare("SELECT type, ivalue, rvalue, tvalue FROM settings WHERE key = ?1");
    sqlite3_stmt* st = read_;
    if (!st) {
        readFailed();
        return std::nullopt;
    }
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<Stored> out;
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        std::string type = text(st, 0);
        Stored s;
        if (type == "int") s.type = Stored::Type::Int;
        else if (type == "float") s.type = Stored::Type::Float;
        else s.type = Stored::Type::Text;
        s.i = sqlite3_column_int64(st, 1);
        s.r = sqlite3_column_double(st, 2);
        s.t = text(st, 3);
        // Text above was only a provisional choice: a row with an unknown type name is treated as
        // a missing key. SQLITE_DONE below is also just a missing key, not a failure.
        if (type == "int" || type == "float" || type == "string") out = std::move(s);
    } else if (rc != SQLITE_DONE) {
        readFailed();
    }
    sqlite3_reset(st);  // ready for the next read, and holding no lock meanwhile
    return out;
}

int SqliteSettings::getInt(const std::string& key, int fallback) {
    auto s = stored(key);
    // A value of another type is not converted; the fallback is returned. Stored integers have 64
    // bits, so 3000000000 comes back as 2147483647 instead of wrapping.
    if (!s || s->type != Stored::Type::Int) return fallback;
    return static_cast<int>(s->i < INT_MIN ? INT_MIN : s->i > INT_MAX ? INT_MAX : s->i);
}

float SqliteSettings::getFloat(const std::string& key, float fallback) {
    auto s = stored(key);
    return s && s->type == Stored::Type::Float ? static_cast<float>(s->r) : fallback;
}

std::string SqliteSettings::getString(const std::string& key, const std::string& fallback) {
    auto s = stored(key);
    return s && s->type == Stored::Type::Text ? s->t : fallback;
}

bool SqliteSettings::hasKey(const std::string& key) { return stored(key).has_value(); }

void SqliteSettings::setInt(const std::string& key, int value) { write(kUpsert, {key, "int", value, 0, nullptr}); }
void SqliteSettings::setFloat(const std::string& key, float value) { write(kUpsert, {key, "float", 0, value, nullptr}); }
void SqliteSettings::setString(const std::string& key, const std::string& value) {
    write(kUpsert, {key, "string", 0, 0, &value});
}
void SqliteSettings::deleteKey(const std::string& key) { write(kDelete, {key}); }

std::vector<SettingsStore::Entry> SqliteSettings::all() {
    std::vector<Entry> out;
    sqlite3_stmt* st = prepare("SELECT key, type, ivalue, rvalue, tvalue FROM settings ORDER BY key");
    if (!st) {
        readFailed();
        return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        Entry e;
        e.key = text(st, 0);
        e.type = text(st, 1);
        if (e.type == "int") e.value = std::to_string(sqlite3_column_int64(st, 2));
        else if (e.type == "float") {
            char buf[64];
            // Six significant digits, so 0.12345678 is listed as 0.123457; getFloat reads the
            // stored number itself.
            std::snprintf(buf, sizeof buf, "%g", sqlite3_column_double(st, 3));
            e.value = buf;
        } else e.value = text(st, 4);
        out.push_back(std::move(e));
    }
    sqlite3_finalize(st);
    return out;
}

bool SqliteSettings::run(const char* sql, const Binding* values) {
    sqlite3_stmt* st = prepare(sql);
    if (!st) return false;
    if (values) {
        sqlite3_bind_text(st, 1, values->key.c_str(), -1, SQLITE_TRANSIENT);
        // The delete has only ?1. The type names are literals that outlive the statement, so
        // SQLite need not copy them.
        if (values->type) {
            sqlite3_bind_text(st, 2, values->type, -1, SQLITE_STATIC);
            sqlite3_bind_int64(st, 3, values->i);
            sqlite3_bind_double(st, 4, values->r);
            if (values->t) sqlite3_bind_text(st, 5, values->t->c_str(), -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(st, 5);
        }
    }
    // Neither statement returns rows, so success is SQLITE_DONE; deleting an absent key succeeds
    // too.
    bool done = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return done;
}

// Outside a group each write is its own transaction, on disk when it returns.
void SqliteSettings::write(const char* sql, const Binding& values) {
    if (groupLost_) return;  // the group failed already; its writes would be rolled back anyway
    if (run(sql, &values)) return;
    // A write inside a group is not repeated: the group's earlier writes were rolled back, and
    // this one alone would leave part of a group behind.
    bool inGroup = depth_ > 0;
    writeFailed();
    if (!inGroup) run(sql, &values);  // once more, in memory
}

void SqliteSettings::writeFailed() {
    // Read first, as the rollback replaces the message. The rollback must in turn come before the
    // copy, so that the copy holds only committed values.
    std::string reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (depth_ > 0) groupLost_ = true;
    if (where_.empty()) {
        report("Settings: a write failed: " + reason);
        return;
    }
    report("Settings: cannot write " + where_ + " (" + reason +
           "); this session's changes are kept in memory only");
    sqlite3* mem = copyToMemory(db_);
    // The cached statement belongs to the old connection; stored() prepares a new one on the copy.
    // Clearing where_ below marks the store as in memory, so a later failure makes no further
    // copy.
    dropReadStatement();
    sqlite3_close(db_);
    db_ = mem;
    where_.clear();
}

void SqliteSettings::beginGroup() {
    // Counted before the savepoint is tried, so that writeFailed() sees an open group and marks it
    // lost. A lost group still counts nested ones, to keep the ends paired.
    ++depth_;
    if (groupLost_) return;
    if (sqlite3_exec(db_, "SAVEPOINT settings_group", nullptr, nullptr, nullptr) != SQLITE_OK) writeFailed();
}

bool SqliteSettings::endGroup(bool commit) {
    if (depth_ == 0) return false;
    --depth_;
    // If a write fails at depth 2, the inner end returns false and leaves the flag set; the outer
    // end returns false and clears it.
    if (groupLost_) {
        if (depth_ == 0) groupLost_ = false;
        return false;
    }
    if (!commit) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released as
        // well. Nested groups can share one name because SQLite picks the innermost.
        sqlite3_exec(db_, "ROLLBACK TO settings_group; RELEASE settings_group", nullptr, nullptr, nullptr);
        return false;
    }
    // Releasing an inner savepoint only merges it into the group around it; releasing the
    // outermost one commits.
    if (sqlite3_exec(db_, "RELEASE settings_group", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    ++depth_;  // the failure belongs to this group and every group around it
    writeFailed();
    --depth_;
    if (depth_ == 0) groupLost_ = false;
    return false;
}

}  // namespace cs
