#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/bake/AtlasPack.h"

namespace bake {

// One baked raster in a set's pages.
struct Entry {
    std::string path;
    int page = 0, x = 0, y = 0, width = 0, height = 0;  // where its pixels are
    int boxWidth = 0, boxHeight = 0;  // the box it was made for (a plain picture's pixels are fewer)
};

struct BakedSet {
    std::vector<std::string> pageFiles;
    std::vector<Size> pageSizes;
    std::vector<bool> pageFirst;  // holds what the scene's first frames draw
    std::vector<std::string> pageGroups;  // the group each page belongs to
    std::vector<Entry> entries;
};

// The manifest.json of one scale's folder: see the format in README beside this file.
std::string manifestJson(int scale, const std::map<std::string, float>& aspects,
                         const std::map<std::string, BakedSet>& sets);

}  // namespace bake
