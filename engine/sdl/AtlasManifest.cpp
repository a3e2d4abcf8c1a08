/*
 * Turns the JSON text of an atlas manifest into checked tables of pages, groups and pictures, and
 * answers whether a page is wanted in a given game state. parse() reads the top level and gives
 * each set to readSet(), which reads pages first, then groups through readGroups(), then pictures,
 * since the later parts are checked against the pages. The first fault ends the reading with a
 * message in error and no manifest, so a caller does not get a half-read one.
 */
#include "engine/sdl/AtlasManifest.h"

#include <nlohmann/json.hpp>

namespace cs::sdl {

namespace {

using nlohmann::json;

// Also keeps sums in range: an offset and a width are each at most 16384, so x + width is at most
// 32768 and fits an int.
constexpr int kMaxSide = 16384;

// Accepts a bare name of 1 to 255 bytes. With separators, "." and ".." refused, a page cannot name
// a file in another folder by a relative path.
bool fileName(const json& j) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    return !s.empty() && s.size() < 256 && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
           s != "." && s != "..";
}

// Reads a whole number from least to kMaxSide. A missing field arrives here as null and fails like
// a wrong type, and out is written only on success. Offsets, page indexes and variant values pass
// least = 0, as zero is valid for them.
bool side(const json& j, int& out, int least = 1) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < least || v > kMaxSide) return false;
    out = static_cast<int>(v);
    return true;
}

// "groups": { name: { "variant": "phone", "values": [3] } }
bool readGroups(const json& js, std::map<std::string, AtlasManifest::Group>& groups, std::string& error) {
    if (!js.is_object()) {
        error = "groups that are not a table";
        return false;
    }
    for (const auto& [name, g] : js.items()) {
        AtlasManifest::Group group;
        const json variant = g.is_object() ? g.value("variant", json()) : json();
        const json values = g.is_object() ? g.value("values", json()) : json();
        // "base" is refused as a group name because pages use it to say they belong to no group.
        bool ok = name != "base" && variant.is_string() && !variant.get_ref<const std::string&>().empty() &&
                  values.is_array() && !values.empty();
        // Once ok is false it stays so, and one bad value rejects the whole group. Repeated values
        // fall together in the set.
        for (const json& v : ok ? values : json::array()) {
            int value = 0;
            ok = ok && side(v, value, 0);
            group.values.insert(value);
        }
        if (!ok) {
            error = "the group " + name + " is not a variant with its values";
            return false;
        }
        group.variant = variant.get<std::string>();
        groups.emplace(name, std::move(group));
    }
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
        // The order matters: value() may only be called once p is known to be an object. Passing
        // fileName() also proves that the key is there for p["file"] below.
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
        const json group = p.value("group", json("base"));
        if (!group.is_string()) {
            error = "a page whose group is not a name";
            return false;
        }
        // A page without a group and one of group "base" both end up with an empty name, which
        // wanted() takes as needed in any state.
        page.group = group.get<std::string>() == "base" ? std::string() : group.get<std::string>();
        set.pages.push_back(std::move(page));
    }
    if (!readGroups(js.value("groups", json::object()), set.groups, error)) return false;
    // Checked after both tables are read, since a page names its group before the groups are
    // known.
    for (const AtlasManifest::Page& page : set.pages)
        if (!page.group.empty() && !set.groups.count(page.group)) {
            error = "the page " + page.file + " is of a group not listed: " + page.group;
            return false;
        }
    for (const json& e : js["pictures"]) {
        AtlasManifest::Picture pic;
        // The length is tested before any element is indexed, and the tests stop at the first that
        // fails.
        if (!e.is_array() || e.size() != 8 || !e[0].is_string() || !side(e[1], pic.page, 0) || !side(e[2], pic.x, 0) ||
            !side(e[3], pic.y, 0) || !side(e[4], pic.width) || !side(e[5], pic.height) || !side(e[6], pic.boxWidth) ||
            !side(e[7], pic.boxHeight)) {
            error = "a picture that is not [path, page, x, y, width, height, box width, box height]";
            return false;
        }
        const std::string path = e[0].get<std::string>();
        // The page index is tested first, as the other two tests look that page up. On a page 1024
        // wide, x = 1000 with width 24 ends at 1024 and fits; width 25 does not.
        if (static_cast<size_t>(pic.page) >= set.pages.size() ||
            pic.x + pic.width > set.pages[static_cast<size_t>(pic.page)].width ||
            pic.y + pic.height > set.pages[static_cast<size_t>(pic.page)].height) {
            error = "the picture " + path + " lies outside its page";
            return false;
        }
        // A path listed more than once keeps all its places, in the order of the file.
        set.pictures[path].push_back(pic);
    }
    return true;
}

}  // namespace

// Leaves a page out only when the state names the group's variant with a value not listed. For
// variant "phone" with values [3], phone = 3 wants the page, phone = 2 does not, and a state
// without "phone" wants it.
bool AtlasManifest::Set::wanted(const Page& page, const PictureVariants& state) const {
    if (page.group.empty()) return true;
    auto group = groups.find(page.group);
    if (group == groups.end()) return true;
    auto value = state.find(group->second.variant);
    return value == state.end() || group->second.values.count(value->second) > 0;
}

std::optional<AtlasManifest> AtlasManifest::parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad text gives a discarded value, tested on the next line.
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
        // Both bounds are exclusive, and the type is tested before the number is read.
        if (!a.is_number() || !(a.get<double>() > 1e-3 && a.get<double>() < 1e3)) {
            error = "the aspect of " + path + " is not a ratio";
            return std::nullopt;
        }
        m.aspects[path] = a.get<float>();
    }
    for (const auto& [name, js] : sets.items()) {
        Set set;
        if (!readSet(js, set, error)) {
            // Puts the set's name before the message from readSet(), so that the fault can be
            // found in a manifest of many sets.
            error = "set " + name + ": " + error;
            return std::nullopt;
        }
        m.sets.emplace(name, std::move(set));
    }
    return m;
}

}  // namespace cs::sdl
