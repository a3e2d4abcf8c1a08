/*
 * Keeps gallery pictures in the browser's storage, which answers asynchronously. A put, get or
 * list files its callback under a fresh request number and calls the page; the page later calls an
 * exported function with that number, which finds the callback, queues it for the engine and
 * forgets it. The three kinds of request share one counter but have separate maps.
 */
#include "engine/web/WebShelf.h"

#include <emscripten/emscripten.h>

#include <sstream>

#include "engine/core/EngineLink.h"
#include "engine/web/WebBridge.h"

namespace cs::web {

namespace {

WebShelf* theShelf = nullptr;  // where the browser's answers go

}  // namespace

// Answers reach the game at the start of its engine's next frame; none reach a shelf no engine
// has taken.
void WebShelf::later(std::function<void()> fn) {
    if (EngineLink* engine = link()) engine->post(std::move(fn));
}

WebShelf::WebShelf() { theShelf = this; }

WebShelf::~WebShelf() {
    if (theShelf == this) theShelf = nullptr;
}

void WebShelf::put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) {
    if (!isShelfName(name) || bytes.size() > kMaxBytes) {
        logError("A picture could not be kept: " + name);
        // A refusal is queued like a real answer, so done does not run inside put() itself.
        later([done = std::move(done)] { done(false); });
        return;
    }
    const int request = next_++;
    // Filed before the page is called, so that an answer can be matched however soon it comes.
    puts_[request] = std::move(done);
    csShelfPut(name.c_str(), bytes.data(), static_cast<int>(bytes.size()), request);
}

void WebShelf::get(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    if (!isShelfName(name)) {
        later([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    const int request = next_++;
    gets_[request] = std::move(done);
    csShelfGet(name.c_str(), request);
}

void WebShelf::remove(const std::string& name) {
    // A name that is not a shelf name is ignored without a log line, as there is no callback to
    // tell.
    if (isShelfName(name)) csShelfRemove(name.c_str());
}

void WebShelf::list(std::function<void(std::vector<std::string>)> done) {
    const int request = next_++;
    lists_[request] = std::move(done);
    csShelfList(request);
}

// A request number that is unknown or already answered is ignored, so a callback is queued at most
// once.
void WebShelf::stored(int request, bool ok) {
    auto it = puts_.find(request);
    if (it == puts_.end()) return;
    if (!ok) logError("The browser did not keep a gallery picture");
    later([done = std::move(it->second), ok] { done(ok); });
    puts_.erase(it);
}

void WebShelf::got(int request, const char* bytes, int size) {
    auto it = gets_.find(request);
    if (it == gets_.end()) return;
    std::optional<std::string> found;
    // Null bytes, a negative size or one above kMaxBytes leave the result empty. Size 0 with
    // non-null bytes still counts as found, with an empty string.
    if (bytes && size >= 0 && static_cast<size_t>(size) <= kMaxBytes) found.emplace(bytes, static_cast<size_t>(size));
    later([done = std::move(it->second), found = std::move(found)]() mutable { done(std::move(found)); });
    gets_.erase(it);
}

void WebShelf::listed(int request, const char* names) {
    auto it = lists_.find(request);
    if (it == lists_.end()) return;
    // One name a line; anything that is not a shelf name is not the game's.
    std::vector<std::string> all;
    // A null answer reads as no lines, so the caller gets an empty list and not silence.
    std::istringstream in(names ? names : "");
    for (std::string line; std::getline(in, line);)
        if (isShelfName(line)) all.push_back(line);
    // The callback is moved out of the entry first and the entry erased after; the other way
    // round, it would point to a destroyed entry.
    later([done = std::move(it->second), all = std::move(all)]() mutable { done(std::move(all)); });
    lists_.erase(it);
}

}  // namespace cs::web

extern "C" {
EMSCRIPTEN_KEEPALIVE void cs_web_shelf_stored(int request, int ok) {
    if (cs::web::theShelf) cs::web::theShelf->stored(request, ok != 0);
}
EMSCRIPTEN_KEEPALIVE void cs_web_shelf_got(int request, const char* bytes, int size) {
    if (cs::web::theShelf) cs::web::theShelf->got(request, bytes, size);
}
EMSCRIPTEN_KEEPALIVE void cs_web_shelf_listed(int request, const char* names) {
    if (cs::web::theShelf) cs::web::theShelf->listed(request, names);
}
}
