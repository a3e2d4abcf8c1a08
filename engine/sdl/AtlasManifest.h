#pragma once
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cs::sdl {

// The manifest.json of a folder of baked pictures (see tools/bake/README.md): for each set, its
// atlas pages and where each picture lies in them.
struct AtlasManifest {
    struct Picture {
        int page = 0, x = 0, y = 0, width = 0, height = 0;  // its pixels in the page
        int boxWidth = 0, boxHeight = 0;                    // the box it was made for
    };
    struct Page {
        std::string file;  // in the manifest's folder
        int width = 0, height = 0;
        bool first = true;  // holds what the scene's first frames draw
    };
    struct Set {
        std::vector<Page> pages;
        std::unordered_map<std::string, std::vector<Picture>> pictures;  // by path under the asset folder
    };

    int scale = 1;
    std::unordered_map<std::string, float> aspects;  // width / height of each picture's document
    std::map<std::string, Set> sets;

    // The manifest in `text`; nothing, with `error` saying what, when any of it is not as the
    // bake writes it (a page file outside the folder, a picture outside its page, ...).
    static std::optional<AtlasManifest> parse(const std::string& text, std::string& error);
};

}  // namespace cs::sdl
