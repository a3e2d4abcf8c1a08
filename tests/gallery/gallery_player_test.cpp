// A player finishes three cases in three modes, quits, comes back and finds them in the
// gallery, newest first, each picture the case the win dialogue showed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "GalleryWorld.h"
#include "app/driver/Autoplay.h"
#include "content/modes/ModeTable.h"
#include "engine/input/Camera.h"
#include "engine/render/ObjectPicture.h"
#include "game/gallery/GalleryScreen.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/LoadingBar.h"
#include "tests/TempPath.h"

using namespace cs;
using cs::testing::GalleryWorld;
namespace fs = std::filesystem;

namespace {

// The case as the win dialogue shows it: the frame's pixels under the case's drawn rectangle.
struct Seen {
    int mode = -1;
    Texture pixels{1, 1};
};

Seen caseInTheWinDialogue(GalleryWorld& w, PaintScene& scene) {
    w.engine().render();
    Texture frame = w.renderer->readPixels();
    Rect b = drawnBounds(*scene.completePhone);
    const Camera& cam = w.engine().camera();
    Vec3 lo = cam.worldToScreen({b.x, b.y, 0}), hi = cam.worldToScreen({b.x + b.w, b.y + b.h, 0});
    int x0 = static_cast<int>(std::lround(lo.x)), x1 = static_cast<int>(std::lround(hi.x));
    // Frame rows run top-down, screen y up.
    int y0 = frame.height() - static_cast<int>(std::lround(hi.y)), y1 = frame.height() - static_cast<int>(std::lround(lo.y));
    Seen s{scene.selMode, Texture(std::max(1, x1 - x0), std::max(1, y1 - y0))};
    for (int y = 0; y < s.pixels.height(); ++y)
        for (int x = 0; x < s.pixels.width(); ++x)
            s.pixels.set(x, y, frame.get(std::clamp(x0 + x, 0, frame.width() - 1), std::clamp(y0 + y, 0, frame.height() - 1)));
    return s;
}

// The kept picture laid over what the dialogue showed, at the dialogue's scale: how far the
// result is from the dialogue, as the mean difference of a colour channel (0 to 255), and how
// much of the picture is the case (its opaque share).
struct Match {
    double meanDifference = 255;
    double opaqueShare = 0;
};

Match compare(const Texture& kept, const Texture& seen) {
    double diff = 0, opaque = 0;
    const int w = seen.width(), h = seen.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The kept picture's pixels that fall in this one, averaged.
            int kx0 = x * kept.width() / w, kx1 = std::max(kx0 + 1, (x + 1) * kept.width() / w);
            int ky0 = y * kept.height() / h, ky1 = std::max(ky0 + 1, (y + 1) * kept.height() / h);
            double r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int j = ky0; j < ky1; ++j)
                for (int i = kx0; i < kx1; ++i) {
                    Color32 c = kept.get(std::min(i, kept.width() - 1), std::min(j, kept.height() - 1));
                    double ca = c.a / 255.0;
                    r += c.r * ca;
                    g += c.g * ca;
                    b += c.b * ca;
                    a += ca;
                    n += 1;
                }
            Color32 under = seen.get(x, y);
            double alpha = a / n;
            auto over = [&](double premultiplied, uint8_t back) { return premultiplied / n + back * (1 - alpha); };
            diff += std::fabs(over(r, under.r) - under.r) + std::fabs(over(g, under.g) - under.g) +
                    std::fabs(over(b, under.b) - under.b);
            opaque += alpha > 0.9 ? 1 : 0;
        }
    return {diff / (3.0 * w * h), opaque / (w * h)};
}

}  // namespace

