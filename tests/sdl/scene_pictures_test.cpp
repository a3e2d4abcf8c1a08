// The pictures a scene drew, remembered by its name so that the next load of it (announced by
// the loading overlay) makes them before the scene is shown: in memory, in a folder for a later
// run, and never trusted beyond what reads back whole.
#include "DrawFixture.h"

#include <filesystem>
#include <fstream>

#include "tests/TempPath.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/PictureDiskCache.h"
#include "engine/render/RasterSize.h"
#include "engine/sdl/ScenePictures.h"

using namespace cs;
using namespace cs::testing;
namespace fs = std::filesystem;

namespace {

using Wanted = sdl::ScenePictures::Wanted;

// Both ends remove the folder, so leftovers of an aborted run cannot be read as lists. Nothing
// here creates it: a test that writes a file by hand needs the folder to exist first, because an
// ofstream makes no directories.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
    const std::string folder = tempPath("scene_pictures").string();
};

using ScenePicturesFile = TempFolder;

TEST_F(ScenePicturesFile, AListComesBackForItsSceneAndScreenSizeOnly) {
    {
        // The inner block ends this object before a second one opens the same folder, so what the
        // second one returns has been through the files and not through memory.
        sdl::ScenePictures lists(folder);
        lists.setScreen(720, 1280);
        // The result of note says whether the list grew: true for a new picture, false when the
        // same path, size and fit are already there.
        EXPECT_TRUE(lists.note("Shop", {"/a/bg.svg", 720, 1280, SpriteFit::Cover}));
        // The space in the path matters: a line is width, height, fit and then the path, so the
        // reader must take the rest of the line and not just the next word.
        EXPECT_TRUE(lists.note("Shop", {"/a/my card.svg", 300, 200, SpriteFit::Contain}));
        EXPECT_FALSE(lists.note("Shop", {"/a/bg.svg", 720, 1280, SpriteFit::Cover})) << "once is enough";
        // Taken as a file name, the slash would point into a subfolder, so this needs the scene
        // name to be turned into a usable one.
        lists.note("Spray/2", {"/a/can.svg", 90, 160, SpriteFit::Contain});
        lists.save("Shop");
        lists.save("Spray/2");
    }
    sdl::ScenePictures later(folder);
    later.setScreen(720, 1280);
    const std::set<Wanted> shop{{"/a/bg.svg", 720, 1280, SpriteFit::Cover}, {"/a/my card.svg", 300, 200, SpriteFit::Contain}};
    EXPECT_EQ(later.of("Shop"), shop);
    EXPECT_EQ(later.of("Spray/2").size(), 1u) << "a name that is no file name still has its list";
    EXPECT_TRUE(later.of("Marble").empty());
    // The same object has already read this list at 720 x 1280, so changing the screen must also
    // put aside what it holds in memory.
    later.setScreen(1080, 1920);
    EXPECT_TRUE(later.of("Shop").empty()) << "drawn at another size, the sizes are of no use";
}

TEST_F(ScenePicturesFile, WhatTheFirstFrameDrewComesBackMarkedAndAnOlderListReadsWithoutMarks) {
    {
        sdl::ScenePictures lists(folder);
        lists.setScreen(720, 1280);
        lists.note("Shop", {"/a/bg.svg", 720, 1280, SpriteFit::Cover});
        lists.note("Shop", {"/a/card.svg", 300, 200, SpriteFit::Contain});
        // A mark carries only the path, without size or fit, and has its own once-only answer,
        // separate from that of note.
        EXPECT_TRUE(lists.noteFirst("Shop", "/a/bg.svg"));
        EXPECT_FALSE(lists.noteFirst("Shop", "/a/bg.svg")) << "once is enough";
        lists.save("Shop");
    }
    sdl::ScenePictures later(folder);
    later.setScreen(720, 1280);
    EXPECT_EQ(later.of("Shop").size(), 2u);
    EXPECT_EQ(later.firstOf("Shop"), std::set<std::string>{"/a/bg.svg"});

    // The list of a scene is read when it is first asked for, which is why files written after the
    // object was made are still found. filePath gives the name that belongs to the scene at the
    // screen size set above.
    std::ofstream(later.filePath("Spray")) << "scene pictures 1\n10 10 0 /a/can.svg\n";
    // The mark names gone.svg while the list holds only tray.svg. Such a mark is dropped alone and
    // the list stays, unlike a malformed line, which costs the whole list.
    std::ofstream(later.filePath("Popit")) << "scene pictures 2\n10 10 0 /a/tray.svg\nfirst /a/gone.svg\n";
    EXPECT_EQ(later.of("Spray").size(), 1u) << "the list before the marks";
    EXPECT_TRUE(later.firstOf("Spray").empty());
    EXPECT_EQ(later.of("Popit").size(), 1u);
    EXPECT_TRUE(later.firstOf("Popit").empty()) << "a mark on a picture the list does not have is dropped";
}

