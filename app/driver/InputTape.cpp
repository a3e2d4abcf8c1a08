#include "app/driver/InputTape.h"

#include <fstream>
#include <sstream>

namespace cs::app {

bool InputTape::save(const std::string& path) const {
    std::ofstream f(path);
    if (!f) return false;
    f << "casestudio-input 1 seed " << seed << " scene " << scene << "\n";
    for (auto& [frame, events] : frames)
        for (auto& e : events) {
            char k = e.kind == Input::EventKind::Down ? 'D' : e.kind == Input::EventKind::Move ? 'M' : 'U';
            f << frame << ' ' << k << ' ' << e.position.x << ' ' << e.position.y << "\n";
        }
    return static_cast<bool>(f);
}

bool InputTape::load(const std::string& path, InputTape& out, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    std::string magic, seedWord, sceneWord;
    int version = 0;
    std::string header;
    std::getline(f, header);
    std::istringstream hs(header);
    if (!(hs >> magic >> version >> seedWord >> out.seed) || magic != "casestudio-input" || version != 1 ||
        seedWord != "seed") {
        error = path + ": not a recorded input file";
        return false;
    }
    if (hs >> sceneWord && sceneWord == "scene") hs >> out.scene;
    std::string line;
    int lineNo = 1;
    while (std::getline(f, line)) {
        ++lineNo;
        if (line.empty()) continue;
        std::istringstream ls(line);
        int64_t frame;
        char k;
        float x, y;
        if (!(ls >> frame >> k >> x >> y) || (k != 'D' && k != 'M' && k != 'U') || frame < 0) {
            error = path + ": line " + std::to_string(lineNo) + " is malformed";
            return false;
        }
        Input::EventKind kind = k == 'D' ? Input::EventKind::Down : k == 'M' ? Input::EventKind::Move : Input::EventKind::Up;
        out.frames[frame].push_back({kind, {x, y}});
    }
    return true;
}

}  // namespace cs::app
