// Pictures made on a worker thread, as the window makes them: a frame leaves out what is not
// made yet, the prepare pass asks for a scene's pictures (hidden dialogues included) at the size
// they are drawn so that showing them later rasterises nothing, the window holds a new scene
// back until its pictures are made, and the picture cache keeps to its byte budget.
#include "DrawFixture.h"

#include "engine/render/PreparePictures.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/SceneHold.h"
#include "engine/sdl/SdlApp.h"

#include "tests/TempPath.h"

#include <filesystem>
#include <fstream>
#include <optional>

using namespace cs;
using namespace cs::testing;

namespace {

class WorkerPictures : public DrawFixture {
protected:
    // Waits for the worker to finish everything asked of it (joined, so the test is repeatable).
    void settle() {
        while (renderer().picturesOnTheirWay()) {
            renderer().waitForPictures(0.05);
            renderer().beginFrame(kSceneBackground);  // takes in what is made
            renderer().endFrame();
        }
    }
    // A shop-like scene: a picture on show and a dialogue that is still hidden.
    void buildScene() {
        load([](Scene& s) {
            Object& c = canvas(s);
            box(c, "Shown", {-100, 300}, {300, 150}, {1, 1, 1, 1}).sprite = "halves.svg";
            Object& dialogue = c.addChild("Dialogue");
            box(dialogue, "Card", {0, -200}, {400, 400}, {1, 1, 1, 1}).sprite = "quadrants.svg";
            dialogue.setVisible(false);
        });
    }
};

TEST_F(WorkerPictures, AFrameLeavesOutWhatIsOnItsWayAndItArrivesAsTheFrameModeMakesIt) {
    buildScene();
    const Texture whole = drawFrame();  // the frame mode: complete at once
    auto fresh = sdl::makeOffscreenRenderer(kW, kH);
    ASSERT_TRUE(fresh);
    engine().setRenderer(fresh.get());
    fresh->rasteriseInBackground("");
    engine().render();
    EXPECT_EQ(fresh->missedPictures(), 1) << "the shown picture is not made yet";
    while (fresh->picturesOnTheirWay()) {
        fresh->waitForPictures(0.05);
        engine().render();
    }
    engine().render();
    EXPECT_EQ(fresh->missedPictures(), 0);
    Texture later = fresh->readPixels();
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) differing += !near(later.get(x, y), whole.get(x, y), 2);
    EXPECT_EQ(differing, 0) << "the worker's pictures draw as the frame mode's do";
    engine().setRenderer(&renderer());
}

TEST_F(WorkerPictures, ThePreparePassMakesHiddenDialoguesSoShowingThemRasterisesNothing) {
    buildScene();
    renderer().rasteriseInBackground("");
    preparePictures(engine(), renderer());
    settle();
    int made = renderer().stats().pictureRasters;
    EXPECT_GE(made, 2);
    engine().render();
    EXPECT_EQ(renderer().missedPictures(), 0) << "the shown picture was prepared";
    engine().scenes().active().find("Dialogue")->setVisible(true);
    drawFrame();
    EXPECT_EQ(renderer().missedPictures(), 0) << "the dialogue's card was prepared at its size";
    EXPECT_EQ(renderer().stats().pictureRasters, made);
    EXPECT_TRUE(looksLike(atCanvas({-100, -100}), kRed)) << "its top-left quadrant shows";
    EXPECT_DOUBLE_EQ(renderer().stats().rasterSeconds, 0) << "nothing was made on this thread";
}

TEST_F(WorkerPictures, AnAnnouncedLoadWaitsForWhatWasAskedForAheadOnceAFrameHasBeenShown) {
    const std::filesystem::path seeds = tempPath("load_gate_seeds");
    std::filesystem::create_directories(seeds);
    std::ofstream(seeds / "Shop.txt") << "scene pictures seed 1\nscreen 720 1280\n600 600 0 quadrants.svg\n";
    renderer().rasteriseInBackground("", {seeds.string(), testDataDir()});
    sdl::SceneHold hold;
    EXPECT_FALSE(hold.delaysLoad(renderer())) << "nothing was asked for ahead";
    renderer().expectScene("Shop");
    EXPECT_FALSE(hold.delaysLoad(renderer())) << "nothing shown yet: a start shows its first scene at once";
    hold.shown();
    EXPECT_TRUE(hold.delaysLoad(renderer())) << "the shop's picture is on its way";
    settle();
    EXPECT_FALSE(hold.delaysLoad(renderer())) << "it has arrived";
    std::filesystem::remove_all(seeds);
}