TEST_F(ScenePicturesFile, AFileThatDoesNotReadBackWholeIsIgnored) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Each text has one flaw. The third number is the fit, 0 for Contain and 1 for Cover, so 2 is
    // unknown. The last case has a good picture line before the bad mark, and still nothing of it
    // may be kept.
    const Case cases[] = {
        {"another header", "pictures 9\n10 10 0 /a.svg\n"},
        {"no size", "scene pictures 1\n/a.svg\n"},
        {"a size of nothing", "scene pictures 1\n0 10 0 /a.svg\n"},
        {"a huge size", "scene pictures 1\n99999 10 0 /a.svg\n"},
        {"an unknown fit", "scene pictures 1\n10 10 2 /a.svg\n"},
        {"no path", "scene pictures 1\n10 10 0\n"},
        {"a mark without a path", "scene pictures 2\n10 10 0 /a.svg\nfirst \n"},
    };
    for (const Case& c : cases) {
        // Without the folder the write below would fail silently, and the check for an empty list
        // would pass without having read the flawed text.
        fs::create_directories(folder);
        sdl::ScenePictures lists(folder);
        lists.setScreen(720, 1280);
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the list is asked for.
        std::ofstream(lists.filePath("Shop")) << c.text;
        EXPECT_TRUE(lists.of("Shop").empty()) << c.what;
        // A rejected file leaves an empty list that can be added to as usual. Saving then replaces
        // the flawed text, which the third object shows by reading one picture back.
        lists.note("Shop", {"/b.svg", 5, 5, SpriteFit::Cover});
        lists.save("Shop");
        sdl::ScenePictures again(folder);
        again.setScreen(720, 1280);
        EXPECT_EQ(again.of("Shop").size(), 1u) << c.what << ": written afresh once shown";
    }
}

// The lists the game ships: read for a scene this player has not shown, scaled to the screen.
class SeedLists : public TempFolder {
protected:
    // Writing again replaces the earlier seed of that scene. The name goes into the path as it is,
    // so it must be a plain file name.
    void writeSeed(const std::string& scene, const std::string& text) {
        fs::create_directories(folder + "/seeds");
        std::ofstream(folder + "/seeds/" + scene + ".txt") << text;
    }
    // The first folder holds the lists, the second is put in front of the relative paths in them.
    // The asset folder need not exist, since these tests compare paths and open no picture.
    sdl::ScenePictures::Seeds seeds() const { return {folder + "/seeds", "/game/assets"}; }
    // The screen line gives the size the list was recorded at, and the sizes after it are scaled
    // from that. The second path has a space in it on purpose.
    static constexpr const char* kShop =
        "scene pictures seed 1\nscreen 720 1280\n720 1280 1 shop/bg.svg\n288 576 0 cases/case 1.svg\n";
};

TEST_F(SeedLists, ASceneNotShownStartsFromItsSeedScaledToTheScreen) {
    writeSeed("Shop", kShop);
    // The player's own folder is still empty, so the seed is what answers.
    sdl::ScenePictures lists(folder + "/mine", seeds());
    lists.setScreen(720, 1280);
    const std::set<Wanted> asRecorded{{"/game/assets/shop/bg.svg", 720, 1280, SpriteFit::Cover},
                                      {"/game/assets/cases/case 1.svg", 288, 576, SpriteFit::Contain}};
    EXPECT_EQ(lists.of("Shop"), asRecorded);
    // At 360 the scale is 0.5, so 288 x 576 becomes 144 x 288 before rounding. At 1000 the integer
    // height is 1777, which would give a slightly smaller scale than 1000 / 720, so the expected
    // sizes hold only if the width decides.
    for (int width : {360, 1000}) {  // the viewport is 9:16: its width says the scale
        lists.setScreen(width, width * 16 / 9);
        const float scale = static_cast<float>(width) / 720.f;
        // The expected sizes go through pictureRasterSize as well, because a picture made ahead is
        // of use only at the size a draw will ask for.
        const std::set<Wanted> scaled{
            {"/game/assets/shop/bg.svg", pictureRasterSize(720 * scale), pictureRasterSize(1280 * scale), SpriteFit::Cover},
            {"/game/assets/cases/case 1.svg", pictureRasterSize(288 * scale), pictureRasterSize(576 * scale),
             SpriteFit::Contain}};
        EXPECT_EQ(lists.of("Shop"), scaled) << "the sizes a draw on a screen " << width << " wide asks for";
    }
    EXPECT_TRUE(lists.of("Spray").empty()) << "no seed, no list";
}

