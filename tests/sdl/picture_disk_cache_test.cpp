// Rasterised pictures kept on disk between runs: read back instead of rasterised again, a bad
// entry (short, flipped bits, another key or format) rebuilt and never shown, and the folder
// kept under its byte budget by dropping what was used longest ago.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/TempPath.h"
#include "DrawFixture.h"
#include "engine/sdl/PictureDiskCache.h"
#include "engine/sdl/PictureRasteriser.h"

using namespace cs;
using namespace cs::sdl;
namespace fs = std::filesystem;

namespace {

// Empties the cache folder before each test as well as after, so entries left by a run that broke
// off cannot be read back.
class DiskCache : public ::testing::Test {
protected:
    fs::path folder = cs::testing::tempPath("cs_picture_cache");
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Fills the pixels with a pattern that steps by 7 and wraps at 256, so a shifted or shortened
    // read shows up: with seed 3, byte 40 is 283 - 256 = 27.
    static RasterPixels pixels(int w, int h, uint8_t seed) {
        RasterPixels p;
        p.width = w;
        p.height = h;
        p.rgba.resize(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<uint8_t>(i * 7 + seed);
        return p;
    }
    static RasterJob job(const std::string& file, int w, int h) {
        return {(fs::path(cs::testing::testDataDir()) / file).string(), w, h, SpriteFit::Contain, 0, 0};
    }
};

TEST_F(DiskCache, AnEntryIsReadBackOnlyUnderItsOwnKey) {
    PictureDiskCache cache(folder.string());
    // A key is the hash of the picture file's bytes, then the width and the height of the raster.
    const PictureDiskCache::Key key{0x1234, 64, 32};
    RasterPixels written = pixels(64, 32, 3);
    ASSERT_TRUE(cache.write(key, written));
    auto back = cache.read(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 32);
    EXPECT_EQ(back->rgba, written.rgba);
    EXPECT_FALSE(cache.read({0x1234, 64, 33})) << "another size";
    EXPECT_FALSE(cache.read({0x1235, 64, 32})) << "another file's bytes";
    EXPECT_EQ(cache.counts().hits, 1);
    // The two reads under other keys are plain misses; neither touches the entry that was written.
    EXPECT_EQ(cache.counts().misses, 2);
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "no temporary file is left behind";
}

// Ways an entry goes bad on disk; each one is refused, deleted and made again.
struct Damage {
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything. It gets the
    // entry to spoil and a second picture's entry to copy from.
    void (*apply)(const fs::path& entry, const fs::path& other);
};

void resize(const fs::path& p, uintmax_t size) { fs::resize_file(p, size); }
// Flips one bit of the byte at this offset, so the byte changes whatever it held and the file
// keeps its length.
void flipByte(const fs::path& p, std::streamoff at) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(at);
    char c = 0;
    f.read(&c, 1);
    c = static_cast<char>(c ^ 0x10);
    // Moves back onto the byte just read; a file stream also needs a seek between reading and
    // writing.
    f.seekp(at);
    f.write(&c, 1);
}

class DamagedEntry : public DiskCache, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedEntry, IsRefusedAndRebuiltFromThePicture) {
    auto disk = std::make_shared<PictureDiskCache>(folder.string());
    RasterOutcome fresh;
    {
        // Lives in its own block, so the rasteriser that made the entries is gone before one is
        // damaged, and later ones can share nothing with it but the disk cache.
        PictureRasteriser first(disk);
        fresh = first.make(job("halves.svg", 64, 64));
        ASSERT_FALSE(fresh.failed) << fresh.error;
        ASSERT_EQ(fresh.rasters.size(), 1u);
        first.make(job("quadrants.svg", 40, 40));  // another entry, for a stale copy
    }
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder)) entries.push_back(e.path());
    // One file for each picture made; the choice by size below needs exactly these two.
    ASSERT_EQ(entries.size(), 2u);
    const RasterPixels& made = fresh.rasters[0].pixels;
    // The halves entry is the one of its size.
    fs::path entry = fs::file_size(entries[0]) > fs::file_size(entries[1]) ? entries[0] : entries[1];
    fs::path other = entry == entries[0] ? entries[1] : entries[0];
    // An entry is a 48-byte header followed by the raw pixels. The offsets used by the damages
    // below depend on this layout.
    ASSERT_EQ(fs::file_size(entry), 48 + made.rgba.size());
    GetParam().apply(entry, other);

    // The rasterisation count belongs to the rasteriser and starts again at zero, while the
    // cache's counts go on from the first run.
    PictureRasteriser next(disk);  // a later start
    RasterOutcome again = next.make(job("halves.svg", 64, 64));
    ASSERT_FALSE(again.failed);
    EXPECT_EQ(next.rasterisations(), 1) << "the bad entry was not used";
    EXPECT_EQ(again.rasters[0].pixels.rgba, made.rgba);
    EXPECT_EQ(disk->counts().rejected, 1);

    PictureRasteriser third(disk);  // and the rebuilt entry is good
    RasterOutcome read = third.make(job("halves.svg", 64, 64));
    // Zero here shows that the rebuilt raster was also written back to the disk, not just
    // returned.
    EXPECT_EQ(third.rasterisations(), 0);
    EXPECT_EQ(read.rasters[0].pixels.rgba, made.rgba);
}

