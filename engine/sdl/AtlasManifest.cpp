#include "engine/sdl/AtlasManifest.h"

#include <nlohmann/json.hpp>

namespace cs::sdl {

namespace {

using nlohmann::json;

constexpr int kMaxSide = 16384;

bool fileName(const json& j) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    return !s.empty() && s.size() < 256 && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
           s != "." && s != "..";
}

bool side(const json& j, int& out, int least = 1) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < least || v > kMaxSide) return false;
    out = static_cast<int>(v);
    return true;
}

bool readSet(const json& js, AtlasManifest::Set& set, std::string& error) {
    if (!js.is_object() || !js.contains("pages") || !js["pages"].is_array() || !js.contains("pictures") ||
        !js["pictures"].is_array()) {
        error = "a set without pages and pictures";
        return false;
    }
    for (const json& p : js["pages"]) {
        AtlasManifest::Page page;
        if (!p.is_object() || !fileName(p.value("file", json())) || !side(p.value("width", json()), page.width) ||
            !side(p.value("height", json()), page.height)) {
            error = "a page that is not a file of the folder with its size";
            return false;
        }
        page.file = p["file"].get<std::string>();
        const json first = p.value("first", json(true));
        if (!first.is_boolean()) {
            error = "a page whose first is not true or false";
            return false;
        }
        page.first = first.get<bool>();
        set.pages.push_back(std::move(page));
    }
    for (const json& e : js["pictures"]) {
        AtlasManifest::Picture pic;
        if (!e.is_array() || e.size() != 8 || !e[0].is_string() || !side(e[1], pic.page, 0) || !side(e[2], pic.x, 0) ||
            !side(e[3], pic.y, 0) || !side(e[4], pic.width) || !side(e[5], pic.height) || !side(e[6], pic.boxWidth) ||
            !side(e[7], pic.boxHeight)) {
            error = "a picture that is not [path, page, x, y, width, height, box width, box height]";
            return false;
        }
        const std::string path = e[0].get<std::string>();
        if (static_cast<size_t>(pic.page) >= set.pages.size() ||
            pic.x + pic.width > set.pages[static_cast<size_t>(pic.page)].width ||
            pic.y + pic.height > set.pages[static_cast<size_t>(pic.page)].height) {
            error = "the picture " + path + " lies outside its page";
            return false;
        }
        set.pictures[path].push_back(pic);
    }
    return true;
}

}  // namespace

std::optional<AtlasManifest> AtlasManifest::parse(const std::string& text, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (j.value("format", json()) != 1) {
        error = "not format 1";
        return std::nullopt;
    }
    AtlasManifest m;
    if (!side(j.value("scale", json()), m.scale) || m.scale > 4) {
        error = "no scale of 1 to 4";
        return std::nullopt;
    }
    const json aspects = j.value("aspects", json());
    const json sets = j.value("sets", json());
    if (!aspects.is_object() || !sets.is_object()) {
        error = "no aspects or no sets";
        return std::nullopt;
    }
    for (const auto& [path, a] : aspects.items()) {
        if (!a.is_number() || !(a.get<double>() > 1e-3 && a.get<double>() < 1e3)) {
            error = "the aspect of " + path + " is not a ratio";
            return std::nullopt;
        }
        m.aspects[path] = a.get<float>();
    }
    for (const auto& [name, js] : sets.items()) {
        Set set;
        if (!readSet(js, set, error)) {
            error = "set " + name + ": " + error;
            return std::nullopt;
        }
        m.sets.emplace(name, std::move(set));
    }
    return m;
}

}  // namespace cs::sdl
