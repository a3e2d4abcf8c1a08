// Opening the settings file: the checks that keep a damaged, foreign or unwritable file from
// swallowing a session's progress.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SqliteSettings.h"

namespace cs {

namespace {

namespace fs = std::filesystem;

// The verdict decides the file's fate in SqliteSettings::open: a Damaged file is renamed aside and
// replaced, an Unreadable one stays where it is and the session runs in memory.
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
    // Any other end, such as damage met halfway through the scan, means that out holds only some
    // of the rows.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errcode(db);
        return false;
    }
    return true;
}

// The low byte of an extended SQLite code is its primary code: 267 is 11 + 256, and 267 & 0xff
// gives 11, SQLITE_CORRUPT. A lock or an I/O error is not damage, so it never causes a file to be
// moved.
bool isDamage(int error) { return (error & 0xff) == SQLITE_CORRUPT || (error & 0xff) == SQLITE_NOTADB; }

// Whether the file is sound (readable, intact, and ours or empty).
Check check(sqlite3* db) {
    std::vector<std::string> result;
    int error = 0;
    if (!rows(db, "PRAGMA integrity_check", result, error))
        return {isDamage(error) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    // A sound database answers with the single row "ok"; otherwise the rows describe the faults,
    // and the first one serves as the reason.
    if (result.empty() || result[0] != "ok")
        return {Verdict::Damaged, "damaged: " + (result.empty() ? std::string("no answer") : result[0])};

    // The names are sorted and the columns taken in table order, so both can be compared as whole
    // lists. sqlite_master also lists indexes, views and triggers, so an extra one of those makes
    // the file foreign. Without a settings table the column query gives no rows and no error.
    std::vector<std::string> id, tables, columns;
    if (!rows(db, "PRAGMA application_id", id, error) ||
        !rows(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name", tables, error) ||
        !rows(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", columns, error))
        return {isDamage(error) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    // 0 is what SQLite reports for a file that was never marked, so such a file is judged by its
    // tables alone.
    bool ours = id.empty() || id[0] == "0" || id[0] == std::to_string(SqliteSettings::kApplicationId);
    if (!ours) return {Verdict::Damaged, "it belongs to another program"};
    if (tables.empty()) return {};  // new and empty
    const std::vector<std::string> expected = {"key", "type", "ivalue", "rvalue", "tvalue"};
    if (tables != std::vector<std::string>{"settings"} || columns != expected)
        return {Verdict::Damaged, "it holds tables of another kind"};
    return {};
}

// Every field has a fixed width, so names made from the same path sort by time.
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
    // Names are tried in the order base, base-2, base-3. symlink_status does not follow links, so
    // a link that leads nowhere also counts as taken. The search matters because rename replaces
    // an existing file without an error.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return "";
    // A journal left behind would lie beside the new file under the name SQLite looks for, and
    // could be applied to it. Beside the old file it may still help to recover that one.
    for (const char* journal : {"-journal", "-wal", "-shm"})
        if (fs::exists(fs::symlink_status(path + journal, ec))) fs::rename(path + journal, target + journal, ec);
    return target;
}

// ---- a journal beside the save ----
// SQLite rolls a journal it finds beside a database back into it when it opens it: a journal
// from another database (copied along, left over from another file of that name) would
// replace the player's pages with that database's. Before opening, a journal is looked at:
// the journal of an interrupted change of this save holds this save's own first page, as it
// was before the change.

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

std::string readUpTo(const std::string& path, size_t n) {
    std::string out(n, '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    out.resize(std::fread(out.data(), 1, n, f));
    std::fclose(f);
    return out;
}

// A database header's page size (1 stands for 65536), or 0 when it is not one.
uint32_t pageSizeOf(const unsigned char* header) {
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return 0;
    const uint32_t size = bigEndian(header + 16, 2);
    return size == 1 ? 65536 : size;
}

// Whether the journal at `journal` may be rolled into the database at `path`.
bool journalBelongs(const std::string& path, const std::string& journal) {
    const std::string db = readUpTo(path, 100);
    if (db.size() < 100) return true;  // no header to compare with: the file's own checks decide
    const auto* dbHeader = reinterpret_cast<const unsigned char*>(db.data());
    const uint32_t pageSize = pageSizeOf(dbHeader);
    if (pageSize == 0) return true;
    static const unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::FILE* f = std::fopen(journal.c_str(), "rb");
    if (!f) return true;
    unsigned char head[28];
    bool belongs = true;
    if (std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, kMagic, 8) == 0) {
        // A journal SQLite would play: its pages must be this database's, its first page too.
        const uint32_t sector = bigEndian(head + 20, 4), journalPage = bigEndian(head + 24, 4);
        belongs = false;
        std::vector<unsigned char> record(journalPage + 8);
        if (journalPage == pageSize && sector >= 512 && sector <= 65536 && std::fseek(f, sector, SEEK_SET) == 0) {
            while (std::fread(record.data(), 1, record.size(), f) == record.size()) {
                if (bigEndian(record.data(), 4) != 1) continue;
                const unsigned char* first = record.data() + 4;
                const uint32_t before = bigEndian(first + 24, 4), now = bigEndian(dbHeader + 24, 4);
                belongs = pageSizeOf(first) == pageSize && std::memcmp(first + 68, dbHeader + 68, 4) == 0 &&
                          (now == before || now == before + 1);
                break;
            }
        }
    }
    std::fclose(f);
    return belongs;
}

// Sets aside a journal that is not the save's own, named as the save's damaged files are;
// false when there is one that cannot be moved (the save must then not be opened). What it did
// is added to `said`, for the store's log.
bool setAsideForeignJournal(const std::string& path, std::vector<std::string>& said) {
    const std::string journal = path + "-journal";
    std::error_code ec;
    if (!fs::is_regular_file(journal, ec) || journalBelongs(path, journal)) return true;
    std::string base = path + ".damaged-" + utcStamp();
    std::string target = base + "-journal";
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n) + "-journal";
    fs::rename(journal, target, ec);
    if (ec) return false;
    said.push_back("Settings: the journal beside " + path + " belongs to another database; it was kept as " + target +
                   " and not rolled into the save");
    return true;
}

// The caller owns the returned handle and must close it or pass it on. Another process's lock is
// waited for up to two seconds before a statement fails as busy.
sqlite3* openDb(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        return db;
    }
    // A failed open usually still yields a handle that must be released; closing a null one does
    // nothing.
    sqlite3_close(db);
    return nullptr;
}

std::unique_ptr<SqliteSettings> inMemory(sqlite3* copyOf) {
    return std::make_unique<SqliteSettings>(SqliteSettings::copyToMemory(copyOf), "");
}

// Opens an existing or new file that is expected to be sound and writable.
std::unique_ptr<SqliteSettings> openChecked(const std::string& path, std::string& problem, bool& damaged,
                                            std::vector<std::string>& said) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        damaged = true;
        problem = "it is a folder";
        return nullptr;
    }
    if (!setAsideForeignJournal(path, said)) {
        problem = "a journal of another database lies beside it and cannot be moved";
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
        said.push_back("Settings: " + path + " cannot be written (" + why + "); this session's changes are kept in memory only");
        return store;
    }
    return std::make_unique<SqliteSettings>(db, path);
}

}  // namespace

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::string& path) {
    std::vector<std::string> said;  // what the opening did, for the store's log
    auto opened = [&said](std::unique_ptr<SqliteSettings> store, const std::string& last = "") {
        if (!last.empty()) said.push_back(last);
        for (const std::string& line : said) store->reportError(line);
        return store;
    };
    std::string problem;
    bool damaged = false;
    if (auto store = openChecked(path, problem, damaged, said)) return opened(std::move(store));
    if (!damaged)
        return opened(inMemory(nullptr),
                      "Settings: cannot use " + path + " (" + problem + "); keeping settings in memory for this session");
    std::string aside = setAside(path);
    if (aside.empty())
        return opened(inMemory(nullptr), "Settings: " + path + " cannot be used (" + problem +
                                             ") and cannot be moved aside; keeping settings in memory for this session");
    std::string again;
    bool stillDamaged = false;
    auto store = openChecked(path, again, stillDamaged, said);
    const bool fresh = store != nullptr;
    return opened(fresh ? std::move(store) : inMemory(nullptr),
                  "Settings: " + path + " could not be used (" + problem + "); it was kept as " + aside +
                      (fresh ? " and a new settings file was started" : "; keeping settings in memory for this session"));
}

}  // namespace cs