// Three damages change the length, HeaderOnly cutting to 20 bytes, inside the 48-byte header. The
// flips keep the length: offsets 8 and 36 hit the header, and 48 + 999 hits the last byte of pixel
// 249. The names become part of the test names, so they must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ways, DamagedEntry,
    ::testing::Values(Damage{"Truncated", [](const fs::path& e, const fs::path&) { resize(e, fs::file_size(e) - 5); }},
                      Damage{"HeaderOnly", [](const fs::path& e, const fs::path&) { resize(e, 20); }},
                      Damage{"Longer", [](const fs::path& e, const fs::path&) { resize(e, fs::file_size(e) + 4); }},
                      Damage{"FlippedPixel", [](const fs::path& e, const fs::path&) { flipByte(e, 48 + 999); }},
                      Damage{"FlippedSize", [](const fs::path& e, const fs::path&) { flipByte(e, 36); }},
                      Damage{"OtherFormat", [](const fs::path& e, const fs::path&) { flipByte(e, 8); }},
                      // Another picture's entry under this name: its header names its own key.
                      Damage{"Stale", [](const fs::path& e, const fs::path& o) { fs::copy_file(o, e, fs::copy_options::overwrite_existing); }}),
    [](const ::testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

TEST_F(DiskCache, ALaterRunReadsBackWhatAnEarlierOneMadeAndAChangedFileIsMadeAfresh) {
    auto disk = std::make_shared<PictureDiskCache>(folder.string());
    // The rasteriser is a temporary and ends with this statement, so the next one can get the
    // picture from the disk alone.
    RasterOutcome made = PictureRasteriser(disk).make(job("halves.svg", 64, 64));
    PictureRasteriser later(disk);
    RasterOutcome read = later.make(job("halves.svg", 64, 64));
    EXPECT_EQ(later.rasterisations(), 0);
    ASSERT_EQ(read.rasters.size(), 1u);
    EXPECT_EQ(read.rasters[0].pixels.rgba, made.rasters[0].pixels.rgba);
    EXPECT_FLOAT_EQ(read.aspect, 2);
    // Made or read back, a raster comes with its see-through cells measured where it was
    // made (the worker, in a window), as the frame taking it in would measure them.
    for (const RasterOutcome* outcome : {&made, &read}) {
        const MadeRaster& r = outcome->rasters[0];
        ASSERT_TRUE(r.coverage);
        // Measured afresh from the very pixels the raster carries, then compared with the cells
        // that came with it.
        Coverage measured(reinterpret_cast<const Color32*>(r.pixels.rgba.data()), r.pixels.width, r.pixels.height, r.pixels.width);
        // The grids must agree in size first, because the comparison below reads columns times
        // rows cells from both.
        ASSERT_EQ(r.coverage->columns(), measured.columns());
        ASSERT_EQ(r.coverage->rows(), measured.rows());
        EXPECT_TRUE(std::equal(measured.cells(), measured.cells() + measured.columns() * measured.rows(), r.coverage->cells()));
    }

    // The same name with other contents: keyed by the bytes, so it is made again.
    fs::path changed = folder / "art" / "halves.svg";
    fs::create_directories(changed.parent_path());
    fs::copy_file(fs::path(cs::testing::testDataDir()) / "quadrants.svg", changed);
    PictureRasteriser third(disk);
    RasterOutcome other = third.make({changed.string(), 64, 64, SpriteFit::Contain, 0, 0});
    // Just the halves picture had been made in this folder, so there was no entry for these bytes
    // to read.
    EXPECT_EQ(third.rasterisations(), 1);
    EXPECT_EQ(other.rasters[0].pixels.width, 64);
    EXPECT_EQ(other.rasters[0].pixels.height, 64);
}

TEST_F(DiskCache, DeferredWritesWaitUntilAskedForButNeverPileUpPastTheirBound) {
    auto disk = std::make_shared<PictureDiskCache>(folder.string());
    // Counts the files under the folder, which need not exist before the first write.
    auto written = [&] {
        long n = 0;
        if (fs::exists(folder))
            for (const auto& e : fs::recursive_directory_iterator(folder)) n += e.is_regular_file();
        return n;
    };
    PictureRasteriser worker(disk);
    // From here on, make keeps finished rasters in memory until writeOne is called or the bound is
    // reached.
    worker.deferWrites(true);
    worker.make(job("halves.svg", 64, 64));
    EXPECT_EQ(written(), 0) << "a small picture waits for a quiet moment";
    // Pictures of about 3 MB each: once the bound is reached, each is written as it is made.
    const int side = 900;
    // Six sizes, 900 to 905, so that each picture has a key of its own and none is read back from
    // an earlier one.
    for (int w = side; w < side + 6; ++w) worker.make(job("quadrants.svg", w, w));
    const size_t each = size_t{side} * side * 4;
    // What still waits may exceed the bound by one picture at most, written here as a lower limit
    // on the files. A picture is 900 x 900 x 4 = 3,240,000 bytes. The sum is unsigned, so the
    // bound has to stay below six pictures, 19,440,000 bytes, or the right side wraps round.
    EXPECT_GE(static_cast<size_t>(written()) * each, 7 * each - PictureRasteriser::kMaxUnwrittenBytes - each)
        << "no more than the bound waits in memory";
    // Writes one waiting raster at a time until it reports that none is left.
    while (worker.writeOne()) {
    }
    EXPECT_EQ(written(), 7);
}

// The window's worker learns a kept picture's shape from the box raster's header and reads only
// the wider raster the fit wants; a box entry whose header or length does not add up is read
// (and rebuilt) the ordinary way.
TEST_F(DiskCache, AKeptShapeComesFromTheHeaderSoOnlyTheWiderRasterIsRead) {
    auto disk = std::make_shared<PictureDiskCache>(folder.string());
    // Covering a 64 x 64 box with a 2:1 picture takes a raster 128 wide, so this job needs a
    // second raster besides the box one.
    const RasterJob cover{job("halves.svg", 64, 64).path, 64, 64, SpriteFit::Cover, 0, 0};
    RasterOutcome made = PictureRasteriser(disk).make(cover);
    ASSERT_EQ(made.rasters.size(), 2u) << "the box raster, then the width a 2:1 picture covering the box wants";
    std::ifstream file(cover.path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The key is worked out here from the file's bytes and the box size, to find the one entry
    // that the second case cuts.
    const fs::path boxEntry = disk->entryPath({PictureDiskCache::hashBytes(bytes.data(), bytes.size()), 64, 64});
    ASSERT_TRUE(fs::exists(boxEntry));
    struct Case {
        const char* name;
        bool cutBoxEntry;
        size_t rasters;
        int rasterised;
    };
    // The order matters, as the first case needs the box entry intact. There the header gives the
    // shape, and just the wider raster comes back. In the second the box is rasterised again and
    // the wider one is still read from the disk: two rasters, one rasterisation.
    for (Case k : {Case{"kept", false, 1, 0}, Case{"box entry cut short", true, 2, 1}}) {
        // Four bytes off the end leave the header whole, so the damage shows only in the length.
        if (k.cutBoxEntry) fs::resize_file(boxEntry, fs::file_size(boxEntry) - 4);
        PictureRasteriser worker(disk);
        worker.shapeFromDisk(true);
        RasterOutcome read = worker.make(cover);
        EXPECT_EQ(worker.rasterisations(), k.rasterised) << k.name;
        ASSERT_EQ(read.rasters.size(), k.rasters) << k.name;
        EXPECT_FLOAT_EQ(read.aspect, 2) << k.name;
        // The wider raster is the last in both cases, whether it comes alone or after the box
        // raster.
        EXPECT_EQ(read.rasters.back().key, made.rasters.back().key) << k.name;
        EXPECT_EQ(read.rasters.back().pixels.rgba, made.rasters.back().pixels.rgba) << k.name;
    }
}

TEST_F(DiskCache, TheFolderKeepsToItsBudgetDroppingWhatWasUsedLongestAgo) {
    const RasterPixels p = pixels(32, 32, 1);  // 4 KiB of pixels
    // 48 + 32 x 32 x 4 = 4,144 bytes, which makes the budget of three entries 12,432.
    const uint64_t entry = 48 + p.rgba.size();
    PictureDiskCache cache(folder.string(), entry * 3);
    auto at = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (uint64_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(cache.write({i, 32, 32}, p));
        // Sets the times by hand, 59, 58 and 57 minutes ago, so the order does not hang on how
        // finely the file system keeps time.
        fs::last_write_time(cache.entryPath({i, 32, 32}), at + std::chrono::minutes(i));
    }
    // Reading renews an entry's time, so from the oldest the order is now 2, 3, 1 and, once
    // written, 4.
    ASSERT_TRUE(cache.read({1, 32, 32})) << "read now: the newest";
    ASSERT_TRUE(cache.write({4, 32, 32}, p));
    // Four entries take 16,576 bytes, one more than the budget allows, so dropping the oldest is
    // enough.
    cache.trim();
    EXPECT_LE(cache.bytesOnDisk(), entry * 3);
    EXPECT_TRUE(fs::exists(cache.entryPath({1, 32, 32})));
    EXPECT_FALSE(fs::exists(cache.entryPath({2, 32, 32}))) << "the oldest went";
    EXPECT_TRUE(fs::exists(cache.entryPath({3, 32, 32})));
    EXPECT_TRUE(fs::exists(cache.entryPath({4, 32, 32})));
}

TEST_F(DiskCache, WhatThisStartUsedGoesLastThoughALongSessionCameAfter) {
    const RasterPixels p = pixels(32, 32, 1);
    const uint64_t entry = 48 + p.rgba.size();
    PictureDiskCache cache(folder.string(), entry * 3);
    ASSERT_TRUE(cache.write({1, 32, 32}, p));  // the start's picture, now
    const auto later = fs::file_time_type::clock::now() + std::chrono::minutes(10);
    for (uint64_t i = 2; i <= 4; ++i) {  // a session's worth after it, each used once
        ASSERT_TRUE(cache.write({i, 32, 32}, p));
        // Entries 2 to 4 are dated 12 to 14 minutes ahead, which makes the first one the oldest by
        // time.
        fs::last_write_time(cache.entryPath({i, 32, 32}), later + std::chrono::minutes(i));
    }
    // One entry has to go. By time alone it would be the first, but that was used at the start, so
    // the second goes in its place.
    cache.trim();
    EXPECT_LE(cache.bytesOnDisk(), entry * 3);
    EXPECT_TRUE(fs::exists(cache.entryPath({1, 32, 32}))) << "the next start draws it again";
    EXPECT_FALSE(fs::exists(cache.entryPath({2, 32, 32}))) << "the oldest of the rest went";
    EXPECT_TRUE(fs::exists(cache.entryPath({4, 32, 32})));
}

TEST_F(DiskCache, AFolderThatCannotBeMadeKeepsNothingAndPicturesStillRasterise) {
    fs::create_directories(folder);
    // A plain file where a parent folder is needed makes creating the folder fail whatever the
    // user's rights are.
    std::ofstream(folder / "file") << "not a folder";
    auto disk = std::make_shared<PictureDiskCache>((folder / "file" / "pictures").string());
    PictureRasteriser r(disk);
    RasterOutcome out = r.make(job("halves.svg", 64, 64));
    ASSERT_FALSE(out.failed);
    EXPECT_EQ(out.rasters[0].pixels.width, 64);
    // The picture was made all the same; the cache just counts nothing as written.
    EXPECT_EQ(disk->counts().written, 0);
}

}  // namespace