// The mark must get the asset folder in front just as the picture does, or it would match nothing
// in the list and be dropped. Having no size, it also holds when the picture is scaled to 360 x
// 640.
TEST_F(SeedLists, ASeedsFirstFrameMarksComeUnderTheAssetFolder) {
    writeSeed("Shop", "scene pictures seed 2\nscreen 720 1280\n720 1280 1 shop/bg.svg\nfirst shop/bg.svg\n");
    sdl::ScenePictures lists({}, seeds());
    lists.setScreen(360, 640);
    EXPECT_EQ(lists.of("Shop").size(), 1u);
    EXPECT_EQ(lists.firstOf("Shop"), std::set<std::string>{"/game/assets/shop/bg.svg"});
}

TEST_F(SeedLists, WhatThePlayerShowedComesBeforeTheSeed) {
    writeSeed("Shop", kShop);
    {
        sdl::ScenePictures lists(folder + "/mine", seeds());
        lists.setScreen(720, 1280);
        EXPECT_TRUE(lists.note("Shop", {"/game/assets/shop/new.svg", 64, 64, SpriteFit::Cover}));
        // The seed is taken in before the first note is compared, so a picture it already names is
        // not new.
        EXPECT_FALSE(lists.note("Shop", {"/game/assets/shop/bg.svg", 720, 1280, SpriteFit::Cover})) << "in the seed";
        lists.save("Shop");
    }
    // The changed seed tells the sources apart: the player's list alone gives 2 + 1 = 3 pictures,
    // this seed alone would give 1, and both together 4.
    writeSeed("Shop", "scene pictures seed 1\nscreen 720 1280\n10 10 0 other.svg\n");
    sdl::ScenePictures later(folder + "/mine", seeds());
    later.setScreen(720, 1280);
    EXPECT_EQ(later.of("Shop").size(), 3u) << "the seed it began from and what it added, from the player's list";
    EXPECT_EQ(later.of("Shop").count({"/game/assets/other.svg", 10, 10, SpriteFit::Contain}), 0u);
}

TEST_F(SeedLists, ASeedThatDoesNotReadBackWholeIsIgnored) {
    // Paths in a seed must be relative and stay under the asset folder. Where a good line stands
    // before the bad one, the good one is refused too, so a list is taken whole or not at all.
    const std::pair<const char*, const char*> cases[] = {
        {"a player's list header", "scene pictures 1\nscreen 720 1280\n10 10 0 a.svg\n"},
        {"no screen", "scene pictures seed 1\n10 10 0 a.svg\n"},
        {"a screen of nothing", "scene pictures seed 1\nscreen 0 1280\n10 10 0 a.svg\n"},
        {"an absolute path", "scene pictures seed 1\nscreen 720 1280\n10 10 0 a.svg\n10 10 0 /etc/a.svg\n"},
        {"a path out of the folder", "scene pictures seed 1\nscreen 720 1280\n10 10 0 ../../a.svg\n"},
        {"a bad line", "scene pictures seed 1\nscreen 720 1280\n10 10 0 a.svg\nten 10 0 b.svg\n"},
    };
    for (const auto& [what, text] : cases) {
        writeSeed("Shop", text);
        sdl::ScenePictures lists({}, seeds());
        lists.setScreen(720, 1280);
        EXPECT_TRUE(lists.of("Shop").empty()) << what;
    }
}

