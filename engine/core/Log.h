#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace cs {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    double time;  // simulated seconds since the run started
};

// The engine's log. Every line is handed to the sink (the app prints them) and kept for reading
// back (tests do): all of them while there is no sink, the last kKeptWithSink once the sink has
// them, so that a day-long run does not hold a day of lines. Lines may arrive from an SDK's
// worker thread, hence the lock.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void info(const std::string& text) { write(LogLevel::Info, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);

    void setSink(Sink sink);
    void setClock(std::function<double()> clock);

    std::vector<LogLine> lines() const;
    bool contains(const std::string& text) const;  // a whole line equal to text
    int count(const std::string& text) const;
    void clear();

    static constexpr std::size_t kKeptWithSink = 1000;

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    Sink sink_;
    std::function<double()> clock_;
};

// "12.350 I Click To Start"
std::string formatLogLine(const LogLine& line);

// A text read from outside (a save, a file), fit to be quoted in a log line: printable ASCII
// kept, anything else (control characters, escape sequences, other bytes) shown as '?', and a
// long text cut after `most` characters with its full length said.
std::string shownSafely(const std::string& text, size_t most = 40);

}  // namespace cs
