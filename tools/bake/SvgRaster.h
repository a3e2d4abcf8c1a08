#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Pixels in straight (not premultiplied) RGBA, row 0 at the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// An SVG file read once, rasterised at any width with librsvg.
class SvgPicture {
public:
    // False, with `error` set, when the file is missing or is no SVG librsvg can draw.
    bool load(const std::string& file, std::string& error);
    float aspect() const { return aspect_; }  // width / height of its document
    // The whole document stretched over width x height pixels.
    bool raster(int width, int height, Pixels& out, std::string& error) const;

private:
    std::vector<char> bytes_;
    double docWidth_ = 1, docHeight_ = 1;
    float aspect_ = 1;
};

}  // namespace bake