// The picture cache on the offscreen renderer's GPU, making pictures on its worker.
class ExpectedScene : public DrawFixture {
protected:
    // The caches are locals of the tests and are gone by now, so a list written as a cache is
    // destroyed is removed here too.
    void TearDown() override {
        fs::remove_all(folder);
        DrawFixture::TearDown();
    }
    std::string path(const char* file) { return testDataDir() + "/" + file; }
    // Runs until nothing is on its way, so no test depends on how fast the worker is. Finished
    // pictures enter the cache in collect, under the given frame number.
    void settle(sdl::PictureCache& pictures, uint64_t frame) {
        while (pictures.picturesOnTheirWay()) {
            pictures.waitForPictures(0.05);
            pictures.collect(frame);
        }
    }
    // The shop on show, its two pictures prepared and made.
    void showShop(sdl::PictureCache& pictures) {
        // The scene is named before its pictures are prepared, so that they are remembered under
        // that name.
        pictures.nextScene("Shop", 720, 1280);
        pictures.prepare(path("quadrants.svg"), 200, 200, SpriteFit::Contain, 1);
        pictures.prepare(path("halves.svg"), 300, 150, SpriteFit::Contain, 1);
        settle(pictures, 1);
    }
    // A frame of the shop: its two pictures, none missed.
    bool shopDrawsWhole(sdl::PictureCache& pictures, uint64_t frame) {
        pictures.clearMissed();
        // Both pictures are asked for before the results are combined. A short-circuit would skip
        // the second request after a first miss, and a miss is also what gets an unprepared
        // picture made.
        bool quadrants = pictures.get(path("quadrants.svg"), 200, 200, SpriteFit::Contain, frame).handle != nullptr;
        bool halves = pictures.get(path("halves.svg"), 300, 150, SpriteFit::Contain, frame).handle != nullptr;
        return quadrants && halves && pictures.missed() == 0;
    }
    const std::string folder = tempPath("expected_scene").string();
};

TEST_F(ExpectedScene, ASceneShownBeforeIsMadeAgainWhenItsLoadIsAnnounced) {
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr);
    pictures.nextScene("Shop", 720, 1280);
    pictures.prepare(path("quadrants.svg"), 200, 200, SpriteFit::Contain, 1);
    // This failing call does work the test needs: halves.svg was never prepared, and asking for it
    // here puts it on its way for the settle below.
    EXPECT_FALSE(shopDrawsWhole(pictures, 1)) << "nothing is made yet, and the second picture was not even prepared";
    settle(pictures, 1);
    ASSERT_TRUE(shopDrawsWhole(pictures, 2));
    pictures.nextScene("Spray", 720, 1280);
    // The pictures were last used in frame 2, far more than 100 frames ago, and the budget of 1
    // GiB plays no part. The scene had to change first, since pictures prepared for the scene on
    // show are kept however old.
    pictures.evict(1000, 100, size_t{1} << 30);
    ASSERT_EQ(pictures.bytes(), 0u) << "the shop's pictures went while another scene was on";

    pictures.prepare(path("frame.svg"), 100, 100, SpriteFit::Contain, 1000);  // the spray's own
    settle(pictures, 1000);
    const size_t sprays = pictures.bytes();
    pictures.expect("Shop", 720, 1280, 1000);
    settle(pictures, 1000);
    // One frame more than kLeavingFrames has passed since the spray's picture was used. The
    // ordinary limit here is 600 frames, so it is the announced load that makes the picture go
    // early.
    pictures.evict(1000 + sdl::PictureCache::kLeavingFrames + 1, 600, size_t{1} << 30);
    EXPECT_GT(pictures.bytes(), 0u) << "made ahead for the next scene: kept meanwhile";
    EXPECT_FALSE(pictures.get(path("frame.svg"), 100, 100, SpriteFit::Contain, 1062))
        << "the leaving scene's picture, undrawn under the overlay, went (" << sprays << " bytes)";
    pictures.nextScene("Shop", 720, 1280);
    EXPECT_TRUE(shopDrawsWhole(pictures, 1063)) << "what it prepared and what it missed are both there";
}

