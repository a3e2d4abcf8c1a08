/*
 * Stores log lines under one mutex and passes each to an optional sink. A write stamps the line
 * with the clock, stores it and trims old lines when a sink is set, and only then calls the sink.
 * Readers get copies or counts taken under the same lock. Two helpers turn a line or an outside
 * text into printable form.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace cs {

void Log::write(LogLevel level, const std::string& text) {
    Sink sink;
    LogLine line{level, text, 0};
    {
        std::lock_guard lock(mutex_);
        // Runs with mutex_ held, so the clock must not log. Without a clock the time stays 0.
        if (clock_) line.time = clock_();
        lines_.push_back(line);
        sink = sink_;
        // Dropped a batch at a time, so that a line costs the same however long the run.
        if (sink && lines_.size() >= 2 * kKeptWithSink)
            lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(kKeptWithSink));
    }
    // Called on a copy after the lock is released, so a sink may itself log or replace the sink
    // without deadlock.
    if (sink) sink(line);
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void Log::setClock(std::function<double()> clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

std::vector<LogLine> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::contains(const std::string& text) const { return count(text) > 0; }

int Log::count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                           [&](const LogLine& l) { return l.text == text; }));
}

void Log::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string formatLogLine(const LogLine& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f %c ", line.time, line.level == LogLevel::Info ? 'I' : 'E');
    return stamp + line.text;
}

}  // namespace cs

namespace cs {

std::string shownSafely(const std::string& text, size_t most) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < most; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    // With most at 40, a text of 50 characters gives 40 and then "... (50 characters)".
    if (text.size() > most) out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

}  // namespace cs
