/*
 * Writes recorded input events to a text file and reads them back. A header line carries the
 * format number, the seed and the scene; each further line is one event, with its frame, a letter
 * for its kind and a position. Saving and loading share one letter table, so a letter means the
 * same both ways.
 */
#include "app/driver/InputTape.h"

#include <fstream>
#include <sstream>

namespace cs::app {

namespace {
// The letter of each kind of event in the file.
struct KindLetter {
    Input::EventKind kind;
    char letter;
};
constexpr KindLetter kLetters[] = {{Input::EventKind::Down, 'D'},
                                   {Input::EventKind::Move, 'M'},
                                   {Input::EventKind::Up, 'U'},
                                   {Input::EventKind::Back, 'B'}};

char letterOf(Input::EventKind kind) {
    for (const KindLetter& k : kLetters)
        if (k.kind == kind) return k.letter;
    return '?';
}

const KindLetter* kindOf(char letter) {
    for (const KindLetter& k : kLetters)
        if (k.letter == letter) return &k;
    return nullptr;
}
}  // namespace

bool InputTape::save(const std::string& path) const {
    std::ofstream f(path);
    if (!f) return false;
    f << "casestudio-input 1 seed " << seed << " scene " << scene << "\n";
    for (auto& [frame, events] : frames)
        for (auto& e : events) {
            // A press in frame 12 at (100, 200) becomes "12 D 100 200".
            f << frame << ' ' << letterOf(e.kind) << ' ' << e.position.x << ' ' << e.position.y << "\n";
        }
    return static_cast<bool>(f);
}

// Fills out as it reads, so after a false return out may already hold the seed and some events.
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
    // The scene is optional: a header that ends after the seed is accepted and leaves out.scene as
    // it was.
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
        const KindLetter* kind = nullptr;
        if (!(ls >> frame >> k >> x >> y) || !(kind = kindOf(k)) || frame < 0) {
            error = path + ": line " + std::to_string(lineNo) + " is malformed";
            return false;
        }
        // Events keep the file's order within a frame, so a Down recorded before an Up comes back
        // before it.
        out.frames[frame].push_back({kind->kind, {x, y}});
    }
    return true;
}

}  // namespace cs::app
