// Lists every picture file each scene draws and the sizes it draws them at, at the 720 x 1280
// reference, for the build's picture bake. The list comes from the game itself: each scene is
// built and shown on its own, once in each state of the game its pictures depend on (the
// variants table: each phone for a mode, each upgrade level for the shop), then the autoplay
// driver plays the game through with six seeds, and every few frames the whole tree of the
// scene on show (hidden dialogues and what an image may be switched to included) is walked.
// What the objects kept across loads draw is listed under "Kept". What a scene's first frames
// after its load draw (drawn, not only in its tree) is marked: the game reads those pictures
// before the scene's first frame and the rest just after it.
//
// Each picture of a scene gets a group: the base, or the variant and its values when the scene
// was seen to draw it only in those states (one variant at a time, the others as a new game has
// them). A picture seen only in the play, or depending on more than one variant, is base.
//
// Usage: scenepictures ASSET_DIR OUT_FILE [SECONDS_OF_PLAY]
// The file is written only when its content changes, so that the bake after it runs only then.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "app/driver/Autoplay.h"
#include "content/PictureVariants.h"
#include "content/Scenes.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/DrawPass.h"
#include "engine/render/NotingRenderer.h"
#include "engine/render/PictureUses.h"
#include "engine/render/RasterSize.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace cs;

// One line of the list: a picture in a scene at one box size and fit.
using UseKey = std::tuple<std::string, std::string, int, int, int>;  // scene, path, fit, width, height

// The values of one variant a picture was seen at.
using Seen = std::map<std::string, std::set<int>>;  // variant -> values

class Listing {
public:
    // `shown`: the variant the scene is being shown for (its value is the world's), or empty
    // for the play.
    void walk(Engine& engine, const std::string& shown = {}) {
        const std::string& scene = engine.scenes().activeName();
        const PictureVariants now = content::currentPictureVariants(engine, scene);
        note(engine, engine.scenes().active(), scene, [&](const std::string& path) {
            auto& seen = (shown.empty() ? played_ : swept_)[{scene, path}];
            for (const auto& [variant, value] : now)
                if (shown.empty() || variant == shown) seen[variant].insert(value);
        });
        note(engine, engine.scenes().kept(), "Kept", [](const std::string&) {});
    }
    // Draws the frame as the window would and marks what it asked for as drawn by the scene's
    // first frames.
    void drawFirst(Engine& engine) {
        NotingRenderer r;
        drawScene(engine, r);
        first_[engine.scenes().activeName()].insert(r.asked.begin(), r.asked.end());
        first_["Kept"].insert(r.asked.begin(), r.asked.end());
    }
    std::string text() const {
        std::ostringstream out;
        out << "# scene fit width height seen first group path: what each scene draws at 720 x 1280\n";
        for (const auto& [key, frames] : uses_) {
            const auto& [scene, path, fit, w, h] = key;
            auto first = first_.find(scene);
            const bool drawnFirst = first != first_.end() && first->second.count(path) > 0;
            out << scene << ' ' << (fit == 0 ? "contain" : "cover") << ' ' << w << ' ' << h << ' ' << frames << ' '
                << (drawnFirst ? 1 : 0) << ' ' << group(scene, path) << ' ' << path << '\n';
        }
        return out.str();
    }

private:
    void note(Engine& engine, const Scene& scene, const std::string& name, const std::function<void(const std::string&)>& seen) {
        if (name.empty()) return;
        forEachPictureUse(scene, engine.camera(), [&](const PictureUse& use) {
            if (use.path.empty() || use.path[0] == '/') return;  // not one of the game's files
            // The box as drawn, to the pixel: the draw pass rounds it up to ask the renderer,
            // and a raster of the rounded box would add pixels nobody sees.
            auto drawn = [](float px) { return std::clamp(static_cast<int>(std::ceil(px - 1e-3f)), 1, kMaxRasterPixels); };
            const int w = drawn(use.width), h = drawn(use.height);
            ++uses_[{name, use.path, use.fit == SpriteFit::Contain ? 0 : 1, w, h}];
            seen(use.path);
        });
    }

