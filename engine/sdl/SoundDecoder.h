#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct SDL_Thread;

namespace cs::sdl {

// A thread of its own that decodes sound files for the mixer (a minute of music takes tens of
// milliseconds), so that the frame that first plays a clip does not wait for it. Start it once
// the mixer is open: chunks are converted to its format.
class SoundDecoder {
public:
    struct Decoded {
        std::string clip;
        Mix_Chunk* chunk = nullptr;  // null: it could not be read; `error` says why
        std::string error;
    };

    SoundDecoder();
    ~SoundDecoder();  // finishes the clip at hand; frees what nobody took
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    bool running() const { return thread_ != nullptr; }
    // Decodes `path` under the name `clip` unless it is asked for already.
    void ask(const std::string& clip, const std::string& path);
    std::vector<Decoded> takeDecoded();  // the caller owns the chunks
    // Waits until nothing is queued or being decoded (for tests).
    void waitUntilIdle();

    // Loads a clip as the mixer plays it, with the buffer trimmed to the sound (any thread).
    static Decoded decode(const std::string& clip, const std::string& path);

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<std::string, std::string>> queue_;  // clip, path
    std::vector<std::string> asked_;                          // queued or being decoded
    std::vector<Decoded> done_;
    bool busy_ = false, stop_ = false;
    SDL_Thread* thread_ = nullptr;  // SDL's, so that what SDL keeps for it is freed when it ends
};

}  // namespace cs::sdl