TEST_F(WorkerPictures, TheFrameModeRasterisesOnItsOwnThreadAndCountsTheTime) {
    buildScene();
    drawFrame();
    EXPECT_GT(renderer().stats().rasterSeconds, 0);
    EXPECT_GT(renderer().stats().pictureBytes, 0u);
    preparePictures(engine(), renderer());  // the frame mode does not make ahead
    EXPECT_EQ(renderer().stats().pictureRasters, 1);
}

// The picture cache itself, on the offscreen renderer's GPU.
class PictureBudget : public DrawFixture {
protected:
    std::string path(const char* file) { return testDataDir() + "/" + file; }
};

TEST_F(PictureBudget, OverBudgetTheLeastRecentlyUsedGoAndWhatThisFrameUsesStays) {
    sdl::PictureCache pictures(renderer().sdl());
    const size_t big = 400 * 400 * 4;
    ASSERT_TRUE(pictures.get(path("quadrants.svg"), 400, 400, SpriteFit::Contain, 1));
    ASSERT_TRUE(pictures.get(path("halves.svg"), 400, 400, SpriteFit::Contain, 2));  // 400 x 200
    ASSERT_TRUE(pictures.get(path("quadrants.svg"), 150, 150, SpriteFit::Contain, 3));  // too far for a stand-in
    EXPECT_EQ(pictures.bytes(), big + big / 2 + 150 * 150 * 4);
    pictures.evict(3, 1000, big);  // nothing is old; the budget alone decides
    EXPECT_LE(pictures.bytes(), big);
    int before = pictures.rasterisations();
    pictures.get(path("quadrants.svg"), 150, 150, SpriteFit::Contain, 3);
    EXPECT_EQ(pictures.rasterisations(), before) << "the raster this frame used was kept";
    pictures.get(path("halves.svg"), 400, 400, SpriteFit::Contain, 4);
    EXPECT_EQ(pictures.rasterisations(), before) << "the newer of the other two was kept";
    pictures.get(path("quadrants.svg"), 400, 400, SpriteFit::Contain, 5);
    EXPECT_EQ(pictures.rasterisations(), before + 1) << "the least recently used went";
}

TEST_F(PictureBudget, APictureUnusedForAWhileIsDroppedUnlessTheSceneOnShowPreparedIt) {
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr);
    pictures.prepare(path("quadrants.svg"), 100, 100, SpriteFit::Contain, 1);
    pictures.prepare(path("halves.svg"), 100, 100, SpriteFit::Contain, 1);
    while (pictures.picturesOnTheirWay()) {
        pictures.waitForPictures(0.05);
        pictures.collect(1);
    }
    ASSERT_GT(pictures.bytes(), 0u);
    pictures.evict(500, 100, size_t{1} << 30);
    EXPECT_GT(pictures.bytes(), 0u) << "prepared for the scene on show: kept though unused";
    pictures.nextScene();
    pictures.evict(500, 100, size_t{1} << 30);
    EXPECT_EQ(pictures.bytes(), 0u) << "another scene: unused for 400 frames, dropped";
}

TEST_F(PictureBudget, ANewScenesPicturesReplaceTheLastOnesInsteadOfPilingOnThem) {
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr);
    const size_t card = 300 * 300 * 4, budget = 5 * card / 2;  // the new picture fits, not both
    auto makeAll = [&](uint64_t frame, size_t& peak) {
        while (pictures.picturesOnTheirWay()) {
            pictures.waitForPictures(0.05);
            pictures.collect(frame, 100, budget);
            peak = std::max(peak, pictures.bytes());
        }
    };
    size_t peak = 0;
    pictures.prepare(path("quadrants.svg"), 300, 300, SpriteFit::Contain, 1);  // the last scene's
    makeAll(1, peak);
    ASSERT_EQ(pictures.bytes(), card);
    pictures.nextScene();  // and the overlay covered the last scene for a frame
    pictures.prepare(path("halves.svg"), 600, 600, SpriteFit::Contain, 3);  // 600 x 300: too big to share
    makeAll(3, peak);
    EXPECT_LE(peak, budget) << "the budget holds while the new scene's pictures come in";
    EXPECT_EQ(pictures.bytes(), size_t{600} * 300 * 4) << "the last scene's picture made room";
    int made = pictures.rasterisations();
    EXPECT_TRUE(pictures.get(path("halves.svg"), 600, 600, SpriteFit::Contain, 4));
    EXPECT_EQ(pictures.rasterisations(), made) << "the new scene's own picture stayed";
}

