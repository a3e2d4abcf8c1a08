#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace cs {

// What the running frame spent its time on beyond the usual steps: a scene load, pictures
// rasterised, case images made. Whoever times the frames takes the notes after each frame;
// when nobody does, only the newest kKeep are kept, so an untimed run holds almost nothing.
class FrameNotes {
public:
    struct Note {
        std::string what;
        double seconds = 0;
    };

    void add(std::string what, double seconds) {
        if (notes_.size() >= kKeep) notes_.erase(notes_.begin());
        notes_.push_back({std::move(what), seconds});
    }
    const std::vector<Note>& notes() const { return notes_; }
    // The notes so far, and a clean record for the next frame.
    std::vector<Note> take() { return std::exchange(notes_, {}); }

    static constexpr std::size_t kKeep = 32;

private:
    std::vector<Note> notes_;
};

// Times a piece of a frame by the wall clock and notes it when it ends, if it took at least
// `atLeast` seconds (a piece of every frame is noted only when it stands out).
class NoteTime {
public:
    NoteTime(FrameNotes& notes, std::string what, double atLeast = 0)
        : notes_(notes), what_(std::move(what)), atLeast_(atLeast), start_(std::chrono::steady_clock::now()) {}
    ~NoteTime() {
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (took >= atLeast_) notes_.add(std::move(what_), took);
    }
    NoteTime(const NoteTime&) = delete;
    NoteTime& operator=(const NoteTime&) = delete;

private:
    FrameNotes& notes_;
    std::string what_;
    double atLeast_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace cs
