#include "engine/sdl/ScenePictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/RasterSize.h"

namespace cs::sdl {

namespace fs = std::filesystem;

namespace {

// Version 2 added the "first" lines; a version 1 list reads as one without them.
constexpr const char* kHeader = "scene pictures 2";
constexpr const char* kSeedHeader = "scene pictures seed 2";
bool isHeader(const std::string& line) { return line == kHeader || line == "scene pictures 1"; }
bool isSeedHeader(const std::string& line) { return line == kSeedHeader || line == "scene pictures seed 1"; }

struct Lines {
    std::set<ScenePictures::Wanted> wanted;
    std::set<std::string> first;
};
constexpr int kMaxSide = 16384;

// A file name from a scene name: plain characters as they are, anything else as its hex code.
std::string fileName(const std::string& scene) {
    std::string out;
    for (unsigned char c : scene) {
        if (std::isalnum(c) || c == '_' || c == '-') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            out += hex;
        }
    }
    return out.empty() ? "%" : out;
}

// The lines after a list's header, all of them or none: "<width> <height> <fit> <path>" for each
// picture and size, "first <path>" for each picture the first frame drew (one of the former).
Lines readLines(std::istream& in) {
    Lines out;
    std::string line;
    const std::string firstMark = "first ";
    while (std::getline(in, line) && out.wanted.size() < ScenePictures::kMaxPerScene) {
        if (line.rfind(firstMark, 0) == 0) {
            if (line.size() == firstMark.size()) return {};
            out.first.insert(line.substr(firstMark.size()));
            continue;
        }
        std::istringstream fields(line);
        ScenePictures::Wanted w;
        int fit = -1;
        if (!(fields >> w.width >> w.height >> fit) || fields.get() != ' ') return {};  // not ours: ignored whole
        std::getline(fields, w.path);
        if (w.path.empty() || w.width < 1 || w.height < 1 || w.width > kMaxSide || w.height > kMaxSide ||
            (fit != 0 && fit != 1))
            return {};
        w.fit = fit == 0 ? SpriteFit::Contain : SpriteFit::Cover;
        out.wanted.insert(std::move(w));
    }
    std::erase_if(out.first, [&](const std::string& path) {
        return std::none_of(out.wanted.begin(), out.wanted.end(), [&](const ScenePictures::Wanted& w) { return w.path == path; });
    });
    return out;
}

Lines readList(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || !isHeader(line)) return {};
    return readLines(in);
}

// A seed's path stays inside the asset folder: relative, and never stepping out of it.
bool plainRelative(const std::string& path) {
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

int scaled(int side, double factor) { return pictureRasterSize(static_cast<float>(side * factor)); }

}  // namespace

void ScenePictures::setScreen(int width, int height) {
    screenW_ = width;
    screenH_ = height;
}

std::string ScenePictures::filePath(const std::string& scene) const {
    if (folder_.empty()) return {};
    return (fs::path(folder_) / (fileName(scene) + "-" + std::to_string(screenW_) + "x" + std::to_string(screenH_) + ".txt"))
        .string();
}

ScenePictures::List& ScenePictures::list(const std::string& scene) {
    List& l = lists_[scene + '|' + std::to_string(screenW_) + 'x' + std::to_string(screenH_)];
    if (!l.read) {
        l.read = true;
        Lines read = folder_.empty() ? Lines{} : readList(filePath(scene));
        if (read.wanted.empty()) {
            List seed = seeded(scene);
            read.wanted = std::move(seed.wanted);
            read.first = std::move(seed.first);
        }
        l.wanted = std::move(read.wanted);
        l.first = std::move(read.first);
    }
    return l;
}

std::string ScenePictures::seedPath(const std::string& scene) const {
    if (seeds_.folder.empty()) return {};
    return (fs::path(seeds_.folder) / (fileName(scene) + ".txt")).string();
}

// "scene pictures seed 2", "screen <width> <height>", then a list's lines with relative paths.
// The viewport is always 9:16, so one factor takes the sizes to this screen.
ScenePictures::List ScenePictures::seeded(const std::string& scene) const {
    if (seeds_.folder.empty() || screenW_ < 1) return {};
    std::ifstream in(seedPath(scene));
    std::string line, word;
    int seedW = 0, seedH = 0;
    if (!in || !std::getline(in, line) || !isSeedHeader(line) || !std::getline(in, line)) return {};
    std::istringstream screen(line);
    if (!(screen >> word >> seedW >> seedH) || word != "screen" || seedW < 1 || seedH < 1 || seedW > kMaxSide ||
        seedH > kMaxSide)
        return {};
    List out;
    const double factor = static_cast<double>(screenW_) / seedW;
    const Lines lines = readLines(in);
    for (const Wanted& w : lines.wanted) {
        if (!plainRelative(w.path)) return {};  // not ours: ignored whole
        Wanted here = w;
        here.path = seeds_.assetRoot + "/" + w.path;  // as the renderer puts a sprite's path together
        if (seedW != screenW_) {
            here.width = scaled(w.width, factor);
            here.height = scaled(w.height, factor);
        }
        out.wanted.insert(std::move(here));
    }
    for (const std::string& path : lines.first) out.first.insert(seeds_.assetRoot + "/" + path);
    return out;
}

bool ScenePictures::note(const std::string& scene, const Wanted& wanted) {
    if (wanted.path.empty() || wanted.path.find('\n') != std::string::npos) return false;
    List& l = list(scene);
    if (l.wanted.size() >= kMaxPerScene || !l.wanted.insert(wanted).second) return false;
    l.changed = true;
    return true;
}

bool ScenePictures::noteFirst(const std::string& scene, const std::string& path) {
    if (path.empty() || path.find('\n') != std::string::npos) return false;
    List& l = list(scene);
    if (l.first.size() >= kMaxPerScene || !l.first.insert(path).second) return false;
    l.changed = true;
    return true;
}

const std::set<ScenePictures::Wanted>& ScenePictures::of(const std::string& scene) { return list(scene).wanted; }

const std::set<std::string>& ScenePictures::firstOf(const std::string& scene) { return list(scene).first; }

void ScenePictures::save(const std::string& scene) {
    List& l = list(scene);
    if (!l.changed || folder_.empty()) return;
    l.changed = false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string path = filePath(scene), temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << kHeader << '\n';
        for (const Wanted& w : l.wanted)
            out << w.width << ' ' << w.height << ' ' << (w.fit == SpriteFit::Contain ? 0 : 1) << ' ' << w.path << '\n';
        for (const std::string& drawnFirst : l.first) out << "first " << drawnFirst << '\n';
        if (!out.flush()) {
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);  // a crash leaves the old list or the new, never half of one
    if (ec) fs::remove(temp, ec);
}

}  // namespace cs::sdl
