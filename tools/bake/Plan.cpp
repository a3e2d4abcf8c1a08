#include "tools/bake/Plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

Box rasterBox(float aspect, const Use& use) {
    if (use.fit == Fit::Cover) return {use.width, use.height};
    const float fromHeight = static_cast<float>(use.height) * aspect;
    const int w = std::max(1, static_cast<int>(std::ceil(std::min(static_cast<float>(use.width), fromHeight) - 0.01f)));
    return {w, std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)))};
}

std::set<Box> pickBoxes(const std::map<Box, int>& seenByBox) {
    std::vector<std::pair<Box, int>> byArea(seenByBox.begin(), seenByBox.end());
    std::sort(byArea.begin(), byArea.end(), [](const auto& a, const auto& b) {
        return int64_t{a.first.width} * a.first.height > int64_t{b.first.width} * b.first.height;
    });
    std::set<Box> baked;
    for (const auto& [box, seen] : byArea) {
        if (!baked.empty() && seen < kHeldSeen) continue;
        auto near = [&](const Box& b) {
            return static_cast<float>(b.width) <= box.width * kMergeRatio && static_cast<float>(b.height) <= box.height * kMergeRatio;
        };
        const bool covered = std::any_of(baked.begin(), baked.end(), [&](const Box& b) {
            return b.width >= box.width && b.height >= box.height && near(b);
        });
        if (covered) continue;
        // A box a little wider than a baked one but less tall (a panel at 687 x 1072 and at
        // 666 x 1092): one raster a little larger than that one serves both.
        auto grows = std::find_if(baked.begin(), baked.end(), [&](const Box& b) {
            const Box both{std::max(b.width, box.width), std::max(b.height, box.height)};
            return near(both) && static_cast<double>(both.width) * both.height <= static_cast<double>(b.width) * b.height * kGrowArea;
        });
        if (grows == baked.end()) {
            baked.insert(box);
            continue;
        }
        const Box both{std::max(grows->width, box.width), std::max(grows->height, box.height)};
        baked.erase(grows);
        baked.insert(both);
    }
    return baked;
}

std::string Plan::groupOf(const std::string& set, const std::string& path) const {
    auto s = groups.find(set);
    if (s == groups.end()) return kBaseGroup;
    auto g = s->second.find(path);
    return g == s->second.end() ? kBaseGroup : g->second;
}

Plan makePlan(const UseList& uses, const std::map<std::string, float>& aspects) {
    Plan plan;
    std::set<std::string> scenes;
    for (const auto& [path, use] : uses.byPath)
        if (use.scene != kKeptScene) scenes.insert(use.scene);
    for (auto first = uses.byPath.begin(); first != uses.byPath.end();) {
        const std::string& path = first->first;
        auto last = uses.byPath.upper_bound(path);
        auto aspect = aspects.find(path);
        if (aspect == aspects.end()) {  // the file did not read: reported by the caller
            first = last;
            continue;
        }
        std::map<std::string, std::map<Box, int>> seenByScene;
        std::map<Box, int> seenAll;
        std::set<std::string> drawnFirstIn;
        std::map<std::string, std::string> groupIn;  // by scene; lines that disagree make it base
        bool kept = false, keptFirst = false;
        for (auto it = first; it != last; ++it) {
            const Use& u = it->second;
            const Box b = rasterBox(aspect->second, u);
            seenByScene[u.scene][b] += u.seen;
            seenAll[b] += u.seen;
            kept = kept || u.scene == kKeptScene;
            keptFirst = keptFirst || u.first;
            if (u.first) drawnFirstIn.insert(u.scene);
            auto [group, isNew] = groupIn.emplace(u.scene, u.group);
            if (!isNew && group->second != u.group) group->second = kBaseGroup;
        }
        // Drawn by most scenes (the loading overlay's cover and bar, the coin, the buttons):
        // once, in the shared set. The overlay is drawn while the leaving scene's pictures are
        // gone and the next one's still coming, and the rest need not be read again each load.
        if (kept || seenByScene.size() * 2 > scenes.size()) {
            plan.sets[kSharedSet][path] = pickBoxes(seenAll);
            if (keptFirst) plan.first[kSharedSet].insert(path);
        } else {
            for (const auto& [scene, seen] : seenByScene) {
                plan.sets[scene][path] = pickBoxes(seen);
                if (drawnFirstIn.count(scene)) plan.first[scene].insert(path);
                if (groupIn[scene] != kBaseGroup) plan.groups[scene][path] = groupIn[scene];
            }
        }
        first = last;
    }
    return plan;
}

}  // namespace bake
