#include "tools/bake/UseList.h"

#include <sstream>

namespace bake {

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
        in >> u.scene >> fit >> u.width >> u.height >> u.seen >> first;
        u.first = first == 1;
        std::getline(in >> std::ws, u.path);
        const bool ok = in.eof() && !u.scene.empty() && (fit == "contain" || fit == "cover") && u.width > 0 &&
                        u.height > 0 && u.width <= 16384 && u.height <= 16384 && u.seen > 0 && (first == 0 || first == 1) && !u.path.empty() &&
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
