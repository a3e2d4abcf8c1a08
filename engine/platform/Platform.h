#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cs {

class EngineLink;
class WorkerQueue;

// Accepts only http and https addresses with a host and no spaces or control characters.
bool isOpenableAddress(const std::string& url);

// What the game asks of the device beyond the engine: the browser, quitting, its identity and
// the network.
class Platform {
public:
    virtual ~Platform() = default;

    // The engine that holds this platform: its log, its main thread, its quit. Set once, when
    // the engine takes the platform.
    void attachTo(EngineLink& engine) { engine_ = &engine; }

    // Opens an http or https address in the system browser. Anything else is refused with a
    // log line. Returns whether it was handed to the system.
    bool openAddress(const std::string& url);
    virtual void quit() = 0;
    virtual std::string appIdentifier() const { return "com.casestudio.game"; }

    // Reachability: the device's real state unless simulated offline.
    bool isNetworkReachable();
    void setSimulatedOffline(bool offline) { simulatedOffline_ = offline; }

    // Runs `work` on a worker thread and waits for it: the ad network's notices come from one.
    virtual void runOnWorker(const std::function<void()>& work);
    // Starts `work` away from the frames and returns; `done` then runs on the main thread, at
    // the start of a later frame. Here both run at once, in order, so that a headless run (and
    // a browser page, which has no threads) does the same thing every time.
    virtual void startOnWorker(std::function<void()> work, std::function<void()> done);
    // Lets the running work finish and drops what waits: the engine calls it before it goes.
    virtual void stopWorkers() {}

    std::vector<std::string> openedAddresses;  // every address handed to the system, in order

    // Hands the player a picture they asked to keep or share (PNG bytes; the file name is the
    // game's own): the desktop saves it where the player's pictures go, a browser offers the
    // phone's share sheet or a download. Returns what to tell the player.
    virtual std::string sharePicture(const std::string& fileName, const std::string& png);
    // The share button's word on this device.
    virtual std::string shareWord() const { return "Save picture"; }
    std::vector<std::string> sharedPictures;  // headless: the names handed over, in order
    std::string lastSharedPicture;            // headless: the bytes of the last one

protected:
    virtual bool launchBrowser(const std::string& url) = 0;
    virtual bool deviceNetworkUp() = 0;
    void logError(const std::string& line) const;  // to the engine's log (standard error before it has one)
    EngineLink* engine_ = nullptr;

private:
    bool simulatedOffline_ = false;
};

// Tests and headless runs: records addresses, never launches anything; online unless told.
class HeadlessPlatform : public Platform {
public:
    void quit() override { quitCalled = true; }
    bool quitCalled = false;
    bool networkUp = true;

protected:
    bool launchBrowser(const std::string&) override { return true; }
    bool deviceNetworkUp() override { return networkUp; }
};

// The desktop: starts xdg-open (or open on macOS) without a shell; reachability from the
// network interfaces that are up.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;
    void quit() override;
    // On a worker thread of its own; `done` is posted to the engine that started the work.
    void startOnWorker(std::function<void()> work, std::function<void()> done) override;
    void stopWorkers() override;

protected:
    bool launchBrowser(const std::string& url) override;
    bool deviceNetworkUp() override;

public:
    // In the player's pictures folder (see PicturesFolder.h), under a name of its own.
    std::string sharePicture(const std::string& fileName, const std::string& png) override;

private:
    std::unique_ptr<WorkerQueue> worker_;
};

}  // namespace cs