    // The picture's group in the scene's set: the value of a variant it belongs to by its name,
    // or the one variant whose showings drew it at some of its values only (the play may add
    // values it was drawn at), else the base.
    std::string group(const std::string& scene, const std::string& path) const {
        for (const content::PictureVariant& v : content::pictureVariants(scene))
            if (const int owner = v.owner ? v.owner(path) : -1; owner >= 0) {
                std::string name = v.name;
                name += '=';
                name += std::to_string(owner);
                return name;
            }
        auto swept = swept_.find({scene, path});
        if (swept == swept_.end()) return "base";
        std::string variant;
        std::set<int> values;
        for (const content::PictureVariant& v : content::pictureVariants(scene)) {
            auto at = swept->second.find(v.name);
            if (at == swept->second.end() || static_cast<int>(at->second.size()) == v.values) continue;
            if (!variant.empty()) return "base";  // more than one: kept simple
            variant = v.name;
            values = at->second;
            auto played = played_.find({scene, path});
            if (played != played_.end() && played->second.count(v.name)) values.insert(played->second.at(v.name).begin(), played->second.at(v.name).end());
            if (static_cast<int>(values.size()) == v.values) return "base";
        }
        if (variant.empty()) return "base";
        std::string name = variant + "=";
        for (int value : values) name += std::to_string(value) + ",";
        name.pop_back();
        return name;
    }

    std::map<UseKey, int> uses_;
    std::map<std::pair<std::string, std::string>, Seen> swept_, played_;  // (scene, path): in the showings, in the play
    std::map<std::string, std::set<std::string>> first_;  // by scene: what its first frames drew
};

TestWorld::Options worldOptions(const std::string& assets, uint64_t seed) {
    TestWorld::Options o;
    o.seed = seed;
    o.screen = {720, 1280};
    o.assetDir = assets;
    return o;
}

// The frames after a load that count as the scene's first.
constexpr int kFirstFrames = 20;

// Shows the scene on its own for a few seconds (its intro and what it shows at rest), with the
// game at `value` of `variant` (none: as a new game has it).
void showScene(const std::string& assets, const std::string& name, const content::PictureVariant* variant, int value,
               Listing& listing) {
    TestWorld world(worldOptions(assets, 1));
    content::registerScenes(world.engine().scenes());
    if (variant) variant->choose(world.engine(), value);
    world.load(name);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        world.step();
        if (world.engine().scenes().activeName() != name) break;  // handed on: the play covers the rest
        if (frame < kFirstFrames) listing.drawFirst(world.engine());
        if (frame % 2 == 0) listing.walk(world.engine(), variant ? variant->name : "");
    }
}

// Each scene on its own, so that one the autoplay never reaches is listed too, in every state
// of the variants table, since a play meets only some of them.
void showEachScene(const std::string& assets, Listing& listing) {
    std::vector<std::string> names;
    {
        TestWorld probe(worldOptions(assets, 1));
        content::registerScenes(probe.engine().scenes());
        names = probe.engine().scenes().names();
    }
    for (const std::string& name : names) {
        const auto variants = content::pictureVariants(name);
        if (variants.empty()) showScene(assets, name, nullptr, 0, listing);
        for (const content::PictureVariant& variant : variants)
            for (int value = 0; value < variant.values; ++value) showScene(assets, name, &variant, value, listing);
    }
}

// The play is looked at every few frames: a size held on screen is seen many times over, one
// passed by in a tween a few times (the bake tells them apart by that).
constexpr int kLookEvery = 10;

void play(const std::string& assets, uint64_t seed, double seconds, Listing& listing) {
    TestWorld world(worldOptions(assets, seed));
    content::registerScenes(world.engine().scenes());
    app::Autoplay::attach(world.engine(), true);
    world.load(content::kFirstScene);
    const int frames = static_cast<int>(seconds * 60);
    uint64_t loads = 0;
    int sinceLoad = 0;
    for (int frame = 0; frame < frames && !world.engine().quitRequested(); ++frame) {
        world.step();
        if (world.engine().scenes().loads() != loads) {
            loads = world.engine().scenes().loads();
            sinceLoad = 0;
        }
        if (sinceLoad++ < kFirstFrames) listing.drawFirst(world.engine());
        if (frame % kLookEvery == 0) listing.walk(world.engine());
    }
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: scenepictures ASSET_DIR OUT_FILE [SECONDS_OF_PLAY]\n");
        return 2;
    }
    const std::string assets = argv[1], out = argv[2];
    double seconds = argc == 4 ? std::atof(argv[3]) : 700;
    if (!(seconds >= 0 && seconds <= 86400)) {
        std::fprintf(stderr, "scenepictures: seconds of play must be 0 to 86400\n");
        return 2;
    }
    Listing listing;
    showEachScene(assets, listing);
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) play(assets, seed, seconds, listing);
    const std::string text = listing.text();
    if (readAll(out) == text) return 0;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
        std::fprintf(stderr, "scenepictures: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
