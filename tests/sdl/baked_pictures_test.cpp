// The window's baked pictures: pages sent to the GPU a slice per frame, and a scene covered by
// the loading overlay letting its own pictures go before the next scene's come.
#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/sdl/Offscreen.h"
#include "engine/sdl/PictureAtlases.h"
#include "engine/sdl/SdlRenderer.h"

namespace cs::sdl {
namespace {

namespace fs = std::filesystem;

// A page of one colour holding one picture that fills it.
struct BakedPage {
    // The set it is listed under, and the name the picture is looked up by.
    std::string set, picture;
    int width, height;
    bool first = true;  // drawn by a scene's first frames
};

// A picture file that is there, so that one drawn from its file would show.
std::string shopPicture() { return (fs::path(__FILE__).parent_path() / "data" / "frame.svg").string(); }

// Writes a small bake into a temporary folder for each test: a packed page file for each entry of
// kPages and a manifest naming them, then an offscreen renderer reading that folder. The tests
// refer to kPages by index, so its order matters.
class BakedPictures : public ::testing::Test {
protected:
    // The shop's page is large enough to go in several slices.
    const BakedPage kPages[4] = {
        {"shared", "ui/cover.svg", 30, 50},
        {"Shop", shopPicture(), 1100, 700},
        {"Spray", "cases/case.svg", 90, 70},
        {"shared", "ads/screen.svg", 40, 60, false},  // an ad's screen, now and then
    };

