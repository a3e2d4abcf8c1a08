#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace cs::testing {

// How a child process ended.
struct ChildEnd {
    bool exited = false;  // false: killed by a signal
    int code = -1;        // exit code, or the signal
};

// Runs fn in a forked copy of this process and waits for it. The child leaves with _exit, so
// nothing of the parent's clean-up runs twice.
inline ChildEnd runInChild(const std::function<int()>& fn) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        int code = fn();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    if (WIFEXITED(status)) return {true, WEXITSTATUS(status)};
    return {false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

// In a child: gives up root, so that file modes hold (root writes through them). Returns
// false when that is not possible.
inline bool dropRoot() {
    if (geteuid() != 0) return true;
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    return setgid(nobodyGroup) == 0 && setuid(nobody) == 0 && geteuid() == nobody;
}

}  // namespace cs::testing
