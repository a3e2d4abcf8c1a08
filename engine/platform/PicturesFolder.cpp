/*
 * Saves a picture the player asked for into their pictures folder, without replacing a file
 * already there. DesktopPlatform::sharePicture takes the folder from the environment through
 * gamePicturesFolder, hands it to saveNewPicture, and turns the returned path into a message with
 * shownPath. An empty string is the failure value between these steps, and the reason for a failed
 * save travels separately in `error`. The bytes go to a .part file that is synced before it gets
 * its final name, so that name stands for a complete picture. Platform::sharePicture writes no
 * file and records the call in memory instead.
 */
#include "engine/platform/PicturesFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/EngineLink.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace cs {

namespace fs = std::filesystem;

namespace {

// An absolute path of printable characters with no "." or ".." step, at most 4095 bytes.
bool plainAbsolutePath(const char* p) {
    if (!p || p[0] != '/') return false;
    const std::string path(p);
    if (path.size() >= 4096) return false;
    // Bytes from 0x80 up pass, so UTF-8 folder names are accepted.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return false;
    for (const auto& step : fs::path(path))
        if (step == "." || step == "..") return false;
    return true;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// O_EXCL makes the open fail if the path exists, so the caller removes an old file first. write
// may take only part of the bytes, so the loop goes on from `done`, and a call interrupted by a
// signal is repeated.
bool writeWhole(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released after a failed write
    // or sync too.
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace

std::string gamePicturesFolder(const char* xdgPictures, const char* home) {
    std::string base;
    // The XDG folder or the home must exist already, while Pictures and the game's folder are made
    // later by saveNewPicture.
    if (plainAbsolutePath(xdgPictures) && isFolder(xdgPictures)) base = withoutTrailingSlash(xdgPictures);
    else if (plainAbsolutePath(home) && isFolder(home)) base = withoutTrailingSlash(home) + "/Pictures";
    if (base.empty()) return "";
    return base + "/Case Studio";
}

std::string saveNewPicture(const std::string& folder, const std::string& fileName, const std::string& png,
                           std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !isFolder(folder)) {
        error = "the folder cannot be made (" + (ec ? ec.message() : std::string("not a folder")) + ")";
        return "";
    }
    const fs::path name(fileName);
    const std::string stem = name.stem().string(), ext = name.extension().string();
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = folder;
        candidate.append("/").append(stem);
        // For x.png the names tried are x.png, x-2.png and so on up to x-999.png.
        if (n > 1) candidate.append("-").append(std::to_string(n));
        candidate.append(ext);
        if (fs::exists(candidate, ec)) continue;
        const std::string part = candidate + ".part";
        ::unlink(part.c_str());
        if (!writeWhole(part, png)) {
            error = std::strerror(errno);
            ::unlink(part.c_str());
            return "";
        }
        // A link, not a rename: a file that appeared under the name meanwhile is never replaced.
        if (::link(part.c_str(), candidate.c_str()) == 0) {
            ::unlink(part.c_str());
            return candidate;
        }
        const int why = errno;
        ::unlink(part.c_str());
        // EEXIST means the name was taken after the exists check, so the next number is tried; any
        // other error ends the search.
        if (why != EEXIST) {
            error = std::strerror(why);
            return "";
        }
    }
    error = "too many pictures of that name";
    return "";
}

std::string shownPath(const std::string& path, const char* home) {
    if (!plainAbsolutePath(home)) return path;
    const std::string h = withoutTrailingSlash(home);
    // The slash check keeps a sibling folder out: with home /home/u, /home/u2/x.png is returned as
    // it is, while /home/u/x.png becomes ~/x.png.
    if (path.size() <= h.size() || path.compare(0, h.size(), h) != 0 || path[h.size()] != '/') return path;
    std::string shown(1, '~');
    shown.append(path, h.size(), std::string::npos);
    return shown;
}

std::string Platform::sharePicture(const std::string& fileName, const std::string& png) {
    sharedPictures.push_back(fileName);
    lastSharedPicture = png;
    return png.empty() ? "Sorry, the picture could not be made" : "Picture saved";
}

std::string DesktopPlatform::sharePicture(const std::string& fileName, const std::string& png) {
    const char* home = std::getenv("HOME");
    const std::string folder = gamePicturesFolder(std::getenv("XDG_PICTURES_DIR"), home);
    if (folder.empty()) {
        logError("No pictures folder: XDG_PICTURES_DIR and HOME name no folder");
        return "Sorry, there is no folder for pictures";
    }
    std::string error;
    const std::string path = saveNewPicture(folder, fileName, png, error);
    if (path.empty()) {
        logError("The picture could not be saved in " + folder + ": " + error);
        return "Sorry, the picture could not be saved";
    }
    if (engine_) engine_->log().info("Picture saved: " + path);
    return "Saved to " + shownPath(path, home);
}

}  // namespace cs
