#include "app/driver/InputTape.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <sys/stat.h>

#include "app/driver/NumberText.h"

namespace cs::app {

namespace {
// The letter of each kind of event in the file.
struct KindLetter {
    Input::EventKind kind;
    char letter;
};
constexpr KindLetter kLetters[] = {{Input::EventKind::Down, 'D'},
                                   {Input::EventKind::Move, 'M'},
                                   {Input::EventKind::Up, 'U'},
                                   {Input::EventKind::Back, 'B'}};

char letterOf(Input::EventKind kind) {
    for (const KindLetter& k : kLetters)
        if (k.kind == kind) return k.letter;
    return '?';
}

const KindLetter* kindOf(const std::string& word) {
    for (const KindLetter& k : kLetters)
        if (word.size() == 1 && k.letter == word[0]) return &k;
    return nullptr;
}

// The words of a line split at single spaces; an empty word (two spaces, one at an end) is
// kept, so that it is refused.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ' ') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Reads the file line by line into `take` (which returns false to stop), refusing a file larger
// than kMaxBytes or a line longer than kMaxLine; never holds more than a line, so a device that
// never ends (like /dev/zero) is cut off.
bool readLines(const std::string& path, const std::function<bool(const std::string&, size_t)>& take, std::string& error) {
    struct stat st {};
    const std::string tooLarge = path + ": larger than " + std::to_string(InputTape::kMaxBytes / (1024 * 1024)) + " MB";
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = path + " is a folder, not a recorded input file";
        return false;
    }
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > InputTape::kMaxBytes) {
        error = tooLarge;
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string line;
    size_t lineNo = 1;
    int64_t bytes = 0;
    bool ok = true;
    char buf[1 << 16];
    for (size_t n; ok && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
        bytes += static_cast<int64_t>(n);
        if (bytes > InputTape::kMaxBytes) {  // one that grows while read, or is no file at all
            error = tooLarge;
            ok = false;
            break;
        }
        for (size_t i = 0; ok && i < n; ++i) {
            if (buf[i] == '\n') {
                ok = take(line, lineNo++);
                line.clear();
            } else if (line.size() >= InputTape::kMaxLine) {
                error = path + ": line " + std::to_string(lineNo) + " is longer than " + std::to_string(InputTape::kMaxLine) +
                        " characters";
                ok = false;
            } else {
                line += buf[i];
            }
        }
    }
    if (ok && std::ferror(f)) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        ok = false;
    }
    std::fclose(f);
    if (ok && !line.empty()) ok = take(line, lineNo);
    return ok;
}

bool readHeader(const std::string& line, InputTape& out) {
    std::vector<std::string> w = words(line);
    if (w.size() != 4 && w.size() != 6) return false;
    if (w[0] != "casestudio-input" || w[1] != "1" || w[2] != "seed") return false;
    std::optional<uint64_t> seed = wholeNumber(w[3], 0, UINT64_MAX);
    if (!seed) return false;
    out.seed = *seed;
    if (w.size() == 6) {
        if (w[4] != "scene" || w[5].empty()) return false;
        out.scene = w[5];
    }
    return true;
}

bool readEvent(const std::string& line, InputTape& out) {
    std::vector<std::string> w = words(line);
    if (w.size() != 4) return false;
    std::optional<uint64_t> frame = wholeNumber(w[0], 0, static_cast<uint64_t>(InputTape::kMaxFrame));
    const KindLetter* kind = kindOf(w[1]);
    std::optional<double> x = decimalNumber(w[2], -InputTape::kMaxCoordinate, InputTape::kMaxCoordinate);
    std::optional<double> y = decimalNumber(w[3], -InputTape::kMaxCoordinate, InputTape::kMaxCoordinate);
    if (!frame || !kind || !x || !y) return false;
    out.frames[static_cast<int64_t>(*frame)].push_back({kind->kind, {static_cast<float>(*x), static_cast<float>(*y)}});
    return true;
}

}  // namespace

bool InputTape::save(const std::string& path, std::string& error) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << "casestudio-input 1 seed " << seed << " scene " << scene << "\n";
    for (auto& [frame, events] : frames)
        for (auto& e : events) text << frame << ' ' << letterOf(e.kind) << ' ' << e.position.x << ' ' << e.position.y << "\n";
    const std::string all = text.str();
    // Every byte must reach the file: a full disk shows at the write, the flush or the close.
    bool ok = std::fwrite(all.data(), 1, all.size(), f) == all.size();
    ok = std::fflush(f) == 0 && ok;
    if (!ok) error = std::strerror(errno);
    if (std::fclose(f) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool InputTape::load(const std::string& path, InputTape& out, std::string& error) {
    bool headed = false;
    auto take = [&](const std::string& line, size_t lineNo) {
        if (!headed) {
            headed = readHeader(line, out);
            if (!headed) error = path + ": not a recorded input file";
            return headed;
        }
        if (line.empty() || readEvent(line, out)) return true;
        error = path + ": line " + std::to_string(lineNo) + " is malformed";
        return false;
    };
    if (!readLines(path, take, error)) return false;
    if (!headed) error = path + ": not a recorded input file";
    return headed;
}

}  // namespace cs::app
