/*
 * Checks the atlas baker stage by stage, from the text that records what was drawn to the pixels
 * of the finished pages. Use lines go through readUseList, and its list feeds makePlan together
 * with aspects written in the test, so planning needs no picture files. Packing is checked on bare
 * sizes, and compose on pixels made by hand. The SVG tests share a fixture that writes a small
 * picture to a temporary file, loads it and looks at the raster.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/TempPath.h"
#include "tools/bake/AtlasPack.h"
#include "tools/bake/Plan.h"
#include "tools/bake/Reduce.h"
#include "tools/bake/SvgRaster.h"
#include "tools/bake/UseList.h"

namespace bake {
namespace {

// A line holds scene, fit, width, height, times seen, first, group and path. The path is whatever
// follows the group, so the space in "ad banner.svg" stays part of it. A bad line is counted and
// left out, and the good ones around it are still read.
TEST(BakeUseList, ReadsLinesAndCountsTheBadOnes) {
    std::string first;
    UseList list = readUseList(
        "# comment\n"
        "MainMenu cover 640 104 12 1 base ads/ad banner.svg\n"
        "Spray cover 288 576 12 0 phone=3 cases/case_3.svg\n"
        "MainMenu stretch 10 10 1 0 base a.svg\n"     // unknown fit
        "Spray contain 0 10 1 0 base b.svg\n"         // no width
        "Spray contain 10 10 1 2 base c.svg\n"        // first is 0 or 1
        "Spray contain 10 10 1 0 base ../secret.svg\n"  // outside the asset folder
        "Spray contain 10 10 1 0 base /etc/x.svg\n"
        "Spray contain 10 10 1 0 d.svg\n",            // no group
        first);
    ASSERT_EQ(list.byPath.size(), 2u);
    const Use& u = list.byPath.find("ads/ad banner.svg")->second;
    EXPECT_EQ(u.fit, Fit::Cover);
    EXPECT_EQ(u.width, 640);
    EXPECT_EQ(u.seen, 12);
    EXPECT_TRUE(u.first);
    EXPECT_EQ(u.group, "base");
    EXPECT_EQ(list.byPath.find("cases/case_3.svg")->second.group, "phone=3");
    EXPECT_EQ(list.badLines, 6);
    EXPECT_NE(first.find("line 4"), std::string::npos);
}

TEST(BakeUseList, GroupNamesAreTheBaseOrAVariantWithRisingValues) {
    struct Case {
        const char* name;
        bool reads;
        const char* variant;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"base", true, "", {}},
        {"phone=3", true, "phone", {3}},
        {"wall=8,9", true, "wall", {8, 9}},
        {"wall=9,8", false, "", {}},     // not rising
        {"wall=8,8", false, "", {}},     // twice
        {"wall=", false, "", {}},        // no values
        {"wall=8,", false, "", {}},      // an empty value
        {"=3", false, "", {}},           // no variant
        {"Wall=3", false, "", {}},       // a variant is lower-case letters
        {"wall=-1", false, "", {}},
        {"wall=99999", false, "", {}},   // too large a value
        {"phone", false, "", {}},
    };
    for (const Case& c : cases) {
        GroupName g;
        EXPECT_EQ(readGroupName(c.name, g), c.reads) << c.name;
        // For a refused name only the return value matters; what g holds then is not part of the
        // contract.
        if (!c.reads) continue;
        EXPECT_EQ(g.variant, c.variant) << c.name;
        EXPECT_EQ(g.values, c.values) << c.name;
    }
}

// With Contain the height is the limit here: 200 * 0.5 = 100 is less than the 300 on offer, so the
// box is 100 x 200. Cover ignores the aspect and takes the drawn box as it is.
TEST(BakePlan, BoxesFollowTheFit) {
    // A picture twice as tall as wide, kept in its aspect inside a wide box; stretched over it.
    EXPECT_EQ(rasterBox(0.5f, Use{"S", "p", Fit::Contain, 300, 200, 1, false}), (Box{100, 200}));
    EXPECT_EQ(rasterBox(0.5f, Use{"S", "p", Fit::Cover, 300, 200, 1, false}), (Box{300, 200}));
}

// Each case gives the boxes with the times they were seen. pickBoxes goes from the largest area
// down: the first is baked however rarely it was seen, and a later one must reach kHeldSeen (6)
// before it is considered at all.
TEST(BakePlan, KeepsTheLargestAndHeldSizesFarEnoughBelowIt) {
    struct Case {
        const char* what;
        std::map<Box, int> seen;
        std::set<Box> baked;
    };
    // The limits behind the cases: 300 x 300 is drawn from 400 because 400 <= 300 * 1.6 = 480,
    // while 100 allows only 160 and so gets its own raster. 687 x 1092 is about 2% more area than
    // 687 x 1072, within kGrowArea. Growing 400 x 400 to 400 x 480 would add 20%, over the 15%
    // allowed, so 300 x 480 stays separate.
    const Case cases[] = {
        {"one size", {{{100, 50}, 1}}, {{100, 50}}},
        {"a tween's passing sizes go", {{{400, 400}, 500}, {{200, 200}, 3}, {{100, 100}, 2}}, {{400, 400}}},
        {"a held size near a baked one is drawn from it", {{{400, 400}, 500}, {{300, 300}, 500}}, {{400, 400}}},
        {"a held size far below is baked", {{{400, 400}, 5}, {{100, 100}, 500}}, {{400, 400}, {100, 100}}},
        {"another shape is baked", {{{400, 100}, 500}, {{100, 400}, 500}}, {{400, 100}, {100, 400}}},
        {"a little wider, less tall: one box for both", {{{687, 1072}, 500}, {{666, 1092}, 500}}, {{687, 1092}}},
        {"a growth too large is a box of its own", {{{400, 400}, 500}, {{300, 480}, 500}}, {{400, 400}, {300, 480}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pickBoxes(c.seen), c.baked) << c.what;
}

// Four scenes appear here, as Kept is not counted as one. A picture is shared when twice the
// number of its scenes is more than four: the loading background has three (6 > 4), the case has
// two (4 > 4 fails) and is planned for each of them. The dim picture is shared whatever its count,
// because Kept draws it.
TEST(BakePlan, KeptAndMostScenesPicturesAreSharedTheRestGoToEachSceneWithWhatItsFirstFramesDraw) {
    std::string first;
    UseList list = readUseList(
        "Kept cover 720 1280 50 0 base ui/dim.svg\n"
        "Spray cover 720 1280 50 1 base ui/dim.svg\n"
        "Spray contain 200 200 50 1 base cases/case.svg\n"
        "Popit contain 200 200 50 0 base cases/case.svg\n"
        "Spray cover 720 1280 50 0 base ads/loading_bg.svg\n"
        "Popit cover 720 1280 50 0 base ads/loading_bg.svg\n"
        "Gallery cover 720 1280 50 0 base ads/loading_bg.svg\n"
        "MainMenu contain 300 100 50 1 base shop/desk.svg\n",
        first);
    Plan plan = makePlan(list, {{"ui/dim.svg", 1.f}, {"cases/case.svg", 0.5f}, {"ads/loading_bg.svg", 0.5625f}, {"shop/desk.svg", 3.f}});
    EXPECT_EQ(plan.sets[kSharedSet], (std::map<std::string, std::set<Box>>{{"ads/loading_bg.svg", {{720, 1280}}}, {"ui/dim.svg", {{720, 1280}}}}))
        << "kept, or drawn by three scenes of four: shared, once";
    EXPECT_EQ(plan.sets["Spray"].count("ads/loading_bg.svg"), 0u);
    // Aspect 0.5 inside 200 x 200 gives 100 x 200, so the planned box is not the one written in
    // the use line.
    EXPECT_EQ(plan.sets["Spray"]["cases/case.svg"], (std::set<Box>{{100, 200}})) << "two of four: in each";
    EXPECT_EQ(plan.sets["Popit"]["cases/case.svg"], (std::set<Box>{{100, 200}}));
    // Spray's first frames also drew ui/dim.svg, but that picture lives in the shared set, so its
    // mark goes there and not to Spray.
    EXPECT_EQ(plan.first["Spray"], (std::set<std::string>{"cases/case.svg"}));
    EXPECT_EQ(plan.first.count("Popit"), 0u);
    EXPECT_EQ(plan.first[kSharedSet], (std::set<std::string>{"ui/dim.svg"})) << "a scene's first frames drew it";
}

// A group holds for one scene's use of a picture, so the same path can be in phone=3 for Spray and
// in the base for Popit. Within a scene, a single line with a different group sends the picture
// back to the base.
TEST(BakePlan, EachSceneKeepsItsPicturesGroupsAndTheSharedSetIsAllBase) {
    std::string first;
    UseList list = readUseList(
        "Kept cover 100 100 50 0 base ui/toast.svg\n"
        "Popit cover 100 100 50 0 phone=2 ui/toast.svg\n"    // drawn by a kept object: shared, base
        "Spray cover 288 576 50 1 phone=3 cases/case_3.svg\n"
        "Spray cover 144 288 50 0 phone=3 cases/case_3.svg\n"
        "Popit cover 288 576 50 1 base cases/case_3.svg\n"   // another scene, its own group
        "MainMenu cover 240 768 50 1 wall=8,9 shop/wall_9_2.svg\n"
        "MainMenu cover 104 104 50 0 wall=8 shop/wall_9_2.svg\n"  // lines that disagree: base
        "Gallery cover 100 100 50 0 base gallery/tile.svg\n",     // two scenes of four draw the case
        first);
    ASSERT_EQ(list.badLines, 0) << first;
    // The Gallery tile has no aspect here, so it is not planned, yet its line still makes Gallery
    // the fourth scene. Without it there would be three, and the case drawn by two of them would
    // move to the shared set (4 > 3) and lose its phone group.
    Plan plan = makePlan(list, {{"ui/toast.svg", 1.f}, {"cases/case_3.svg", 0.5f}, {"shop/wall_9_2.svg", 0.3f}});
    EXPECT_EQ(plan.groupOf(kSharedSet, "ui/toast.svg"), "base");
    EXPECT_EQ(plan.groupOf("Spray", "cases/case_3.svg"), "phone=3");
    EXPECT_EQ(plan.groupOf("Popit", "cases/case_3.svg"), "base");
    EXPECT_EQ(plan.groupOf("MainMenu", "shop/wall_9_2.svg"), "base");
    // A path the plan doesn't know gets the base group too, since groups stores only the
    // exceptions.
    EXPECT_EQ(plan.groupOf("Spray", "not/listed.svg"), "base");
}

// The sizes come from a fixed formula, so each run packs the same mix: widths from 30 to 229 and
// heights from 20 to 319. The 3950 square takes 3954 with its gutters, which leaves no room beside
// it on its page and forces at least a second one.
TEST(BakePack, PicturesDoNotOverlapAndPagesAvoidPowerOfTwoSides) {
    std::vector<Size> sizes;
    for (int i = 0; i < 60; ++i) sizes.push_back({30 + (i * 37) % 200, 20 + (i * 53) % 300});
    sizes.push_back({3950, 3950});  // a page of its own
    Packing p = pack(sizes);
    ASSERT_EQ(p.placed.size(), sizes.size());
    ASSERT_GE(p.pages.size(), 2u);
    for (const Size& page : p.pages) {
        EXPECT_LE(page.width, kMaxSide);
        // For a positive number, n & (n - 1) is zero exactly when n is a power of two: 256 & 255
        // is 0, 257 & 256 is 256.
        EXPECT_NE(page.width & (page.width - 1), 0) << page.width;
        EXPECT_NE(page.height & (page.height - 1), 0) << page.height;
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Placement& a = p.placed[i];
        const Size& page = p.pages[static_cast<size_t>(a.page)];
        EXPECT_GE(a.x, kGutter);
        EXPECT_GE(a.y, kGutter);
        EXPECT_LE(a.x + sizes[i].width + kGutter, page.width);
        EXPECT_LE(a.y + sizes[i].height + kGutter, page.height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const Placement& b = p.placed[j];
            if (a.page != b.page) continue;
            // Both pictures are widened by their own gutter, so two neighbours on a page have at
            // least 2 * kGutter = 4 pixels between them. One axis with that gap is enough.
            const bool apart = a.x + sizes[i].width + kGutter <= b.x - kGutter || b.x + sizes[j].width + kGutter <= a.x - kGutter ||
                               a.y + sizes[i].height + kGutter <= b.y - kGutter || b.y + sizes[j].height + kGutter <= a.y - kGutter;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_TRUE(pack({{kMaxSide, 10}}).pages.empty());  // too wide for any page
}

// The two pixels differ in red (10 and 40), so reading that one channel tells which edge a gutter
// pixel was copied from. The checks look at the outermost gutter pixel on each side, two away from
// the picture.
TEST(BakePack, GuttersRepeatTheEdges) {
    Pixels pic;
    pic.width = 2;
    pic.height = 1;
    pic.rgba = {10, 20, 30, 255, 40, 50, 60, 128};
    Packing p = pack({{2, 1}});
    std::vector<Pixels> pages = compose(p, {&pic});
    ASSERT_EQ(pages.size(), 1u);
    auto at = [&](int x, int y) { return pages[0].rgba[(static_cast<size_t>(y) * pages[0].width + x) * 4]; };
    const Placement& a = p.placed[0];
    EXPECT_EQ(at(a.x - 2, a.y), 10);      // left of the first column
    EXPECT_EQ(at(a.x + 3, a.y), 40);      // right of the last
    EXPECT_EQ(at(a.x + 1, a.y - 2), 40);  // above
    EXPECT_EQ(at(a.x, a.y + 2), 10);      // below
}

class BakeSvg : public ::testing::Test {
protected:
    SvgPicture load(const std::string& body, int w = 40, int h = 20) {
        // The stream is a temporary: it is closed, and the text written out, at the end of this
        // statement, before load opens the file.
        std::ofstream(path_) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'>" << body
                             << "</svg>";
        SvgPicture svg;
        std::string error;
        EXPECT_TRUE(svg.load(path_, error)) << error;
        return svg;
    }
    std::string path_ = cs::testing::tempPath("bake.svg");
    void TearDown() override { std::remove(path_.c_str()); }
};

// The 40 x 20 picture is squeezed to 10 wide and pulled to 30 tall, so the red left half covers
// columns 0 to 4. Column 2 is inside it and column 8 is in the empty half. Premultiplied red would
// read about 128 at half opacity; straight colour keeps 255.
TEST_F(BakeSvg, StretchesOverTheBoxInStraightColour) {
    SvgPicture svg = load("<rect width='20' height='20' fill='#ff0000' fill-opacity='0.5'/>");
    EXPECT_FLOAT_EQ(svg.aspect(), 2.f);
    Pixels px;
    std::string error;
    ASSERT_TRUE(svg.raster(10, 30, px, error)) << error;
    ASSERT_EQ(px.width, 10);
    ASSERT_EQ(px.height, 30);
    const uint8_t* left = &px.rgba[(15 * 10 + 2) * 4];
    EXPECT_NEAR(left[0], 255, 2);  // not premultiplied
    EXPECT_NEAR(left[3], 128, 2);
    const uint8_t* right = &px.rgba[(15 * 10 + 8) * 4];
    EXPECT_EQ(right[3], 0);
}

// A single colour looks the same from a raster an eighth as wide, so 400 comes down to 50. The
// stripes are 10 pixels wide at 400 and would be little more than one pixel at 50, so their raster
// must stay as it is.
TEST_F(BakeSvg, AFlatPictureGetsASmallRasterADetailedOneKeepsItsOwn) {
    std::string error;
    Pixels flat;
    SvgPicture dim = load("<rect width='40' height='20' fill='#3B2E5A'/>");
    ASSERT_TRUE(dim.raster(400, 200, flat, error));
    EXPECT_EQ(smallestAlike(dim, flat).width, 50);
    Pixels fine;
    SvgPicture stripes = load("<path d='M0 0h1v20h-1zM4 0h1v20h-1zM8 0h1v20h-1zM12 0h1v20h-1z' fill='#000'/>");
    ASSERT_TRUE(stripes.raster(400, 200, fine, error));
    EXPECT_EQ(smallestAlike(stripes, fine).width, 400);
}

// Both a file with the wrong content and a file that isn't there make load return false instead of
// throwing, and the first must leave a message for the caller.
TEST_F(BakeSvg, AFileThatIsNoSvgIsRefused) {
    std::ofstream(path_) << "not a picture";
    SvgPicture svg;
    std::string error;
    EXPECT_FALSE(svg.load(path_, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(svg.load(path_ + ".missing", error));
}

}  // namespace
}  // namespace bake