TEST(GalleryPlayer, ThreePaidCasesAreInTheGalleryAfterARestartNewestFirstEachAsItWasPaid) {
    const fs::path dir = cs::testing::tempPath("cs_gallery_player");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Twice the reference size, so that the dialogue's small case has pixels to compare.
    const Vec2 screen{1440, 2560};
    std::vector<Seen> paid;
    {
        GalleryWorld w(dir, 21, screen);
        ASSERT_TRUE(w.renderer);
        w.load("Splash");
        app::Autoplay& player = app::Autoplay::attach(w.engine(), false);
        bool seenThisCase = false;
        ASSERT_TRUE(w.runUntil([&] {
            PaintScene* scene = findFirst<PaintScene>(w.engine());
            // The dialogue has popped in and the case waits to be paid.
            if (scene && !seenThisCase && w.shown("NoThanksButton")) {
                paid.push_back(caseInTheWinDialogue(w, *scene));
                seenThisCase = true;
            }
            if (!scene) seenThisCase = false;
            return player.casesFinished == 3 && w.activeScene() == "MainMenu";
        }, 900)) << "three cases played and paid";
    }
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_TRUE(paid[0].mode != paid[1].mode && paid[1].mode != paid[2].mode && paid[0].mode != paid[2].mode)
        << "three modes";
    EXPECT_EQ(cs::testing::picturesIn(dir / "gallery"), 3);

    GalleryWorld w(dir, 22, screen);
    w.load("MainMenu");
    ASSERT_TRUE(w.runUntil([&] { return w.shown("GalleryButton"); }, 10));
    w.runFor(1.5);
    // Every third visit of the shop asks for a rating first.
    if (w.shown("LaterButton")) {
        w.tap(w.object("LaterButton"));
        w.runFor(1.5);
    }
    w.tap(w.object("GalleryButton"));
    ASSERT_TRUE(w.runUntil([&] { return w.activeScene() == "Gallery" && !findFirst<LoadingBar>(w.engine())->shown(); }, 10));
    GalleryScreen* gallery = findFirst<GalleryScreen>(w.engine());
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->tileCount(), 3);
    ASSERT_TRUE(w.runUntil([&] { return gallery->picturesShown() == 3; }, 5)) << "every tile shows its case";
    EXPECT_FALSE(w.shown("EmptyMessage"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const Seen& expected = paid[static_cast<size_t>(2 - i)];  // newest first
        std::vector<KeptCase> cases = CaseGallery::of(w.engine()).cases();
        w.tap(*w.find("Case" + std::to_string(cases[static_cast<size_t>(i)].id)));
        ASSERT_TRUE(w.runUntil([&] { return gallery->largeTexture() != nullptr; }, 3));
        ASSERT_NE(gallery->openCase(), nullptr);
        EXPECT_EQ(gallery->openCase()->mode, expected.mode);
        Match m = compare(*gallery->largeTexture(), expected.pixels);
        if (std::getenv("CS_GALLERY_SHOTS")) {
            std::string d = std::getenv("CS_GALLERY_SHOTS");
            std::string png = w.renderer->pngOf(*gallery->largeTexture());
            FILE* f = std::fopen((d + "/kept" + std::to_string(i) + ".png").c_str(), "wb");
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
            png = w.renderer->pngOf(expected.pixels);
            f = std::fopen((d + "/seen" + std::to_string(i) + ".png").c_str(), "wb");
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
            std::printf("tile %d: mean %.2f opaque %.2f kept %dx%d seen %dx%d\n", i, m.meanDifference, m.opaqueShare,
                        gallery->largeTexture()->width(), gallery->largeTexture()->height(), expected.pixels.width(),
                        expected.pixels.height());
        }
        EXPECT_LT(m.meanDifference, 6.0) << "the picture is the case the dialogue showed";
        EXPECT_GT(m.opaqueShare, 0.3) << "the picture holds the case";
        // Another case's picture would not pass: the check tells cases apart.
        const Seen& other = paid[static_cast<size_t>((3 - i) % 3)];
        EXPECT_GT(compare(*gallery->largeTexture(), other.pixels).meanDifference, 6.0);
        w.pressBack();
        w.runFor(0.5);
        EXPECT_FALSE(w.shown("LargeView"));
    }
    w.pressBack();
    EXPECT_TRUE(w.runUntil([&] { return w.activeScene() == "MainMenu"; }, 10)) << "the back key goes back to the shop";
    fs::remove_all(dir);
}
