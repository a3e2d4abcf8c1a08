/*
 * Builds small atlas manifests as JSON text, parses them, and checks which pages a picture state
 * wants and which group tables are refused. One helper writes the text, so a case changes just the
 * groups table or the last page's group. The first test asks the parsed set about its pages by
 * index; the second expects no manifest and an error message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/AtlasManifest.h"

namespace cs::sdl {
namespace {

// A set of three pages: the base, one for phone 3, one for walls at level 8 or 9.
std::string manifest(const std::string& groups, const std::string& lastPageGroup = "wall=8,9") {
    // The groups argument is pasted in raw and has to be JSON itself, while lastPageGroup lands
    // between quotes. The tests rely on the page order: base, phone, wall.
    return R"({"format": 1, "scale": 1, "aspects": {}, "sets": {"S": {"pages": [
      {"file": "S-0.png", "width": 64, "height": 64},
      {"file": "S-1.png", "width": 64, "height": 64, "group": "phone=3"},
      {"file": "S-2.png", "width": 64, "height": 64, "group": ")" + lastPageGroup + R"("}],
     "groups": )" + groups + R"(, "pictures": []}}})";
}

const char* kGroups = R"({"phone=3": {"variant": "phone", "values": [3]}, "wall=8,9": {"variant": "wall", "values": [8, 9]}})";

TEST(AtlasManifest, AStateLoadsTheBaseAndTheGroupsOfItsValues) {
    std::string error;
    const auto m = AtlasManifest::parse(manifest(kGroups), error);
    ASSERT_TRUE(m) << error;
    const AtlasManifest::Set& set = m->sets.at("S");
    struct Case {
        const char* what;
        PictureVariants state;
        bool base, phone3, wall89;
    };
    // Phone 4 is not in [3] and wall 2 is not in [8, 9], so the second state keeps the base alone.
    // The third says nothing about walls, so the wall page stays wanted.
    const Case cases[] = {
        {"phone 3, wall 9", {{"phone", 3}, {"wall", 9}}, true, true, true},
        {"phone 4, wall 2", {{"phone", 4}, {"wall", 2}}, true, false, false},
        {"a variant not named loads its groups", {{"phone", 4}}, true, false, true},
        {"nothing named: everything", {}, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.wanted(set.pages[0], c.state), c.base) << c.what;
        EXPECT_EQ(set.wanted(set.pages[1], c.state), c.phone3) << c.what;
        EXPECT_EQ(set.wanted(set.pages[2], c.state), c.wall89) << c.what;
    }
}

TEST(AtlasManifest, GroupsNotAsTheBakeWritesThemAreRefused) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a page of a group not listed", manifest(kGroups, "wall=7")},
        {"groups not a table", manifest("[]")},
        {"a group without its variant", manifest(R"({"phone=3": {"values": [3]}, "wall=8,9": {"variant": "wall", "values": [8]}})")},
        {"a group without values", manifest(R"({"phone=3": {"variant": "phone", "values": []}, "wall=8,9": {"variant": "wall", "values": [8]}})")},
        {"a negative value", manifest(R"({"phone=3": {"variant": "phone", "values": [-3]}, "wall=8,9": {"variant": "wall", "values": [8]}})")},
        {"a base that is a group", manifest(R"({"base": {"variant": "phone", "values": [3]}, "phone=3": {"variant": "phone", "values": [3]}, "wall=8,9": {"variant": "wall", "values": [8]}})")},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot pass the check
        // below.
        std::string error;
        EXPECT_FALSE(AtlasManifest::parse(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace cs::sdl