TEST_F(ExpectedScene, UnderTheOverlayTheLeavingScenesCoveredPicturesMakeRoomForTheNextOnes) {
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr);
    showShop(pictures);
    pictures.nextScene("Spray", 720, 1280);
    pictures.evict(1000, 100, size_t{1} << 30);
    ASSERT_EQ(pictures.bytes(), 0u);

    // The spray scene: its case (covered once the overlay is up) and the overlay's cover.
    const size_t budget = (200 * 200 + 300 * 150 + 200 * 200) * 4 + 10000;  // the shop's two and the cover
    // One frame in the window's order: take in, ask, draw, evict. The case is asked for but never
    // reported as drawn, while the cover is, and that difference alone tells the cache which of
    // the two is on screen.
    auto frame = [&](uint64_t f) {
        pictures.collect(f, 600, budget);
        pictures.get(path("frame.svg"), 300, 300, SpriteFit::Contain, f);  // asked for, never drawn
        RenderTexture cover = pictures.get(path("corner_dot.svg"), 200, 200, SpriteFit::Contain, f);
        // In the first frames the cover is not made yet, and there is no texture to report.
        if (cover) pictures.drawn(static_cast<SDL_Texture*>(cover.handle), f);
        pictures.evict(f, 600, budget);
    };
    uint64_t f = 1001;
    for (; f < 1004 || pictures.picturesOnTheirWay(); ++f) {
        pictures.waitForPictures(0.05);
        frame(f);
    }
    pictures.expect("Shop", 720, 1280, f);
    // At least six frames run after the announcement, with the case asked for in each, so the
    // shop's first picture has to survive until the second one is in.
    for (const uint64_t until = f + 6; f < until || pictures.picturesOnTheirWay(); ++f) {
        pictures.waitForPictures(0.02);  // the shop's two arrive a frame or more apart
        frame(f);
    }
    pictures.nextScene("Shop", 720, 1280);
    EXPECT_TRUE(shopDrawsWhole(pictures, f)) << "the next scene's pictures stayed";
    EXPECT_TRUE(pictures.get(path("corner_dot.svg"), 200, 200, SpriteFit::Contain, f)) << "what the overlay drew stayed";
    EXPECT_LE(pictures.bytes(), budget) << "the covered case went to make room";
}

TEST_F(ExpectedScene, WhatAScenesFirstFrameDrawsIsMarkedInItsList) {
    {
        sdl::PictureCache pictures(renderer().sdl());
        // The disk cache also gives the scene lists their place, the scenes folder under its own,
        // where they are read back below.
        pictures.rasteriseInBackground(std::make_shared<sdl::PictureDiskCache>(folder));
        showShop(pictures);
        // Both pictures were prepared in frame 1, but preparing is not drawing. Frame 5 is the
        // first to ask for one, so halves.svg is marked and quadrants.svg, asked for in frame 6,
        // is not.
        pictures.get(path("halves.svg"), 300, 150, SpriteFit::Contain, 5);  // the first frame
        pictures.get(path("quadrants.svg"), 200, 200, SpriteFit::Contain, 6);
        pictures.nextScene("Spray", 720, 1280);  // the shop's list is written
    }
    sdl::ScenePictures lists(folder + "/scenes");
    lists.setScreen(720, 1280);
    EXPECT_EQ(lists.of("Shop").size(), 2u);
    EXPECT_EQ(lists.firstOf("Shop"), std::set<std::string>{path("halves.svg")});
}

TEST_F(ExpectedScene, ALaterRunMakesAheadASceneItHasNotShownYet) {
    {
        sdl::PictureCache first(renderer().sdl());
        first.rasteriseInBackground(std::make_shared<sdl::PictureDiskCache>(folder));
        showShop(first);
        first.nextScene("Spray", 720, 1280);  // the shop's list is written as it goes
        // No other scene follows this one, so its list is written only when the cache is destroyed
        // at the end of the block.
        first.prepare(path("frame.svg"), 100, 100, SpriteFit::Contain, 2);
        settle(first, 2);
    }  // and the spray's at exit
    sdl::PictureCache later(renderer().sdl());
    later.rasteriseInBackground(std::make_shared<sdl::PictureDiskCache>(folder));
    later.nextScene("Splash", 720, 1280);
    // This cache has shown no shop, so the sizes to make can come only from the list in the
    // folder.
    later.expect("Shop", 720, 1280, 1);
    EXPECT_TRUE(later.picturesOnTheirWay());
    settle(later, 1);
    later.nextScene("Shop", 720, 1280);
    EXPECT_TRUE(shopDrawsWhole(later, 2));
    later.expect("Spray", 720, 1280, 2);
    EXPECT_TRUE(later.picturesOnTheirWay()) << "the scene on show at exit was kept too";
    settle(later, 2);
    // Both scenes were made ahead without rasterising, so the disk cache needs the pictures as
    // well as the lists from the first run.
    EXPECT_EQ(later.rasterisations(), 0) << "read back from the disk cache, not made again";
}

