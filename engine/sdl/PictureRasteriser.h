#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/PictureDiskCache.h"

namespace cs::sdl {

// What to rasterise of one picture file. An SVG seen for the first time (aspect 0) is
// rasterised for the box, which tells its shape; when the fit wants it wider, once more at that
// width. With the aspect known it is rasterised at `key` pixels wide (0: the width the box and
// fit want). A PNG is decoded at its own size.
struct RasterJob {
    std::string path;
    int boxWidth = 0, boxHeight = 0;
    SpriteFit fit = SpriteFit::Contain;
    float aspect = 0;  // width / height, 0 when not known yet
    int key = 0;
};

// Names a job among those of one picture: by box while its shape is unknown, else by width.
std::string jobName(const RasterJob& job);

struct MadeRaster {
    int key = 0;  // the width asked for (0 for a PNG)
    RasterPixels pixels;
    // Which cells of the pixels are see-through, measured where they were made (on the worker
    // in a window), so that the frame that takes them in does not.
    std::shared_ptr<const Coverage> coverage;
};

struct RasterOutcome {
    bool failed = false;  // the file is missing or broken; `error` says why
    std::string error;
    bool svg = false;
    float aspect = 0;
    std::vector<MadeRaster> rasters;
};

// Turns picture files into pixels, reading each file once and, with a disk cache, reading back
// what an earlier run made. No GPU and no engine: it can run on any one thread at a time.
class PictureRasteriser {
public:
    explicit PictureRasteriser(std::shared_ptr<PictureDiskCache> disk = nullptr) : disk_(std::move(disk)) {}

    RasterOutcome make(const RasterJob& job);
    int rasterisations() const { return rasterisations_; }  // made afresh, not read back

    // With deferred writes, what is made goes to the disk cache only on writeOne(), so that a
    // picture a frame waits for is not held up by writing the others; a copy of each waits in
    // memory meanwhile, at most kMaxUnwrittenBytes of them (beyond that one is written at once).
    static constexpr size_t kMaxUnwrittenBytes = 4u << 20;
    void deferWrites(bool on) { deferWrites_ = on; }
    bool writeOne();  // false when nothing waits to be written

    // An SVG seen for the first time is rasterised for its box only to learn its shape when the
    // fit wants it wider. With this on, a shape the disk cache already knows (from that box
    // raster's header) is taken from there and only the wider raster is read and handed back:
    // half the reading and sending for the window, whose pictures need no such stand-in.
    void shapeFromDisk(bool on) { shapeFromDisk_ = on; }

    // The width an SVG of this aspect gets for a box and fit, at least 1.
    static int wantedWidth(float aspect, int boxWidth, int boxHeight, SpriteFit fit);

private:
    struct Source {
        bool failed = false, svg = false;
        std::string error;
        std::vector<char> bytes;
        uint64_t hash = 0;
        float aspect = 0;
    };
    Source& source(const std::string& path);
    bool raster(Source& s, const std::string& path, int width, int height, RasterPixels& out, std::string& error);

    std::shared_ptr<PictureDiskCache> disk_;
    std::unordered_map<std::string, Source> sources_;
    int rasterisations_ = 0;
    bool deferWrites_ = false;
    bool shapeFromDisk_ = false;
    std::vector<std::pair<PictureDiskCache::Key, RasterPixels>> unwritten_;
    size_t unwrittenBytes_ = 0;
};

}  // namespace cs::sdl
