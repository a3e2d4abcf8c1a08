#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tools/bake/UseList.h"

namespace bake {

// The box a picture is rasterised into, at the reference size: a picture drawn to keep its
// aspect gets the largest box of its aspect inside the box it is drawn in; one stretched over
// its box (the game's usual way) is rasterised stretched, at the box itself, which is what the
// GPU would make of it and never more pixels.
struct Box {
    int width = 0, height = 0;
    auto operator<=>(const Box&) const = default;
};
Box rasterBox(float aspect, const Use& use);

// Which rasters go into which set: per set, each picture with the boxes it is baked for.
struct Plan {
    std::map<std::string, std::map<std::string, std::set<Box>>> sets;  // set -> path -> boxes
    // set -> the pictures its scene's first frames drew: they go on pages of their own, read
    // before the scene's first frame; the others' pages come after it.
    std::map<std::string, std::set<std::string>> first;
    // set -> path -> the group of pages it goes to (a path absent is in the base group).
    std::map<std::string, std::map<std::string, std::string>> groups;
    std::string groupOf(const std::string& set, const std::string& path) const;
};

inline constexpr const char* kSharedSet = "shared";
inline constexpr const char* kKeptScene = "Kept";  // what the objects kept across loads draw

// A picture drawn by the objects kept across loads (the ads' screens, toasts) or by more than
// half of the scenes (the loading overlay each scene has) goes to the shared set, which is
// always loaded; the rest to the set of each scene that draws it, so that a scene holds only
// its own pictures (one used by a few scenes is in each of their sets, and only one scene's set
// is loaded at a time). In a scene's set each picture keeps the group the lister gave it; the
// shared set is all base.
Plan makePlan(const UseList& uses, const std::map<std::string, float>& aspects);

inline constexpr int kHeldSeen = 6;  // looks, about a second on screen
inline constexpr float kMergeRatio = 1.6f;
inline constexpr double kGrowArea = 1.15;  // a baked box grows by at most this much to serve another

// The boxes baked for one picture out of (box, times seen) pairs: the largest, and below it
// each box held on screen (seen at least kHeldSeen times) that no box baked so far covers
// within kMergeRatio on both sides. A box passed by in a tween, or near a baked one, is drawn
// from a larger raster, scaled down a little on the GPU; a box larger than a baked one on one
// side only grows that one (by at most kGrowArea) to cover both.
std::set<Box> pickBoxes(const std::map<Box, int>& seenByBox);

}  // namespace bake
