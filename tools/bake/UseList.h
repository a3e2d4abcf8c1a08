#pragma once
#include <map>
#include <string>
#include <vector>

namespace bake {

enum class Fit { Contain, Cover };

inline constexpr const char* kBaseGroup = "base";

// A group's name read back: "base", or a variant and the values it is drawn at. False when the
// name is neither.
struct GroupName {
    std::string variant;  // empty for the base
    std::vector<int> values;
};
bool readGroupName(const std::string& name, GroupName& out);

// One box a scene drew a picture in, at the reference size, and on how many of the looks at
// the scene it was seen (a size held on screen is seen often, one passed by in a tween rarely).
struct Use {
    std::string scene, path;
    Fit fit = Fit::Contain;
    int width = 0, height = 0;
    int seen = 0;
    bool first = false;  // the scene's first frames after its load drew the picture
    // "base" when the scene draws it whatever the game's state, else the state it is drawn in:
    // a variant and its values ("phone=3", "wall=8,9"); its group of pages is loaded only then.
    std::string group = kBaseGroup;
};

// The lines of a list written by the game's picture lister ("scene fit width height seen first group path",
// '#' starts a comment). A line that does not read is reported and skipped.
struct UseList {
    std::multimap<std::string, Use> byPath;
    int badLines = 0;
};
UseList readUseList(const std::string& text, std::string& firstError);

}  // namespace bake
