/*
 * Collects the figures of each frame and writes them as the text of report(). The frame loop calls
 * frameBegins and frameEnds in pairs: the first remembers the scene and time and empties the
 * engine's notes, the second takes the notes made since and files them with the frame's duration.
 * Along the way it keeps the frames at which total and private memory peaked and the moment of the
 * first interactive frame.
 */
#include "app/RunStats.h"

#include <cstdio>

#include "app/ProcessFigures.h"
#include "content/Scenes.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

namespace {

std::string format(const char* pattern, double value) {
    // snprintf cuts longer text to 63 characters, so patterns have to stay short.
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Counts 1024 * 1024 bytes to the megabyte: 1572864 bytes show as "1.5 MB".
std::string megabytes(uint64_t bytes) { return format("%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0)); }

std::string noteText(const FrameNotes::Note& note) {
    // A count without a time (the renderer may not time its work) shows as the count alone.
    return note.seconds < 0 ? note.what : note.what + " " + milliseconds(note.seconds);
}

}  // namespace

std::string milliseconds(double seconds) { return format("%.3f ms", seconds * 1000.0); }

// An empty reader is replaced by the system's figure, so peakNow_ and privateNow_ can be called
// without a check.
RunStats::RunStats(std::string frames, bool window, PeakReader peakNow, PeakReader privateNow)
    : frames_(std::move(frames)),
      window_(window),
      peakNow_(peakNow ? std::move(peakNow) : PeakReader(peakResidentBytesNow)),
      privateNow_(privateNow ? std::move(privateNow) : PeakReader(privateResidentBytesNow)) {}

void RunStats::frameBegins(Engine& engine) {
    sceneAtStart_ = engine.scenes().activeName();
    frameAt_ = engine.time().realTime;
    engine.frameNotes().take();  // what came before the frame is not the frame's
}

void RunStats::frameEnds(Engine& engine, double seconds) {
    // Taken once, because the peaks below and the frame record all need the same notes; the peaks
    // copy them and record() gets the original last.
    std::vector<FrameNotes::Note> notes = engine.frameNotes().take();
    const std::string scene = window_ ? engine.scenes().activeName() : sceneAtStart_;
    // Strictly greater, so the peak stays with the first frame that reached it. The frame is
    // recorded only further down, hence the + 1 for its number.
    if (const std::optional<uint64_t> peak = peakNow_(); peak && *peak > peak_.bytes)
        peak_ = {*peak, stats_.frames() + 1, frameAt_, scene, notes};
    if (const std::optional<uint64_t> now = privateNow_(); now && *now > privatePeak_.bytes)
        privatePeak_ = {*now, stats_.frames() + 1, frameAt_, scene, notes};
    stats_.record(frameAt_, seconds, std::move(notes));
    // Runs once, at the end of the first frame whose scene is neither empty nor the first scene;
    // after that start_ is set. A start given through setStart beforehand is kept too.
    if (!start_ && !scene.empty() && scene != content::kFirstScene) {
        const ProcessAge age = processAge();
        setStart(age.seconds, age.sinceProcessStart, scene);
    }
}

void RunStats::setStart(double age, bool sinceProcessStart, std::string scene) {
    start_ = Start{age, sinceProcessStart, std::move(scene)};
}

std::string RunStats::report() const {
    std::string out = "--- stats (" + frames_ + ") ---\n";
    out += "frames: " + std::to_string(stats_.frames()) + "\n";
    out += "frame time: median " + milliseconds(stats_.median()) + ", 99th " + milliseconds(stats_.percentile(99)) +
           ", max " + milliseconds(stats_.max()) + "\n";
    out += "slowest frames:\n";
    for (const FrameStats::Frame& f : stats_.slowest()) {
        out += "  frame " + std::to_string(f.number) + format(" at %.2f s: ", f.at) + milliseconds(f.seconds);
        if (f.notes.empty()) out += "; nothing noted";
        for (const FrameNotes::Note& n : f.notes) out += "; " + noteText(n);
        out += "\n";
    }
    // Read from the system when the report is made, while the frame named after the peak comes
    // from the readings taken at each frame's end.
    const std::optional<uint64_t> peak = peakResidentBytes(), now = residentBytes();
    out += "peak memory: " + (peak ? megabytes(*peak) + " (VmHWM)" : std::string("unknown"));
    // The frame number stays 0 until a reading has been stored, so without one the report leaves
    // the frame out.
    if (peak_.frame > 0) {
        out += ", reached by frame " + std::to_string(peak_.frame) + format(" at %.2f s", peak_.at) + " (" + peak_.scene;
        for (const FrameNotes::Note& n : peak_.notes) out += "; " + noteText(n);
        out += ")";
    }
    if (now) out += ", at exit " + megabytes(*now) + " (VmRSS)";
    out += "\n";
    if (privatePeak_.frame > 0)
        out += "peak private memory: " + megabytes(privatePeak_.bytes) + " (RssAnon), reached by frame " +
               std::to_string(privatePeak_.frame) + format(" at %.2f s", privatePeak_.at) + " (" + privatePeak_.scene + ")\n";
    // A run that ended before any interactive frame has no start time and says so.
    if (start_)
        out += "start: " + format("%.3f s", start_->seconds) +
               (start_->sinceProcessStart ? " from process start" : " from loading the game's code") +
               " to the first interactive frame (" + start_->scene + ")\n";
    else
        out += "start: no interactive frame\n";
    return out;
}

}  // namespace cs::app
