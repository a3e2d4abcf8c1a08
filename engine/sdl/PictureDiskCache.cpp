/*
 * Keeps rasters as files, one per key: a fixed header and then the raw RGBA bytes. write() fills a
 * temporary file, renames it into place and calls trim() once enough bytes have gone out; read()
 * hands pixels back when header, length and checksum agree, and then renews the file's time. That
 * modification time is the sole record of use that trim() sorts by, so it carries over between
 * runs. The mutex covers the counters, the folder flag and trimming, while entries are read and
 * written outside it.
 */
#include "engine/sdl/PictureDiskCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace cs::sdl {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'C', 'S', 'P', 'I', 'X', 'E', 'L', 'S'};
constexpr const char* kSuffix = ".rgba";

// Copied to and from the file as raw memory, so the field order is the file format and the numbers
// are in the machine's own byte order.
struct Header {
    char magic[8];
    uint32_t format;
    uint32_t headerBytes;
    uint64_t content;
    int32_t askedWidth, askedHeight;
    int32_t width, height;
    uint64_t checksum;  // of the pixels
};
// 8 + 4 + 4 + 8 + 8 + 8 + 8 = 48 leaves no padding. headerBytes catches a change of size; a
// reordering that keeps the size needs a new kFormat instead.
static_assert(sizeof(Header) == 48);

constexpr int kMaxSide = 16384;

// s must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t rotl(uint64_t v, int s) { return (v << s) | (v >> (64 - s)); }

}  // namespace

// A word at a time: fast enough for a full-screen raster (a few GB/s) and it sees every bit.
uint64_t PictureDiskCache::hashBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The size is part of the seed, so that inputs differing only in zero bytes at the end, whose
    // tail words are equal, still start apart.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (size * 0xC2B2AE3D27D4EB4Full);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        // memcpy, because p + i need not be aligned for a 64-bit read.
        std::memcpy(&w, p + i, 8);
        h ^= w * 0x87C37B91114253D5ull;
        h = rotl(h, 31) * 0x4CF5AD432745937Full;
    }
    uint64_t tail = 0;
    // The last 0 to 7 bytes, lowest first: of 11 bytes the loop above takes 8 and the other 3 land
    // at shifts 0, 8 and 16.
    for (size_t k = 0; i + k < size; ++k) tail |= static_cast<uint64_t>(p[i + k]) << (8 * k);
    h ^= tail * 0x87C37B91114253D5ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

PictureDiskCache::PictureDiskCache(std::string folder, uint64_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes), opened_(fs::file_time_type::clock::now()) {}

std::string PictureDiskCache::entryPath(const Key& key) const {
    char name[64];
    // Content 0xab asked for at 0 x 0 gives "00000000000000ab-0x0.rgba". The longest name, with
    // two 11-character ints, is 45 characters and fits the buffer.
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(key.content), key.width,
                  key.height, kSuffix);
    return (fs::path(folder_) / name).string();
}

PictureDiskCache::Counts PictureDiskCache::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

namespace {

// Checks the key again although the file name already holds it, and bounds both sides: at 16384 x
// 16384 the pixels come to 1 GiB, the most a damaged header can make read() allocate.
bool headerFits(const Header& h, const PictureDiskCache::Key& key) {
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.format == PictureDiskCache::kFormat &&
           h.headerBytes == sizeof h && h.content == key.content && h.askedWidth == key.width &&
           h.askedHeight == key.height && h.width > 0 && h.height > 0 && h.width <= kMaxSide && h.height <= kMaxSide;
}

// The exact file length a header implies: 100 x 50 gives 48 + 20000 = 20048 bytes.
uint64_t entryBytes(const Header& h) { return sizeof h + static_cast<uint64_t>(h.width) * static_cast<uint64_t>(h.height) * 4; }

}  // namespace

std::optional<std::pair<int, int>> PictureDiskCache::rasterSize(const Key& key) const {
    // Opened at its end, so that tellg() gives the length; seekg(0) then goes back for the header.
    std::ifstream in(entryPath(key), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto length = static_cast<uint64_t>(in.tellg());
    Header h{};
    in.seekg(0);
    // A bad entry is neither deleted nor counted here, and a good one keeps its file time: all
    // that is left to read().
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || !headerFits(h, key) || length != entryBytes(h)) return std::nullopt;
    return std::pair{h.width, h.height};
}