    void SetUp() override {
        fs::create_directories(root_ / "1x");
        // Gathered by set first, because the manifest lists a set's pages together while the two
        // shared entries stand apart in kPages.
        std::map<std::string, std::pair<std::string, std::string>> sets;  // pages and pictures
        for (const BakedPage& p : kPages) {
            auto& [pages, pictures] = sets[p.set];
            // A page's index in its set is the number of braces written so far, as each page adds
            // one: the cover gets 0 and the ad's screen gets 1. It must be taken before this
            // page's own text is appended.
            const std::string index = std::to_string(std::count(pages.begin(), pages.end(), '{'));
            const std::string file = p.set + "-" + index;
            // The manifest calls this page by its .png name, while the file on disk has the same
            // stem and ends in .rgba.lz4.
            writePage(root_ / "1x" / (file + ".rgba.lz4"), p.width, p.height);
            const std::string w = std::to_string(p.width), h = std::to_string(p.height);
            pages += std::string(pages.empty() ? "" : ", ") + "{\"file\": \"" + file + ".png\", \"width\": " + w +
                     ", \"height\": " + h + ", \"first\": " + (p.first ? "true" : "false") + "}";
            pictures += std::string(pictures.empty() ? "" : ", ") + "[\"" + p.picture + "\", " + index + ", 0, 0, " + w + ", " +
                        h + ", " + w + ", " + h + "]";
        }
        std::string json;
        for (const auto& [set, parts] : sets)
            json += std::string(json.empty() ? "" : ", ") + "\"" + set + "\": {\"pages\": [" + parts.first +
                    "], \"pictures\": [" + parts.second + "]}";
        // The stream is a temporary, so the manifest is flushed and closed at the end of this
        // statement, before the renderer is made.
        std::ofstream(root_ / "1x" / "manifest.json")
            << R"({"format": 1, "scale": 1, "reference": [720, 1280], "aspects": {"ui/cover.svg": 0.6, "ads/screen.svg": 0.6, ")"
            << shopPicture() << R"(": 1.5, "cases/case.svg": 1.3}, "sets": {)" << json << "}}";
        renderer_ = makeOffscreenRenderer(360, 640, root_.string());
        ASSERT_TRUE(renderer_) << "no offscreen renderer";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes a page as an 8-byte tag, three 32-bit words (width, height, packed length) and one
    // LZ4 block. Every byte of the pixels is 200, alpha included.
    static void writePage(const fs::path& file, int width, int height) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 200);
        // The bound is LZ4's worst case for this input, so packing cannot run out of room.
        std::vector<char> block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(rgba.size()))));
        const int packed = LZ4_compress_default(reinterpret_cast<const char*>(rgba.data()), block.data(),
                                                static_cast<int>(rgba.size()), static_cast<int>(block.size()));
        std::ofstream out(file, std::ios::binary);
        // Lowest byte first whatever the machine: a width of 1100 is 0x044C and goes out as 4C 04
        // 00 00.
        auto word = [&](uint32_t v) {
            const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
            out.write(b, 4);
        };
        out.write("CSRGBA1", 8);
        word(static_cast<uint32_t>(width));
        word(static_cast<uint32_t>(height));
        word(static_cast<uint32_t>(packed));
        out.write(block.data(), packed);
    }
    // The size once unpacked, four bytes a pixel: the shop's page is 1100 x 700 x 4 = 3,080,000
    // bytes.
    static size_t pageBytes(const BakedPage& p) { return static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4; }

    // Frames go by (each sending what was read meanwhile) until the set is in; how many sent.
    int takeInUntilReady(PictureAtlases& atlases, const std::string& set) {
        int sent = 0;
        // Gives up after 2000 turns instead of hanging when the set never comes, so the caller has
        // to check the outcome itself.
        for (int frame = 0; frame < 2000 && !atlases.ready(set); ++frame) {
            if (atlases.takeIn()) ++sent;
            else usleep(1000);  // the worker is still reading
        }
        return sent;
    }

    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path root_ = fs::temp_directory_path() / ("cs_baked_" + std::to_string(getpid()));
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(BakedPictures, APageGoesToTheGpuInSlicesAndIsDrawnOnlyOnceAllOfItIsThere) {
    PictureAtlases atlases(root_.string());
    atlases.attach(renderer_->sdl());
    atlases.want("Shop");
    int sent = 0;
    bool drawnEarly = false;
    for (int frame = 0; frame < 2000 && !atlases.ready("Shop"); ++frame) {
        // Asked before this turn's slice goes out and while the set is not ready, so a picture
        // found here would come from an unfinished page.
        drawnEarly = drawnEarly || static_cast<bool>(atlases.find(shopPicture(), 550, 350, SpriteFit::Cover, false));
        if (atlases.takeIn()) ++sent;
        else usleep(1000);
    }
    ASSERT_TRUE(atlases.ready("Shop"));
    const size_t bytes = pageBytes(kPages[1]);
    // Division rounded up, since the last slice may be part full: 10 bytes in slices of 4 would
    // take (10 + 3) / 4 = 3.
    EXPECT_EQ(sent, static_cast<int>((bytes + PictureAtlases::kSliceBytes - 1) / PictureAtlases::kSliceBytes));
    EXPECT_FALSE(drawnEarly) << "a half-sent page shows half a picture";
    EXPECT_TRUE(atlases.find(shopPicture(), 550, 350, SpriteFit::Cover, false));
    EXPECT_EQ(atlases.bytes(), bytes);
}

TEST_F(BakedPictures, ASetLetGoHalfSentIsSentWholeWhenWantedAgain) {
    PictureAtlases atlases(root_.string());
    atlases.attach(renderer_->sdl());
    atlases.want("Shop");
    while (!atlases.takeIn()) usleep(1000);  // the first slice
    // One slice of several has gone out, so the set is dropped in the middle of its page.
    atlases.keepOnly({});
    EXPECT_EQ(atlases.bytes(), 0u);
    EXPECT_FALSE(atlases.find(shopPicture(), 550, 350, SpriteFit::Cover, false));
    atlases.want("Shop");
    takeInUntilReady(atlases, "Shop");
    // If the first slice's bytes were still counted, the total would come out above one page.
    EXPECT_EQ(atlases.bytes(), pageBytes(kPages[1])) << "counted once";
    EXPECT_EQ(atlases.pagesSent(), 1);
}

