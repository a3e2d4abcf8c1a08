/*
 * Carries the game's requests to the operating system: opening an address, running work off the
 * main thread, and asking whether a network is up. The public calls of Platform do the checks
 * shared by the devices, then call the launchBrowser and deviceNetworkUp of the derived class.
 * DesktopPlatform runs background work on its WorkerQueue and sends the completion back through
 * the engine, so attachTo must come before work that has a `done`.
 */
#include "engine/platform/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"
#include "engine/platform/WorkerQueue.h"

extern char** environ;

namespace cs {

bool isOpenableAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t hostStart;
    if (lower.rfind("https://", 0) == 0) hostStart = 8;
    else if (lower.rfind("http://", 0) == 0) hostStart = 7;
    else return false;
    if (url.size() <= hostStart) return false;
    char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
    return true;
}

void Platform::logError(const std::string& line) const {
    if (engine_) engine_->log().error(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

bool Platform::openAddress(const std::string& url) {
    if (!isOpenableAddress(url)) {
        logError("OpenURL refused (only http and https addresses are opened): " + shownSafely(url, 80));
        return false;
    }
    openedAddresses.push_back(url);
    return launchBrowser(url);
}

// The join makes the caller wait, so `work` may refer to the caller's locals.
void Platform::runOnWorker(const std::function<void()>& work) { std::thread(work).join(); }

void Platform::startOnWorker(std::function<void()> work, std::function<void()> done) {
    if (work) work();
    if (done) done();
}

DesktopPlatform::DesktopPlatform() : worker_(std::make_unique<WorkerQueue>()) {}

// Defaulted here because destroying worker_ needs the complete WorkerQueue, which the header only
// declares.
DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::startOnWorker(std::function<void()> work, std::function<void()> done) {
    EngineLink* engine = engine_;  // the engine waits for the worker before it goes
    worker_->push([engine, work = std::move(work), done = std::move(done)]() mutable {
        if (work) work();
        if (done) engine->post(std::move(done));
    });
}

void DesktopPlatform::stopWorkers() { worker_->stop(); }

bool Platform::isNetworkReachable() { return !simulatedOffline_ && deviceNetworkUp(); }

void DesktopPlatform::quit() {
    if (engine_) engine_->requestQuit();
}

bool DesktopPlatform::launchBrowser(const std::string& url) {
#ifdef __APPLE__
    const char* opener = "open";
#else
    const char* opener = "xdg-open";
#endif
    // The address is one argument of the opener, never parsed by a shell.
    std::string arg = url;
    char* argv[] = {const_cast<char*>(opener), arg.data(), nullptr};
    // Ignoring SIGCHLD lets the system reap the opener, so no zombie stays; the setting holds for
    // the whole process.
    std::signal(SIGCHLD, SIG_IGN);  // nobody waits for the opener
    pid_t pid;
    // posix_spawnp returns the error directly; success says that the opener started, not that a
    // page opened.
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        logError(std::string("OpenURL: cannot start ") + opener);
        return false;
    }
    return true;
}

bool DesktopPlatform::deviceNetworkUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may come without an address, so ifa_addr is tested before sa_family is
        // read.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace cs