std::optional<RasterPixels> PictureDiskCache::read(const Key& key) {
    const std::string path = entryPath(key);
    // Takes the lock for the increment alone, so threads reading different entries do not hold
    // each other up.
    auto count = [this](int Counts::*field) {
        std::lock_guard lock(mutex_);
        ++(counts_.*field);
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        count(&Counts::misses);
        return std::nullopt;
    }
    auto reject = [&]() -> std::optional<RasterPixels> {
        // Closed first, as some systems refuse to remove an open file. A failed removal is
        // ignored: the entry would be rejected again next time.
        in.close();
        std::error_code ec;
        fs::remove(path, ec);
        count(&Counts::rejected);
        return std::nullopt;
    };
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return reject();
    if (!headerFits(h, key)) return reject();
    RasterPixels out;
    out.width = h.width;
    out.height = h.height;
    out.rgba.resize(static_cast<size_t>(h.width) * static_cast<size_t>(h.height) * 4);
    if (!in.read(reinterpret_cast<char*>(out.rgba.data()), static_cast<std::streamsize>(out.rgba.size()))) return reject();
    if (in.peek() != std::char_traits<char>::eof()) return reject();  // longer than it says
    if (hashBytes(out.rgba.data(), out.rgba.size()) != h.checksum) return reject();
    in.close();
    // Read now: the last to be dropped when the folder is trimmed.
    std::error_code ec;
    // An error here is ignored, since the pixels are already verified; the entry merely looks
    // older to trim().
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    count(&Counts::hits);
    return out;
}

// Returns true once the entry stands under its final name. Pixels whose byte count does not match
// their size are refused before the disk is touched.
bool PictureDiskCache::write(const Key& key, const RasterPixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4)
        return false;
    std::error_code ec;
    {
        std::lock_guard lock(mutex_);
        // The folder is made on the first write. After a failure the flag stays false, so the next
        // write tries again.
        if (!folderMade_) {
            fs::create_directories(folder_, ec);
            if (ec) return false;
            folderMade_ = true;
        }
    }
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.headerBytes = sizeof h;
    h.content = key.content;
    h.askedWidth = key.width;
    h.askedHeight = key.height;
    h.width = pixels.width;
    h.height = pixels.height;
    h.checksum = hashBytes(pixels.rgba.data(), pixels.rgba.size());

    const std::string path = entryPath(key);
    // One temporary name per writer, so that two threads or two runs never share one.
    auto tid = std::hash<std::thread::id>{}(std::this_thread::get_id());
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string temp = path + ".tmp" + std::to_string(tid ^ static_cast<size_t>(stamp));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(pixels.rgba.data()), static_cast<std::streamsize>(pixels.rgba.size()));
        // Pushes the buffered bytes out, so that a full disk shows in the stream's state before
        // the test below.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // The temporary file lies in the same folder, so this is a rename within one file system; it
    // replaces an entry already there under the same key.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    bool trimNow;
    {
        std::lock_guard lock(mutex_);
        // With the default budget of 512 MiB the trim comes after 32 MiB of entries, headers
        // included.
        ++counts_.written;
        writtenSinceTrim_ += sizeof h + pixels.rgba.size();
        // Listing the folder after every entry would cost more than the entries: trim once a
        // sixteenth of the budget has been written.
        trimNow = writtenSinceTrim_ * 16 >= budget_;
    }
    // Called after the lock above has ended, because trim() locks the same mutex, which is not
    // recursive.
    if (trimNow) trim();
    return true;
}

uint64_t PictureDiskCache::bytesOnDisk() const {
    uint64_t total = 0;
    std::error_code ec;
    // A folder that does not exist sets ec and gives 0.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    return total;
}

void PictureDiskCache::trim() {
    std::lock_guard lock(mutex_);
    // Reset before the early return too, so a folder within its budget is not listed again until
    // another sixteenth has been written.
    writtenSinceTrim_ = 0;
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        uint64_t size;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    std::error_code ec;
    // Regular files count whatever their name, so a temporary file left by a run that broke off is
    // dropped in its turn.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        Entry e{it->path(), it->last_write_time(e2), it->file_size(e2)};
        if (e2) continue;
        total += e.size;
        entries.push_back(std::move(e));
    }
    if (total <= budget_) return;
    // Oldest first; what this run's start used after everything else.
    // (A file's time is the file system's coarse clock: it may read a little before opened_.)
    const auto startBegin = opened_ - std::chrono::seconds(1), startEnd = opened_ + kStartWindow;
    auto ofStart = [&](const Entry& e) { return e.time >= startBegin && e.time <= startEnd; };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        // Across the two groups, a goes first when b is the one from the start; within a group the
        // older goes first. Files of the start are still dropped if removing all the others is not
        // enough.
        return ofStart(a) != ofStart(b) ? ofStart(b) : a.time < b.time;
    });
    for (const Entry& e : entries) {
        if (total <= budget_) break;
        std::error_code e2;
        // Counted off only when the file really went, so a failed removal makes the loop go on to
        // the next one.
        if (fs::remove(e.path, e2)) total -= e.size;
    }
}

}  // namespace cs::sdl
