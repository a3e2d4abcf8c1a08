#pragma once
#include <cstddef>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cs::sdl {

// A picture rasterised to RGBA pixels, rows top-down, width * 4 bytes a row.
struct RasterPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Rasterised pictures kept in a folder between runs, so that a later start reads them back
// instead of rasterising again. An entry is named by a hash of the picture file's bytes and the
// size it was rasterised for; it holds a header (format, both keys, the raster's size) and a
// checksum of its pixels. Anything that does not add up (a short file, flipped bits, another
// format or key) is deleted and reported as missing, so the caller rasterises afresh. Entries are
// written to a temporary file and renamed into place, so a crash never leaves half an entry
// under a real name. The folder is kept under a byte budget by dropping the entries read or
// written longest ago, except that what this run read or wrote in its first kStartWindow goes
// last: a start draws the same pictures each time, and a long session would otherwise push them
// out (a picture kept in memory all session is never read again), making the next start
// rasterise them. Safe to use from several threads.
class PictureDiskCache {
public:
    struct Key {
        uint64_t content = 0;  // hash of the picture file's bytes
        int width = 0, height = 0;  // the size asked of the rasteriser (0 x 0: its own size)
    };

    explicit PictureDiskCache(std::string folder, uint64_t budgetBytes = kDefaultBudgetBytes);

    std::optional<RasterPixels> read(const Key& key);
    // The raster size an entry holds, from its header alone (its pixels are not read, nor
    // checked: read() does that before anything is shown); none when the entry is missing or
    // its header or length does not add up.
    std::optional<std::pair<int, int>> rasterSize(const Key& key) const;
    bool write(const Key& key, const RasterPixels& pixels);
    // Drops the least recently used entries until the folder holds at most the budget.
    void trim();

    const std::string& folder() const { return folder_; }
    std::string entryPath(const Key& key) const;
    uint64_t bytesOnDisk() const;

    struct Counts {
        int hits = 0, misses = 0, rejected = 0, written = 0;
    };
    Counts counts() const;

    static uint64_t hashBytes(const void* data, size_t size);

    // Ten cases in a 720 x 1280 window make about 340 MB (many sizes of pictures that scale in
    // tweens); at 256 MB a long session pushed out pictures the next one loaded scenes with.
    static constexpr uint64_t kDefaultBudgetBytes = uint64_t{512} << 20;
    static constexpr uint32_t kFormat = 1;
    static constexpr std::chrono::seconds kStartWindow{3};

private:
    std::string folder_;
    uint64_t budget_;
    std::filesystem::file_time_type opened_;  // when this run's start began
    mutable std::mutex mutex_;  // counts and trimming
    Counts counts_;
    uint64_t writtenSinceTrim_ = 0;
    bool folderMade_ = false;
};

}  // namespace cs::sdl
