#pragma once
#include <map>
#include <string>

namespace bake {

enum class Fit { Contain, Cover };

// One box a scene drew a picture in, at the reference size, and on how many of the looks at
// the scene it was seen (a size held on screen is seen often, one passed by in a tween rarely).
struct Use {
    std::string scene, path;
    Fit fit = Fit::Contain;
    int width = 0, height = 0;
    int seen = 0;
    bool first = false;  // the scene's first frames after its load drew the picture
};

// The lines of a list written by the game's picture lister ("scene fit width height seen first path",
// '#' starts a comment). A line that does not read is reported and skipped.
struct UseList {
    std::multimap<std::string, Use> byPath;
    int badLines = 0;
};
UseList readUseList(const std::string& text, std::string& firstError);

}  // namespace bake
