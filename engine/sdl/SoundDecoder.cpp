/*
 * Decodes sounds on one worker thread: ask queues a clip, loop decodes it and adds the result to a
 * done list, and takeDecoded hands that list over. One mutex guards the lists and flags; one
 * condition variable wakes the worker, the other tells waiters that the work has run out.
 */
#include "engine/sdl/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace cs::sdl {

SoundDecoder::SoundDecoder() {
    thread_ = SDL_CreateThread(
        [](void* self) {
            static_cast<SoundDecoder*>(self)->loop();
            return 0;
        },
        "sound decode", this);
}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // The join comes before the chunks are freed, since a clip being decoded when stop_ is set
    // still ends up in done_.
    if (thread_) SDL_WaitThread(thread_, nullptr);
    for (Decoded& d : done_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
}

SoundDecoder::Decoded SoundDecoder::decode(const std::string& clip, const std::string& path) {
    Decoded d{clip, Mix_LoadWAV(path.c_str()), {}};
    // The loader converts in a buffer twice the clip's size and keeps all of it: give the
    // rest back (a minute of music is megabytes).
    if (d.chunk && d.chunk->allocated)
        if (void* fitted = SDL_realloc(d.chunk->abuf, d.chunk->alen)) d.chunk->abuf = static_cast<Uint8*>(fitted);
    if (!d.chunk) d.error = "Audio: can't load sound " + path + " (" + SDL_GetError() + ")";
    return d;
}

void SoundDecoder::ask(const std::string& clip, const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        if (std::find(asked_.begin(), asked_.end(), clip) != asked_.end()) return;
        asked_.push_back(clip);
        queue_.emplace_back(clip, path);
    }
    wake_.notify_one();
}

std::vector<SoundDecoder::Decoded> SoundDecoder::takeDecoded() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void SoundDecoder::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stop_; });
}

void SoundDecoder::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto [clip, path] = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Decoding runs unlocked so that ask and takeDecoded need not wait for a file. Meanwhile
        // busy_ keeps waitUntilIdle from taking the empty queue for the end of the work.
        lock.unlock();
        Decoded d = decode(clip, path);
        lock.lock();
        busy_ = false;
        // From here on the same clip can be asked for, and decoded, again.
        std::erase(asked_, clip);
        done_.push_back(std::move(d));
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace cs::sdl
