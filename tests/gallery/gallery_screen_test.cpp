// The gallery screen with pictures that went missing or were damaged, the picture a player
// saves from it, and where a desktop puts that picture.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "GalleryWorld.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/sdl/PngBytes.h"
#include "game/gallery/GalleryScreen.h"
#include "sdk/toast/Toast.h"
#include "tests/TempPath.h"

using namespace cs;
using cs::testing::GalleryWorld;
namespace fs = std::filesystem;

namespace {

// An empty folder for one test, removed even when an ASSERT leaves the test early. Declare it
// before the GalleryWorld: the world is then destroyed first and has let go of its files when the
// folder is removed.
struct Folder {
    fs::path dir;
    explicit Folder(const std::string& name) : dir(cs::testing::tempPath(name)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }
};

// Three cases paid from a bare spray case, as a first run leaves them.
void payThreeCases(const fs::path& dir) {
    // This world ends with the function, so a test's own GalleryWorld on the same folder reads the
    // stored cases as a later start would.
    GalleryWorld w(dir);
    w.load("Spray");
    w.step(2);
    std::string png = CaseGallery::of(w.engine()).pictureOf(w.object("CompletePhone"));
    ASSERT_FALSE(png.empty());
    // In a new folder these get the ids 1, 2 and 3, which the tests rely on in names such as Case3
    // and case-1.png. The payment callback is empty, so no coins are added.
    for (int mode : {0, 1, 2}) CaseGallery::of(w.engine()).keepPaidCase(png, mode, 40, 1, [] {});
}

}  // namespace

TEST(GalleryScreen, AMissingAndADamagedPictureAreLeftOutWithOneLineEach) {
    Folder f("cs_gallery_damaged");
    payThreeCases(f.dir);
    fs::remove(f.dir / "gallery/case-1.png");
    // Begins with the real eight-byte PNG signature, so the damage shows only when the rest is
    // decoded.
    std::ofstream(f.dir / "gallery/case-2.png", std::ios::trunc) << "\x89PNG\r\n\x1a\n and then nothing of a picture";

    GalleryWorld w(f.dir);
    w.load("Gallery");
    w.step();
    GalleryScreen* gallery = findFirst<GalleryScreen>(w.engine());
    ASSERT_NE(gallery, nullptr);
    // The tiles are for cases 2 and 3. The missing file is known by the first frame, while the
    // damaged one has a tile until its picture has been tried.
    EXPECT_EQ(gallery->tileCount(), 2) << "the missing one never shows";
    w.runFor(1.5);
    EXPECT_EQ(gallery->picturesShown(), 1);
    EXPECT_FALSE(w.find("Case2")) << "the damaged one's tile has gone";
    ASSERT_TRUE(w.find("Case3"));
    EXPECT_TRUE(w.find("Case3")->visibleInTree());
    EXPECT_EQ(w.log().count("Gallery picture case-1.png is missing; it is left out"), 1);
    EXPECT_EQ(w.log().count("Gallery picture case-2.png is damaged; it is left out"), 1);
    EXPECT_FALSE(w.shown("EmptyMessage"));
}

TEST(GalleryScreen, TheFirstVisitSaysWhereCasesWillBe) {
    Folder f("cs_gallery_empty");
    GalleryWorld w(f.dir);
    w.load("Gallery");
    w.runFor(1);
    EXPECT_TRUE(w.shown("EmptyMessage"));
    EXPECT_EQ(findFirst<GalleryScreen>(w.engine())->tileCount(), 0);
    w.pressBack();
    EXPECT_TRUE(w.runUntil([&] { return w.activeScene() == "MainMenu"; }, 10));
}

