#pragma once
#include <string>

namespace cs::content {

// Where the case sits on the decorating canvas, and how large: centred on the cutting mat, in
// the room between the shelf and the trays and tools along the foot of the screen.
inline constexpr float kCaseScale = 0.85f;
inline constexpr float kCaseY = 18;

// The picture of phone `p`'s case; suffixes pick its shadow and gloss.
inline std::string casePicture(int p, const char* suffix = "") {
    return "cases/case_" + std::to_string(p) + suffix + ".svg";
}

}  // namespace cs::content