TEST_F(BakedPictures, TheStartMakesTheFirstScenesPagesReadyAtOnce) {
    PictureAtlases atlases(root_.string());
    atlases.attach(renderer_->sdl());
    // Nothing calls takeIn in this test, so the pages must be complete when loadNow returns.
    atlases.loadNow("shared");
    atlases.loadNow("Shop");
    EXPECT_TRUE(atlases.ready("shared"));
    EXPECT_TRUE(atlases.ready("Shop"));
    // The shared set's ad page is not marked as first and stays out: 6,000 + 3,080,000 bytes,
    // without its 9,600.
    EXPECT_EQ(atlases.bytes(), pageBytes(kPages[0]) + pageBytes(kPages[1]));
}

TEST_F(BakedPictures, ACoveredSceneLetsItsPicturesGoBeforeTheNextScenesComeAndDrawsNoneOfThem) {
    SdlRenderer& r = *renderer_;
    r.nextScene("Shop");
    ASSERT_TRUE(r.spriteTexture(shopPicture(), 550, 350, SpriteFit::Cover));

    r.expectScene("Spray");  // announced, the overlay not up yet: the shop still shows
    EXPECT_TRUE(r.spriteTexture(shopPicture(), 550, 350, SpriteFit::Cover));

    // The same scene announced again, now with the covered flag set; this call is what releases
    // the shop's set.
    r.expectScene("Spray", {}, true);  // the overlay covers it now
    EXPECT_EQ(r.atlases().bytes(), pageBytes(kPages[0])) << "only the shared set is left on the GPU";
    EXPECT_FALSE(r.spriteTexture(shopPicture(), 550, 350, SpriteFit::Cover)) << "hidden under the overlay";
    EXPECT_TRUE(r.spriteTexture("ui/cover.svg", 30, 50, SpriteFit::Cover)) << "the overlay's own picture is shared";
    // The shop's picture exists as a file, so a lookup that fell back to rasterising it would be
    // counted here.
    EXPECT_EQ(r.stats().pictureRasters, 0) << "nothing drawn from its file meanwhile";

    r.nextScene("Spray");
    EXPECT_TRUE(r.spriteTexture("cases/case.svg", 90, 70, SpriteFit::Cover));
    EXPECT_EQ(r.atlases().bytes(), pageBytes(kPages[0]) + pageBytes(kPages[2]));
}

TEST_F(BakedPictures, TheSharedSetsLaterPagesComeWhenDrawnAndGoWhenNotDrawnForAWhile) {
    SdlRenderer& r = *renderer_;
    r.nextScene("Shop");
    const size_t withoutScreen = r.atlases().bytes();
    EXPECT_EQ(withoutScreen, pageBytes(kPages[0]) + pageBytes(kPages[1])) << "no ad shows at the start";
    // No frame passes between the ask and the answer, so the page is read and sent within this
    // call.
    EXPECT_TRUE(r.spriteTexture("ads/screen.svg", 40, 60, SpriteFit::Cover)) << "read when first drawn";
    EXPECT_EQ(r.stats().pictureRasters, 0);
    EXPECT_EQ(r.atlases().bytes(), withoutScreen + pageBytes(kPages[3]));
    // Draws the cover in every frame and the ad's screen on request, so that of the two shared
    // pages just the ad's can fall idle.
    auto frames = [&](uint64_t n, bool drawScreen) {
        for (uint64_t i = 0; i < n; ++i) {
            r.beginFrame({});
            r.spriteTexture("ui/cover.svg", 30, 50, SpriteFit::Cover);
            if (drawScreen) r.spriteTexture("ads/screen.svg", 40, 60, SpriteFit::Cover);
            r.endFrame();
        }
    };
    // Twice the idle limit, to show that the count runs from the last drawing and not from the
    // loading.
    frames(PictureAtlases::kIdleFrames * 2, true);
    EXPECT_EQ(r.atlases().bytes(), withoutScreen + pageBytes(kPages[3])) << "kept while it shows";
    frames(PictureAtlases::kIdleFrames * 2, false);
    EXPECT_EQ(r.atlases().bytes(), withoutScreen) << "gone after the ad";
    EXPECT_TRUE(r.spriteTexture("ui/cover.svg", 30, 50, SpriteFit::Cover)) << "the first pages stay";
}

}  // namespace
}  // namespace cs::sdl