TEST_F(PictureBudget, WhatTheFrameOnShowDrewIsNeverDroppedToMakeRoom) {
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr);
    const size_t card = 300 * 300 * 4;
    auto makeAll = [&](uint64_t frame, size_t budget) {
        while (pictures.picturesOnTheirWay()) {
            pictures.waitForPictures(0.05);
            pictures.collect(frame, 100, budget);
        }
    };
    pictures.prepare(path("quadrants.svg"), 300, 300, SpriteFit::Contain, 1);
    pictures.prepare(path("halves.svg"), 300, 300, SpriteFit::Contain, 1);  // 300 x 150
    makeAll(1, SIZE_MAX);
    ASSERT_TRUE(pictures.get(path("quadrants.svg"), 300, 300, SpriteFit::Contain, 4)) << "on show in frame 4";
    pictures.prepare(path("frame.svg"), 300, 300, SpriteFit::Contain, 4);
    makeAll(5, card + card / 2);  // it arrives as frame 5 begins: room for it only if both others go
    pictures.clearMissed();
    EXPECT_TRUE(pictures.get(path("quadrants.svg"), 300, 300, SpriteFit::Contain, 5));
    EXPECT_EQ(pictures.missed(), 0) << "the picture on screen stayed, over budget for a while";
    EXPECT_TRUE(pictures.get(path("halves.svg"), 300, 300, SpriteFit::Contain, 5).handle == nullptr)
        << "what no frame showed lately made room";
}

// A shop of one canvas holding one big picture, whose raster takes the worker a while.
Object& canvasWithAPicture(Scene& s) {
    Object& canvas = s.create("Canvas");
    canvas.add<Canvas>();
    Object& pic = canvas.addChild("Pic");
    pic.rect().sizeOffset = {600, 600};
    pic.add<Image>().sprite = "quadrants.svg";
    return canvas;
}

// The window: a new scene stays off the screen, and the game waits, until its pictures are made.
TEST(SceneHold, ANewSceneIsShownOnlyWithItsPicturesAndTheGameWaitsMeanwhile) {
    sdl::SdlApp app{sdl::SdlAppOptions{.width = 360, .height = 640, .vsync = false, .hidden = true}};
    ASSERT_TRUE(app.ok());
    EngineConfig c;
    c.screenSize = app.viewportSize();
    c.assetDir = testDataDir();
    Engine engine(std::move(c));
    engine.scenes().registerScene("Shop", [](Scene& s) { canvasWithAPicture(s); });
    engine.scenes().loadNow("Shop");
    int shown = 0;
    while (shown == 0) ASSERT_TRUE(app.frame(engine, [&] { ++shown; }));
    EXPECT_EQ(app.renderer().missedPictures(), 0) << "the first frame shown has its picture";
    EXPECT_EQ(engine.time().frameCount, 1) << "one step, then the game waited for the picture";
    engine.setRenderer(nullptr);
}

// Hands over to the shop at its start, as the splash does on a later start.
struct HandOver : Component {
    void onStart() override { Engine::current().scenes().load("Shop"); }
};
// Puts its object away at its start, as the shop's loading overlay does.
struct PutAway : Component {
    void onStart() override { object().setVisible(false); }
};

// The first frame shown of a start is the scene handed over to, started (its overlay put away)
// and with its pictures, whether the renderer is made with the window or in that first frame.
TEST(SceneHold, TheFirstFrameShowsTheSceneHandedOverToStartedAndWithItsPictures) {
    for (bool rendererOnFirstFrame : {false, true}) {
        SCOPED_TRACE(rendererOnFirstFrame ? "renderer made in the first frame" : "renderer made with the window");
        sdl::SdlApp app{sdl::SdlAppOptions{.width = 360, .height = 640, .vsync = false, .hidden = true,
                                           .rendererOnFirstFrame = rendererOnFirstFrame}};
        ASSERT_TRUE(app.ok());
        EngineConfig c;
        c.screenSize = app.viewportSize();
        c.assetDir = testDataDir();
        Engine engine(std::move(c));
        engine.scenes().registerScene("Hand", [](Scene& s) { s.create("Splash").add<HandOver>(); });
        engine.scenes().registerScene("Shop", [](Scene& s) {
            Object& canvas = canvasWithAPicture(s);
            Object& overlay = canvas.addChild("Overlay");
            overlay.rect().sizeOffset = {720, 1280};
            overlay.add<Image>().color = kRed;
            overlay.add<PutAway>();
        });
        engine.scenes().loadNow("Hand");
        std::optional<Texture> shown;
        while (!shown) ASSERT_TRUE(app.frame(engine, [&] { shown = app.renderer().readPixels(); }));
        EXPECT_EQ(engine.scenes().active().name, "Shop");
        EXPECT_EQ(app.renderer().missedPictures(), 0) << "the first frame shown has its picture";
        const Color32 middle = shown->get(shown->width() / 2, shown->height() / 2);
        EXPECT_FALSE(looksLike(middle, kRed, 30)) << "the overlay was put away before the first frame";
        EXPECT_GT(middle.a, 0) << "the picture is drawn";
        engine.setRenderer(nullptr);
    }
}

}  // namespace
