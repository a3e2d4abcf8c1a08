// Lists every picture file each scene draws and the sizes it draws them at, at the 720 x 1280
// reference, for the build's picture bake. The list comes from the game itself: each scene is
// built and shown on its own, then the autoplay driver plays the game through with six seeds,
// and every few frames the whole tree of the scene on show (hidden dialogues included) is
// walked. What the objects kept across loads draw is listed under "Kept". What a scene's first
// frames after its load draw (drawn, not only in its tree) is marked: the game reads those
// pictures before the scene's first frame and the rest just after it.
//
// Usage: scenepictures ASSET_DIR OUT_FILE [SECONDS_OF_PLAY]
// The file is written only when its content changes, so that the bake after it runs only then.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "app/driver/Autoplay.h"
#include "content/Scenes.h"
#include "content/cases/PhoneModels.h"
#include "content/modes/ModeTable.h"
#include "engine/headless/TestWorld.h"
#include "engine/render/DrawPass.h"
#include "engine/render/PictureUses.h"
#include "engine/render/RasterSize.h"
#include "engine/runtime/Engine.h"
#include "game/shell/GameManager.h"

namespace {

using namespace cs;

// One line of the list: a picture in a scene at one box size and fit.
using UseKey = std::tuple<std::string, std::string, int, int, int>;  // scene, path, fit, width, height

// A renderer that draws nothing and notes the picture files a frame asks for.
class NotingRenderer final : public Renderer {
public:
    std::set<std::string> asked;
    Vec2 size() const override { return {720, 1280}; }
    void beginFrame(Color) override {}
    void endFrame() override {}
    void drawTriangles(RenderTexture, const Vertex*, int) override {}
    RenderTexture spriteTexture(const std::string& path, int width, int height, SpriteFit) override {
        asked.insert(path);
        return {this, width, height, nullptr};
    }
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>&) override { return {}; }
    RenderTexture textTexture(const TextStyle&) override { return {}; }
    Texture readPixels() override { return Texture(1, 1); }
    bool savePng(const std::string&) override { return false; }
};

class Listing {
public:
    void walk(Engine& engine) {
        note(engine, engine.scenes().active(), engine.scenes().activeName());
        note(engine, engine.scenes().kept(), "Kept");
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
        out << "# scene fit width height seen first path: what each scene draws at 720 x 1280\n";
        for (const auto& [key, frames] : uses_) {
            const auto& [scene, path, fit, w, h] = key;
            auto first = first_.find(scene);
            const bool drawnFirst = first != first_.end() && first->second.count(path) > 0;
            out << scene << ' ' << (fit == 0 ? "contain" : "cover") << ' ' << w << ' ' << h << ' ' << frames << ' '
                << (drawnFirst ? 1 : 0) << ' ' << path << '\n';
        }
        return out.str();
    }

private:
    void note(Engine& engine, const Scene& scene, const std::string& name) {
        if (name.empty()) return;
        forEachPictureUse(scene, engine.camera(), [&](const PictureUse& use) {
            if (use.path.empty() || use.path[0] == '/') return;  // not one of the game's files
            // The box as the draw pass asks the renderer for it.
            const int w = pictureRasterSize(use.width), h = pictureRasterSize(use.height);
            ++uses_[{name, use.path, use.fit == SpriteFit::Contain ? 0 : 1, w, h}];
        });
    }
    std::map<UseKey, int> uses_;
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

// Shows the scene on its own for a few seconds (its intro and what it shows at rest).
void showScene(const std::string& assets, const std::string& name, int phone, Listing& listing) {
    TestWorld world(worldOptions(assets, 1));
    Engine::Use use(world.engine());
    content::registerScenes(world.engine().scenes());
    GameManager::Instance(world.engine()).selectedPhone = phone;
    world.load(name);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        world.step();
        if (world.engine().scenes().activeName() != name) break;  // handed on: the play covers the rest
        if (frame < kFirstFrames) listing.drawFirst(world.engine());
        if (frame % 2 == 0) listing.walk(world.engine());
    }
}

// Each scene on its own, so that one the autoplay never reaches is listed too; each mode with
// every phone model a customer can bring, since a play meets only some of them.
void showEachScene(const std::string& assets, Listing& listing) {
    std::vector<std::string> names;
    {
        TestWorld probe(worldOptions(assets, 1));
        content::registerScenes(probe.engine().scenes());
        names = probe.engine().scenes().names();
    }
    for (const std::string& name : names) {
        const bool mode = content::modeByScene(name) != nullptr;
        for (int phone = 0; phone < (mode ? static_cast<int>(content::kPhoneModels.size()) : 1); ++phone)
            showScene(assets, name, phone, listing);
    }
}

// The play is looked at every few frames: a size held on screen is seen many times over, one
// passed by in a tween a few times (the bake tells them apart by that).
constexpr int kLookEvery = 10;

void play(const std::string& assets, uint64_t seed, double seconds, Listing& listing) {
    TestWorld world(worldOptions(assets, seed));
    Engine::Use use(world.engine());
    content::registerScenes(world.engine().scenes());
    app::Autoplay::attach(true);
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