TEST_F(ExpectedScene, AFirstRunMakesAheadFromTheGamesSeeds) {
    fs::create_directories(folder);
    // The paths are relative to the test data folder given below, because here the pictures are
    // really made.
    std::ofstream(folder + "/Shop.txt") << "scene pictures seed 1\nscreen 720 1280\n"
                                           "200 200 0 quadrants.svg\n300 150 0 halves.svg\n";
    sdl::PictureCache pictures(renderer().sdl());
    // Without a disk cache there are neither lists nor pictures of an earlier run, which leaves
    // the seed as the only source.
    pictures.rasteriseInBackground(nullptr, {folder, testDataDir()});
    pictures.nextScene("Splash", 720, 1280);
    pictures.expect("Shop", 720, 1280, 1);
    EXPECT_TRUE(pictures.picturesOnTheirWay());
    settle(pictures, 1);
    pictures.nextScene("Shop", 720, 1280);
    EXPECT_TRUE(shopDrawsWhole(pictures, 2)) << "never shown, yet made while the overlay was up";
}

TEST_F(ExpectedScene, AheadOfASceneOneSizeOfEachPictureIsMadeAsFarAsTheBudgetGoesFirstFrameFirst) {
    fs::create_directories(folder);
    std::ofstream(folder + "/Shop.txt") << "scene pictures seed 2\nscreen 720 1280\n"
                                           "100 100 0 quadrants.svg\n200 200 0 quadrants.svg\n"  // it passed by in a tween
                                           "150 150 0 frame.svg\n600 300 0 halves.svg\n"
                                           "300 300 0 corner_dot.svg\nfirst corner_dot.svg\n";  // big, but the first frame drew it
    sdl::PictureCache pictures(renderer().sdl());
    pictures.rasteriseInBackground(nullptr, {folder, testDataDir()});
    // In bytes: corner_dot 360000, frame 90000 and quadrants at 200 x 200 160000 make 610000, with
    // 1000 to spare. The 720000 of halves.svg cannot fit beside them.
    const size_t budget = (300 * 300 + 200 * 200 + 150 * 150) * 4 + 1000;
    // The call to expect takes no budget, so the cache has to learn it from a collect before the
    // scene is announced.
    pictures.collect(1, 600, budget);
    pictures.nextScene("Splash", 720, 1280);
    pictures.expect("Shop", 720, 1280, 1);
    settle(pictures, 1);
    EXPECT_EQ(pictures.bytes(), budget - 1000) << "what the first frame drew, then the largest size of the smallest";
    pictures.nextScene("Shop", 720, 1280);
    pictures.clearMissed();
    EXPECT_TRUE(pictures.get(path("corner_dot.svg"), 300, 300, SpriteFit::Contain, 2));
    EXPECT_TRUE(pictures.get(path("quadrants.svg"), 200, 200, SpriteFit::Contain, 2));
    EXPECT_TRUE(pictures.get(path("quadrants.svg"), 100, 100, SpriteFit::Contain, 2)) << "the larger one stands in";
    EXPECT_TRUE(pictures.get(path("frame.svg"), 150, 150, SpriteFit::Contain, 2));
    EXPECT_EQ(pictures.missed(), 0);
    // Asked for after the count of misses was checked, because this request is itself a miss.
    EXPECT_FALSE(pictures.get(path("halves.svg"), 600, 300, SpriteFit::Contain, 2)) << "beyond the budget: made when shown";
}

}  // namespace

namespace {

// The lists the game ships were recorded from its own scenes: each reads back whole, and every
// picture it names is one of the game's.
TEST(ShippedSeeds, EachSceneListReadsBackAndNamesTheGamesPictures) {
    const std::string assets = CS_ASSET_DIR;
    int lists = 0;
    // Each entry of the folder is taken for a list named after its scene, so a stray file there
    // fails the test.
    for (const auto& entry : fs::directory_iterator(assets + "/scenes")) {
        const std::string scene = entry.path().stem().string();
        sdl::ScenePictures seeds({}, {assets + "/scenes", assets});
        seeds.setScreen(720, 1280);
        EXPECT_FALSE(seeds.of(scene).empty()) << scene;
        for (const Wanted& w : seeds.of(scene)) EXPECT_TRUE(fs::is_regular_file(w.path)) << scene << ": " << w.path;
        ++lists;
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_GE(lists, 1);
}

}  // namespace
