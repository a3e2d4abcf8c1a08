/*
 * Parses the text list of picture uses into records keyed by picture path, checking each field as
 * it goes. Group names have a small grammar of their own, which the line reader uses as one of its
 * checks. Bad lines are counted and the first is quoted, so the caller can decide whether to go
 * on.
 */
#include "tools/bake/UseList.h"

#include <sstream>

namespace bake {

bool readGroupName(const std::string& name, GroupName& out) {
    out = {};
    if (name == kBaseGroup) return true;
    const size_t eq = name.find('=');
    if (eq == 0 || eq == std::string::npos || eq > 32) return false;
    out.variant = name.substr(0, eq);
    for (char c : out.variant)
        if (c < 'a' || c > 'z') return false;
    std::istringstream values(name.substr(eq + 1));
    std::string value;
    while (std::getline(values, value, ',')) {
        // Four digits at most keeps std::stoi within range.
        if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos) return false;
        const int v = std::stoi(value);
        if (!out.values.empty() && v <= out.values.back()) return false;  // rising, each once
        out.values.push_back(v);
    }
    // getline yields no empty value after a final comma, so "wall=8," would pass the loop; the
    // last character is checked for that. "wall=" fails for having no values.
    return !out.values.empty() && name.back() != ',';
}

UseList readUseList(const std::string& text, std::string& firstError) {
    UseList list;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        Use u;
        std::string fit;
        int first = -1;
        GroupName group;
        in >> u.scene >> fit >> u.width >> u.height >> u.seen >> first >> u.group;
        u.first = first == 1;
        // The path is the rest of the line, so it may contain spaces. If an earlier field did not
        // parse, the stream has already failed and the path stays empty, which rejects the line.
        std::getline(in >> std::ws, u.path);
        const bool ok = in.eof() && !u.scene.empty() && (fit == "contain" || fit == "cover") && u.width > 0 &&
                        u.height > 0 && u.width <= 16384 && u.height <= 16384 && u.seen > 0 && (first == 0 || first == 1) && readGroupName(u.group, group) && !u.path.empty() &&
                        u.path[0] != '/' && u.path.find("..") == std::string::npos;
        if (!ok) {
            if (list.badLines++ == 0) firstError = "line " + std::to_string(number) + ": " + line;
            continue;
        }
        u.fit = fit == "contain" ? Fit::Contain : Fit::Cover;
        list.byPath.emplace(u.path, u);
    }
    return list;
}

}  // namespace bake
