#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/platform/ResidentCode.h"

namespace {

// Resident kilobytes of the read-and-run mappings of the SQLite library, from the process's
// memory map (reading it runs no SQLite code).
long residentSqliteCodeKb() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inCode = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        unsigned long begin = 0, end = 0;
        char perms[8] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %7s", &begin, &end, perms) == 3) {
            inCode = std::string(perms) == "r-xp" && line.find("/libsqlite3.so") != std::string::npos;
            continue;
        }
        long v = 0;
        if (inCode && std::sscanf(line.c_str(), "Rss: %ld kB", &v) == 1) kb += v;
    }
    return kb;
}

// Runs a little of SQLite: a query on a database in memory.
int sumInSqlite() {
    sqlite3* db = nullptr;
    int sum = -1;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
        sqlite3_exec(db, "CREATE TABLE t(v); INSERT INTO t VALUES (25), (99);", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sum(v) FROM t", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            sum = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return sum;
}

}  // namespace

TEST(ResidentCode, NothingMatchesNothingIsReleased) {
    EXPECT_EQ(cs::releaseResidentCode("libNoSuchLibraryHere"), 0u);
    EXPECT_EQ(cs::releaseResidentCode(""), 0u) << "an empty prefix would match the game itself";
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// A library's code is let go of and runs again as it was when next called; its data (the
// library's settings and state) is untouched.
TEST(ResidentCode, CodeLetGoOfRunsAgainAsItWas) {
    ASSERT_EQ(sumInSqlite(), 124);
    const long before = residentSqliteCodeKb();
    ASSERT_GT(before, 64);

    // Whole pages inside the code segment: the one it may share at each end stays.
    constexpr long kEndsKb = 8;
    EXPECT_GE(static_cast<long>(cs::releaseResidentCode("libsqlite3") / 1024), before - kEndsKb) << "its whole code segment";
    EXPECT_LE(residentSqliteCodeKb(), kEndsKb) << "its pages are no longer the process's";

    EXPECT_EQ(sumInSqlite(), 124);
    EXPECT_GT(residentSqliteCodeKb(), 0) << "what ran came back";
    EXPECT_STREQ(sqlite3_libversion(), SQLITE_VERSION);
}
#endif
