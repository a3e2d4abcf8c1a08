#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/PictureVariants.h"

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
        std::string group;  // empty: the base, always loaded with its set
    };
    // A group of pages loaded only while the game is at one of `values` of `variant`.
    struct Group {
        std::string variant;
        std::set<int> values;
    };
    struct Set {
        std::vector<Page> pages;
        std::unordered_map<std::string, std::vector<Picture>> pictures;  // by path under the asset folder
        std::map<std::string, Group> groups;  // by name, the base not among them
        // Whether the page is loaded in that state: a base page always, a group's when the
        // state names its variant at one of its values or does not name its variant.
        bool wanted(const Page& page, const PictureVariants& state) const;
    };

    int scale = 1;
    std::unordered_map<std::string, float> aspects;  // width / height of each picture's document
    std::map<std::string, Set> sets;

    // The manifest in `text`; nothing, with `error` saying what, when any of it is not as the
    // bake writes it (a page file outside the folder, a picture outside its page, ...).
    static std::optional<AtlasManifest> parse(const std::string& text, std::string& error);
};

}  // namespace cs::sdl
