#pragma once
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace cs::testing {

// A SQLite file layer over the system's that, once armed, counts the steps to the disk (writes,
// syncs, truncations, deletions) and either kills this process just before the N-th (the state
// a player leaves when the game is killed right there) or fails every step from the N-th on (a
// disk that stops taking writes). It can also hold every step until released (a busy disk),
// and tells how many steps the arming thread took itself. Meant for a child process; installed
// as the default layer.
class FaultyDiskVfs {
public:
    // Installs the layer; steps are counted from `arm()` on.
    static void install() {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        state().real = real;
        static sqlite3_vfs vfs;
        vfs = *real;
        vfs.zName = "killing";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = open;
        vfs.xDelete = remove;
        sqlite3_vfs_register(&vfs, 1);
    }
    // Kill before step `killAt` (1 = the first step after arming); 0 counts without killing.
    static void arm(int killAt) {
        state().steps = 0;
        state().stepsOnArmingThread = 0;
        state().armingThread = std::this_thread::get_id();
        state().killAt = killAt;
        state().failFrom = 0;
        state().armed = true;
    }
    // Fail every step from step `failFrom` on (1 = the first step after arming).
    static void armFailing(int failFrom) {
        arm(0);
        state().failFrom = failFrom;
    }
    static int disarm() {
        state().armed = false;
        return state().steps;
    }
    static int syncs() { return state().syncs; }
    // A step to the disk that the game takes outside SQLite (its picture files): counted, and
    // killed at, as the steps of the saves are.
    static void countStep(bool isSync = false) { step(isSync); }
    static int stepsOnArmingThread() { return state().stepsOnArmingThread; }

    // Every step waits until release(), or until 5 s after hold() at most, so that a test that
    // should not wait fails instead of hanging.
    static void hold() {
        state().heldSince = std::chrono::steady_clock::now();
        state().held = true;
    }
    static void release() { state().held = false; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        sqlite3_vfs* real = nullptr;
        bool armed = false;
        int steps = 0, syncs = 0, killAt = 0, failFrom = 0, stepsOnArmingThread = 0;
        std::thread::id armingThread;
        std::atomic<bool> held{false};
        std::chrono::steady_clock::time_point heldSince;
    };
    static State& state() {
        static State s;
        return s;
    }
    // Whether the step may go ahead.
    static bool step(bool isSync) {
        State& s = state();
        if (!s.armed) return true;
        while (s.held && std::chrono::steady_clock::now() - s.heldSince < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++s.steps;
        if (std::this_thread::get_id() == s.armingThread) ++s.stepsOnArmingThread;
        if (isSync) ++s.syncs;
        if (s.killAt > 0 && s.steps == s.killAt) kill(getpid(), SIGKILL);
        return s.failFrom == 0 || s.steps < s.failFrom;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int close(sqlite3_file* f) { return real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK; }
    static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
    static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (!step(false)) return SQLITE_IOERR_WRITE;
        return real(f)->pMethods->xWrite(real(f), p, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (!step(false)) return SQLITE_IOERR_TRUNCATE;
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) {
        if (!step(true)) return SQLITE_IOERR_FSYNC;
        return real(f)->pMethods->xSync(real(f), flags);
    }
    static int size(sqlite3_file* f, sqlite3_int64* out) { return real(f)->pMethods->xFileSize(real(f), out); }
    static int lock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
    static int unlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
    static int reserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int characteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

    static const sqlite3_io_methods* methods() {
        // Version 1: no shared memory and no memory mapping, so every write goes through here.
        static const sqlite3_io_methods m = {1,    close, read,    write,   truncate,   sync,
                                             size, lock,  unlock,  reserved, control,   sectorSize,
                                             characteristics, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr};
        return &m;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        std::memset(file->real, 0, static_cast<size_t>(state().real->szOsFile));
        int rc = state().real->xOpen(state().real, name, file->real, flags, outFlags);
        file->base.pMethods = rc == SQLITE_OK && file->real->pMethods ? methods() : nullptr;
        return rc;
    }
    static int remove(sqlite3_vfs*, const char* name, int syncDir) {
        if (!step(false)) return SQLITE_IOERR_DELETE;
        return state().real->xDelete(state().real, name, syncDir);
    }
};

}  // namespace cs::testing
