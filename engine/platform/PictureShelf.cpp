/*
 * Stores pictures as named byte strings, either in a map or as files in a folder, and answers
 * through callbacks that run before the call returns. The folder shelf checks a name before it
 * opens or removes a file under it, and writes new bytes to a part file that is renamed into
 * place, so a reader meets the old picture or the new one, not half of one. Errors logged before
 * an engine is attached are held and passed to its log on attachment.
 */
#include "engine/platform/PictureShelf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"

namespace cs {

namespace fs = std::filesystem;

PictureShelf::~PictureShelf() {
    // Lines still held here never reached a log, so they go to stderr instead of being lost.
    for (const std::string& line : held_) std::fprintf(stderr, "%s\n", line.c_str());
}

void PictureShelf::attachTo(EngineLink& engine) {
    engine_ = &engine;
    log_ = &engine.log();
    // Covers errors from before the log was known, such as those of the folder shelf's
    // constructor. Clearing the list keeps the destructor from printing them again.
    for (const std::string& line : held_) log_->error(line);
    held_.clear();
}

void PictureShelf::logError(const std::string& line) {
    if (log_) log_->error(line);
    else held_.push_back(line);
}

namespace {

bool endsWith(const std::string& s, const std::string& end) {
    // The length is compared first because the unsigned subtraction would wrap for a string
    // shorter than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: after 4 of 10, the next call starts at byte 4
        // with 6 left. An interrupted call is repeated, while a result of zero counts as failure,
        // which keeps the loop from spinning.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool PictureShelf::isShelfName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the characters allowed below include no
    // slash, so a name cannot point outside the folder.
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    return true;
}

// ---- memory ----

void MemoryShelf::put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) {
    bool ok = isShelfName(name);
    if (ok) files_[name] = bytes;
    if (done) done(ok);
}

void MemoryShelf::get(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    auto it = files_.find(name);
    // An unknown name gives nullopt, which differs from a stored empty picture: that gives an
    // empty string.
    if (done) done(it == files_.end() ? std::nullopt : std::optional<std::string>(it->second));
}

void MemoryShelf::remove(const std::string& name) { files_.erase(name); }

void MemoryShelf::list(std::function<void(std::vector<std::string>)> done) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) names.push_back(name);
    if (done) done(std::move(names));
}

// ---- a folder ----

FolderShelf::FolderShelf(std::string folder) : folder_(std::move(folder)) {
    // Paths are formed as folder_ + name, so the separator has to be part of folder_.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        logError("The gallery folder cannot be made: " + folder_ + " (" + ec.message() + ")");
        return;
    }
    // A picture whose writing was cut short never reached its name: it goes.
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (endsWith(name, kPartSuffix) && isShelfName(name)) fs::remove(e.path(), ec);
    }
}

bool FolderShelf::store(const std::string& name, const std::string& bytes) {
    // The part file lies beside its target, so the rename stays within one file system and
    // replaces an older picture in a single step.
    const std::string path = folder_ + name, part = path + kPartSuffix;
    step();
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    step();
    bool ok = writeAll(fd, bytes);
    step();
    // The bytes are synced before the rename; otherwise a power cut could leave the final name on
    // a file whose contents never reached the disk.
    ok = ok && ::fsync(fd) == 0;
    // close stands to the left of && so that the descriptor is released even when writing or
    // syncing has failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        step();
        ok = ::rename(part.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        // put builds its message from errno, which unlink could overwrite, so the value is saved
        // around it.
        const int error = errno;
        ::unlink(part.c_str());
        errno = error;
        return false;
    }
    // The rename itself is kept once the folder is synced.
    step();
    // A folder that cannot be opened does not fail the store, as the picture already has its name
    // by now.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void FolderShelf::put(const std::string& name, const std::string& bytes, std::function<void(bool)> done) {
    bool ok = isShelfName(name) && store(name, bytes);
    if (!ok) logError("A picture could not be kept: " + folder_ + name + " (" + std::strerror(errno) + ")");
    if (done) done(ok);
}

void FolderShelf::get(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> bytes;
    if (isShelfName(name)) {
        std::ifstream in(folder_ + name, std::ios::binary);
        std::error_code ec;
        const auto size = fs::file_size(folder_ + name, ec);
        // The size is checked before the buffer is allocated, so an oversized file costs no memory
        // and reads as absent.
        if (in && !ec && size <= kMaxBytes) {
            std::string read(static_cast<size_t>(size), '\0');
            // A file that has shrunk since its size was taken makes the read fail, and the caller
            // gets nullopt instead of a padded picture.
            if (in.read(read.data(), static_cast<std::streamsize>(read.size()))) bytes = std::move(read);
        }
    }
    if (done) done(std::move(bytes));
}

void FolderShelf::remove(const std::string& name) {
    if (!isShelfName(name)) return;
    step();
    ::unlink((folder_ + name).c_str());
}

void FolderShelf::list(std::function<void(std::vector<std::string>)> done) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        // Part files are left out because they are not finished pictures. A folder that cannot be
        // read gives an empty list, as the iterator then starts at its end.
        if (isShelfName(name) && !endsWith(name, kPartSuffix) && e.is_regular_file(ec)) names.push_back(name);
    }
    if (done) done(std::move(names));
}

}  // namespace cs
