/*
 * Writes the description of the baked pages as JSON text, from data the caller has already worked
 * out; it touches no files. Ordered JSON keeps the keys as they are inserted and the maps are
 * walked in sorted order, so equal input gives equal text.
 */
#include "tools/bake/Manifest.h"

#include <nlohmann/json.hpp>

#include "tools/bake/UseList.h"

namespace bake {

std::string manifestJson(int scale, const std::map<std::string, float>& aspects,
                         const std::map<std::string, BakedSet>& sets) {
    nlohmann::ordered_json m;
    m["format"] = 1;
    m["scale"] = scale;
    m["reference"] = {720, 1280};
    nlohmann::ordered_json shapes = nlohmann::ordered_json::object();
    for (const auto& [path, aspect] : aspects) shapes[path] = aspect;
    m["aspects"] = shapes;
    nlohmann::ordered_json jsets = nlohmann::ordered_json::object();
    for (const auto& [name, set] : sets) {
        nlohmann::ordered_json s;
        s["pages"] = nlohmann::ordered_json::array();
        // The page vectors run in parallel and must be equally long. A file name must end in a
        // four-character extension, which is cut off for the raw name: a.png gives a.rgba.lz4.
        for (size_t i = 0; i < set.pageFiles.size(); ++i)
            s["pages"].push_back({{"file", set.pageFiles[i]},
                                  {"raw", set.pageFiles[i].substr(0, set.pageFiles[i].size() - 4) + ".rgba.lz4"},
                                  {"width", set.pageSizes[i].width},
                                  {"height", set.pageSizes[i].height},
                                  {"first", static_cast<bool>(set.pageFirst[i])},
                                  {"group", set.pageGroups[i]}});
        // What each group but the base is loaded for.
        s["groups"] = nlohmann::ordered_json::object();
        // Several pages may share a group; they write the same entry again, so it appears once.
        for (const std::string& groupName : set.pageGroups) {
            GroupName group;
            if (groupName == kBaseGroup || !readGroupName(groupName, group)) continue;
            s["groups"][groupName] = {{"variant", group.variant}, {"values", group.values}};
        }
        // Each picture is an array without keys, so the order of its values is part of the format.
        s["pictures"] = nlohmann::ordered_json::array();
        for (const Entry& e : set.entries)
            s["pictures"].push_back({e.path, e.page, e.x, e.y, e.width, e.height, e.boxWidth, e.boxHeight});
        jsets[name] = s;
    }
    m["sets"] = jsets;
    return m.dump(1) + "\n";
}

}  // namespace bake