TEST(GalleryScreen, ASavedPictureIsTheCaseOnTheGamesBackdropAtAPhonesSize) {
    Folder f("cs_gallery_share");
    payThreeCases(f.dir);
    GalleryWorld w(f.dir);
    w.load("Gallery");
    w.runFor(1);
    w.tap(w.object("Case3"));
    ASSERT_TRUE(w.runUntil([&] { return findFirst<GalleryScreen>(w.engine())->largeTexture() != nullptr; }, 3));
    w.runFor(0.5);
    EXPECT_EQ(w.object("Label").get<Text>()->text, "Save picture");
    w.tap(w.object("SharePicture"));
    w.runFor(0.5);
    ASSERT_EQ(w.platform().sharedPictures.size(), 1u);
    // The number in the name is the case's id.
    EXPECT_EQ(w.platform().sharedPictures[0], "case-studio-3.png");
    EXPECT_EQ(toast::showing(w.engine()), "Picture saved");
    std::optional<Texture> poster = sdl::decodePng(w.platform().lastSharedPicture);
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->width(), 1080);
    EXPECT_EQ(poster->height(), 1920);
    // Opaque all over (the backdrop), the case in the middle unlike the backdrop's corner.
    EXPECT_EQ(poster->get(5, 5).a, 255);
    // Both pixels are on the middle row, one near the left edge and one at the centre, so a
    // backdrop that changes only from top to bottom could not make the difference.
    Color32 corner = poster->get(5, 960), middle = poster->get(540, 960);
    EXPECT_GT(std::abs(corner.r - middle.r) + std::abs(corner.g - middle.g) + std::abs(corner.b - middle.b), 60);
}

TEST(PicturesFolder, ComesFromTheEnvironmentOnlyWhenItNamesAPlainFolder) {
    Folder f("cs_pictures_env");
    fs::create_directories(f.dir / "home/Pictures");
    fs::create_directories(f.dir / "xdg");
    std::ofstream(f.dir / "file") << "x";
    const std::string home = (f.dir / "home").string(), xdg = (f.dir / "xdg").string();
    const std::string homePictures = home + "/Pictures/Case Studio", xdgPictures = xdg + "/Case Studio";
    struct Row {
        const char* what;
        std::string xdg;
        std::string home;
        std::string folder;
    };
    // A refused first folder falls back to Pictures under home, and with no usable home the answer
    // is empty. The climb out is refused although it leads back to a real folder: the path as
    // written has to be plain.
    const Row rows[] = {
        {"the environment's folder", xdg, home, xdgPictures},
        {"its trailing slash", xdg + "/", home, xdgPictures},
        {"unset", "", home, homePictures},
        {"a relative path", "xdg", home, homePictures},
        {"a folder that is not there", xdg + "/nothing", home, homePictures},
        {"a climb out", xdg + "/../xdg", home, homePictures},
        {"a control character", xdg + "\n", home, homePictures},
        {"a file, not a folder", (f.dir / "file").string(), home, homePictures},
        {"no home either", "", "", ""},
        {"a relative home", "", "home", ""},
    };
    // An empty string in a row is passed as a null pointer, which is how getenv reports a variable
    // that is not set.
    for (const Row& r : rows)
        EXPECT_EQ(gamePicturesFolder(r.xdg.empty() ? nullptr : r.xdg.c_str(), r.home.empty() ? nullptr : r.home.c_str()),
                  r.folder)
            << r.what;
    EXPECT_EQ(shownPath(homePictures + "/a.png", home.c_str()), "~/Pictures/Case Studio/a.png");
}

TEST(PicturesFolder, APictureNeverReplacesOneThatIsThere) {
    Folder f("cs_pictures_save");
    const std::string folder = (f.dir / "Pictures/Case Studio").string();
    std::string error;
    EXPECT_EQ(saveNewPicture(folder, "case-studio-4.png", "first", error), folder + "/case-studio-4.png");
    // The number goes before the extension and starts at 2.
    EXPECT_EQ(saveNewPicture(folder, "case-studio-4.png", "second", error), folder + "/case-studio-4-2.png");
    std::ifstream first(folder + "/case-studio-4.png");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "first");
    int files = 0;
    // A half-written file counts as 100, so even one would push the total past the expected 2.
    for (const auto& e : fs::directory_iterator(folder)) files += e.path().extension() == ".part" ? 100 : 1;
    EXPECT_EQ(files, 2) << "and leaves nothing half-written";
    // A folder that cannot be made says why.
    std::ofstream(f.dir / "file") << "x";
    // "file" is a regular file, so no folder can be made below it. The empty result is the sign of
    // failure, and error carries the reason.
    EXPECT_EQ(saveNewPicture((f.dir / "file/inside").string(), "a.png", "x", error), "");
    EXPECT_FALSE(error.empty());
}
