// Every picture a scene draws, in every state of the game the variants table names (each phone
// for a mode, each upgrade level for the shop, and every track at its last level), is baked in
// the groups the window loads for that state: the scene's base and its state's groups, or the
// shared set. Checked against the build's own manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/PictureVariants.h"
#include "content/Scenes.h"
#include "content/common/Ui.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/DrawPass.h"
#include "engine/render/NotingRenderer.h"
#include "engine/render/PictureUses.h"
#include "engine/sdl/AtlasManifest.h"

namespace cs {
namespace {

using sdl::AtlasManifest;

// Whether `path` is among the pages the window loads for `scene` in `state`.
bool loadedFor(const AtlasManifest& manifest, const std::string& scene, const PictureVariants& state, const std::string& path) {
    for (const std::string& name : {scene, std::string("shared")}) {
        auto set = manifest.sets.find(name);
        if (set == manifest.sets.end()) continue;
        auto pictures = set->second.pictures.find(path);
        if (pictures == set->second.pictures.end()) continue;
        for (const AtlasManifest::Picture& p : pictures->second)
            if (set->second.wanted(set->second.pages[static_cast<size_t>(p.page)], state)) return true;
    }
    return false;
}

// Plays the scene on show for `frames` frames, drawing each, and returns what it drew or holds
// in its tree (hidden parts and an image's choices included) that the pages loaded for the
// game's state lack.
// A picture held in the tree that belongs by its name to another value of a variant (a hidden
// case of another phone) is left out of what it holds: it must never be drawn, and what is
// drawn is checked whole.
std::set<std::string> unbaked(const AtlasManifest& manifest, TestWorld& world, int frames) {
    Engine& engine = world.engine();
    const std::string scene = engine.scenes().activeName();
    const PictureVariants state = content::currentPictureVariants(engine, scene);
    auto ownedElsewhere = [&](const std::string& path) {
        for (const content::PictureVariant& v : content::pictureVariants(scene)) {
            const int owner = v.owner ? v.owner(path) : -1;
            if (owner >= 0 && owner != state.at(v.name)) return true;
        }
        return false;
    };
    std::set<std::string> used;
    for (int frame = 0; frame < frames && engine.scenes().activeName() == scene; ++frame) {
        NotingRenderer drawn;
        drawScene(engine, drawn);
        used.insert(drawn.asked.begin(), drawn.asked.end());
        world.step();
        // What it holds once its components have started, every few frames (it changes little).
        if (frame % 10 != 0 && frame != frames - 1) continue;
        forEachPictureUse(engine.scenes().active(), engine.camera(), [&](const PictureUse& use) {
            if (!ownedElsewhere(use.path)) used.insert(use.path);
        });
    }
    std::set<std::string> missing;
    for (const std::string& path : used)
        if (!path.empty() && path[0] != '/' && !loadedFor(manifest, scene, state, path)) missing.insert(path);
    return missing;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TestWorld::Options worldOptions() {
    TestWorld::Options o;
    o.seed = 1;
    o.assetDir = CS_ASSET_DIR;
    return o;
}

// A tiny manifest: a base picture, a case in the group of phone 1, and the fixture's scene.
constexpr const char* kFixtureManifest = R"({"format": 1, "scale": 1, "reference": [720, 1280], "aspects": {},
 "sets": {"Fixture": {
  "pages": [{"file": "Fixture-0.png", "width": 64, "height": 64, "group": "base"},
            {"file": "Fixture-1.png", "width": 64, "height": 64, "group": "phone=1"}],
  "groups": {"phone=1": {"variant": "phone", "values": [1]}},
  "pictures": [["ui/coin.svg", 0, 0, 0, 32, 32, 32, 32], ["cases/case_1.svg", 1, 0, 0, 32, 32, 32, 32]]}}})";

TEST(BakedVariants, TheCheckFindsWhatAStateDrawsOutsideItsGroups) {
    std::string error;
    const auto manifest = AtlasManifest::parse(kFixtureManifest, error);
    ASSERT_TRUE(manifest) << error;
    struct Case {
        const char* what;
        PictureVariants state;
        std::vector<std::string> drawn;
        std::set<std::string> missing;
    };
    const Case cases[] = {
        {"its own phone's case", {{"phone", 1}}, {"ui/coin.svg", "cases/case_1.svg"}, {}},
        {"another phone's case", {{"phone", 2}}, {"ui/coin.svg", "cases/case_1.svg"}, {"cases/case_1.svg"}},
        {"a state naming no phone loads every group", {}, {"cases/case_1.svg"}, {}},
        {"a picture the bake never saw", {{"phone", 1}}, {"ui/dot.svg"}, {"ui/dot.svg"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> missing;
        for (const std::string& path : c.drawn)
            if (!loadedFor(*manifest, "Fixture", c.state, path)) missing.insert(path);
        EXPECT_EQ(missing, c.missing) << c.what;
    }
    // And through a scene drawn in a world, its state told by the variants table.
    TestWorld world(worldOptions());
    world.loadFixture([](Scene& s) {
        content::Node root = content::canvas(s, "FixtureCanvas");
        root.image("Coin", "ui/coin.svg", 64, 64);
        root.image("Dot", "ui/dot.svg", 64, 64);
    });
    EXPECT_EQ(unbaked(*manifest, world, 2), (std::set<std::string>{"ui/dot.svg"}));
}

// A scene in one state: the variant set to a value, or several at once.
struct Shown {
    std::string scene;
    std::vector<std::pair<const content::PictureVariant*, int>> state;
};

std::vector<Shown> everyState() {
    TestWorld probe(worldOptions());
    content::registerScenes(probe.engine().scenes());
    std::vector<Shown> all;
    for (const std::string& scene : probe.engine().scenes().names()) {
        const auto variants = content::pictureVariants(scene);
        if (variants.empty()) all.push_back({scene, {}});
        for (const content::PictureVariant& v : variants)
            for (int value = 0; value < v.values; ++value) all.push_back({scene, {{&v, value}}});
        if (variants.size() > 1) {
            Shown last{scene, {}};
            for (const content::PictureVariant& v : variants) last.state.push_back({&v, v.values - 1});
            all.push_back(last);
        }
    }
    return all;
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.scene;
    for (const auto& [variant, value] : shown.state) *out << ' ' << variant->name << ' ' << value;
}

class EveryState : public testing::TestWithParam<Shown> {};

TEST_P(EveryState, DrawsOnlyWhatIsBakedForIt) {
    std::string error;
    const auto manifest = AtlasManifest::parse(readAll(std::string(CS_PICTURE_DIR) + "/1x/manifest.json"), error);
    ASSERT_TRUE(manifest) << error;
    TestWorld world(worldOptions());
    content::registerScenes(world.engine().scenes());
    for (const auto& [variant, value] : GetParam().state) variant->choose(world.engine(), value);
    world.load(GetParam().scene);
    // The first two seconds: the intro, the first frames and what the scene shows at rest.
    EXPECT_EQ(unbaked(*manifest, world, 120), std::set<std::string>{});
}

std::string stateName(const testing::TestParamInfo<Shown>& info) {
    std::string name = info.param.scene;
    for (const auto& [variant, value] : info.param.state) name += std::string("_") + variant->name + std::to_string(value);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryState, testing::ValuesIn(everyState()), stateName);

}  // namespace
}  // namespace cs
