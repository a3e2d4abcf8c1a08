// The completion comparison: how many canvas pixels equal the target, kept up to date as
// strokes change pixels, and always the number a full scan gives.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

// A canvas and a target that agree in some places from the start, and strokes that mix
// target patterns, foreign colours, erasing and small patterns, as the tools do.
struct MatchCountTest : PaintLayerTest {
    // A fixed seed, so a failing round can be repeated.
    Random rnd{2024};
    std::shared_ptr<Texture> target;

    // The base set-up comes first because it creates the paint layer. About 40% of the target is
    // fully transparent and so equals the blank canvas, which makes the count start well above
    // zero.
    void SetUp() override {
        PaintLayerTest::SetUp();
        target = std::make_shared<Texture>(randomPicture(rnd, kW, kH, 0.4f));
        paint->LoadImage(Texture(kW, kH));
    }

    // Goes up to 20 pixels past the edges. randomStroke() clamps such points to the border, so
    // discs cut off by an edge come up often.
    CanvasPoint randomPoint() { return {rnd.range(-20, kW + 20), rnd.range(-20, kH + 20)}; }

    // Makes one finished stroke of up to five points with a random brush: the target as pattern, a
    // random colour, the eraser or a small pattern. The two solid kinds set no modes, as
    // SetupBrush leaves the draw mode solid when it returns.
    void randomStroke() {
        const int kind = rnd.range(0, 4);
        const int radius = rnd.range(1, 41);
        if (kind == 0) {
            paint->SetupBrush(BrushShape::Disc, radius, {0, 0, 0, 0}, target, BrushFlags{});
            paint->SetBrushMode(BrushMode::Pattern);
            paint->SetDrawMode(DrawMode::Pattern);
        } else if (kind == 1) {
            paint->SetupBrush(BrushShape::Disc, radius, {rnd.value01(), rnd.value01(), rnd.value01(), 1}, nullptr,
                              BrushFlags{});
        } else if (kind == 2) {
            paint->SetupBrush(BrushShape::Disc, radius, {1, 0, 0, 0}, nullptr, BrushFlags{});  // the eraser
        } else {
            // At 9 x 7 pixels it repeats many times over the canvas and matches the target only by
            // chance.
            auto small = std::make_shared<Texture>(randomPicture(rnd, 9, 7, 0.5f));
            paint->SetupBrush(BrushShape::Disc, radius, {0, 0, 0, 0}, small, BrushFlags{});
            paint->SetBrushMode(BrushMode::Pattern);
            paint->SetDrawMode(DrawMode::Pattern);
        }
        const int points = rnd.range(1, 6);
        for (int i = 0; i < points; ++i) {
            const CanvasPoint p = randomPoint();
            // Points of one stroke are joined, so a single call can change far more pixels than
            // one disc holds.
            paint->StrokeTo({std::clamp(p.x, 0, kW - 1), std::clamp(p.y, 0, kH - 1)});
        }
        paint->EndStroke();
    }
};

}  // namespace

TEST_F(MatchCountTest, TheKeptCountEqualsAFullScanAfterRandomStrokes) {
    EXPECT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
    // Taken after the first comparison, which may need a scan to get its starting number. The full
    // scans that the test asks for in each round must not raise this counter either.
    const int scansAtStart = paint->fullRecounts();
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const int strokes = rnd.range(0, 4);  // zero: a check with nothing painted since the last
        for (int s = 0; s < strokes; ++s) randomStroke();
        ASSERT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
    }
    EXPECT_EQ(paint->fullRecounts(), scansAtStart) << "strokes alone never need a full recount";
}

// Both strokes fall between two checks, so each pixel in the disc changes twice. Where the target
// is blank it goes from match to mismatch and back, and the count must end where it began.
TEST_F(MatchCountTest, APixelPaintedAwayAndBackBetweenChecksCountsOnce) {
    const int before = paint->countMatching(*target);
    paint->SetupBrush(BrushShape::Disc, 30, {0.3f, 0.6f, 0.9f, 1}, nullptr, BrushFlags{});
    paint->StrokeTo({160, 320});
    paint->EndStroke();
    paint->SetupBrush(BrushShape::Disc, 30, {1, 0, 0, 0}, nullptr, BrushFlags{});
    // The eraser's red with alpha 0 is not equal to a blank pixel, so the paint colour is set to
    // all zeros.
    paint->SetPaintColor({0, 0, 0, 0});  // back to the bare canvas
    paint->StrokeTo({160, 320});
    EXPECT_EQ(paint->countMatching(*target), before);
    EXPECT_EQ(paint->countMatchingFullScan(*target), before);
}

TEST_F(MatchCountTest, TheCountFollowsEveryWayTheCanvasOrTargetCanChange) {
    // Each step changes something between two checks; the kept count must see it.
    struct Change {
        const char* what;
        // Takes the fixture as an argument because the changes need its target and its random
        // numbers.
        std::function<void(MatchCountTest&)> apply;
    };
    const Change changes[] = {
        {"a stroke", [](MatchCountTest& t) { t.randomStroke(); }},
        {"a new image loaded", [](MatchCountTest& t) { t.paint->LoadImage(randomPicture(t.rnd, kW, kH, 0.5f)); }},
        {"the target itself loaded", [](MatchCountTest& t) { t.paint->LoadImage(*t.target); }},
        {"another target of the same size",
         [](MatchCountTest& t) { t.target = std::make_shared<Texture>(randomPicture(t.rnd, kW, kH, 0.3f)); }},
        {"the target edited in place", [](MatchCountTest& t) {
             // One edit creates a match at (5, 5), and the other makes a mismatch at (6, 5) very
             // likely, so the count can move either way.
             const Color32 c = t.paint->canvas()->get(5, 5);
             t.target->set(5, 5, c);
             t.target->set(6, 5, {1, 1, 1, 1});
         }},
        {"the canvas written by someone else", [](MatchCountTest& t) {
             // Goes straight to the texture, past the layer's own strokes.
             t.paint->canvas()->set(7, 7, t.target->get(7, 7));
             t.paint->canvas()->set(8, 7, {200, 1, 1, 1});
         }},
        {"someone else's write followed by a stroke", [](MatchCountTest& t) {
             // The stroke that follows must not hide this write: a count corrected for the stroke
             // alone would miss pixel (300, 600).
             t.paint->canvas()->set(300, 600, t.target->get(300, 600));
             t.randomStroke();
         }},
        {"the canvas's whole picture written", [](MatchCountTest& t) {
             auto& px = t.paint->canvas()->pixelsForWrite();
             // Copies every third pixel from the target. One index fits both because canvas and
             // target have the same size here.
             for (size_t i = 0; i < px.size(); i += 3) px[i] = t.target->pixels()[i];
         }},
    };
    EXPECT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
    // The second pass meets each change again with the canvas and the target left by all the
    // others.
    for (int pass = 0; pass < 2; ++pass)
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            c.apply(*this);
            EXPECT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
            randomStroke();  // and strokes after the change are still followed
            EXPECT_EQ(paint->countMatching(*target), paint->countMatchingFullScan(*target));
        }
}

TEST_F(MatchCountTest, SwitchingBetweenTargetsKeepsEachCountRight) {
    auto other = std::make_shared<Texture>(randomPicture(rnd, kW, kH, 0.6f));
    for (int i = 0; i < 10; ++i) {
        randomStroke();
        // Even rounds check one target and odd rounds the other, so two strokes lie between two
        // checks of the same target.
        const auto& t = i % 2 ? *other : *target;
        EXPECT_EQ(paint->countMatching(t), paint->countMatchingFullScan(t)) << "check " << i;
    }
}

TEST_F(PaintLayerTest, DifferentPixelCountsAreLoggedAndTheCommonPrefixIsCompared) {
    Random rnd(5);
    paint->LoadImage(randomPicture(rnd, kW, kH));
    // Targets whose rows agree with the canvas's top rows; the counts follow from the sizes.
    struct SizeCase {
        int rows;
        int expected;
    };
    // Only the pixels both have are compared: 100 rows give 100 * 320 = 32000, while 640 and 700
    // rows both give 640 * 320 = 204800.
    const SizeCase cases[] = {{100, 100 * kW}, {kH, kH * kW}, {700, kH * kW}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows");
        Texture target(kW, c.rows, {1, 2, 3, 4});
        // Stops at the shorter of the two heights, so no row outside the canvas is read. Further
        // rows of the target keep their fill colour.
        for (int y = 0; y < std::min(c.rows, kH); ++y)
            for (int x = 0; x < kW; ++x) target.set(x, y, paint->canvas()->get(x, y));
        e.log().clear();
        EXPECT_EQ(paint->countMatching(target), c.expected);
        EXPECT_EQ(paint->countMatchingFullScan(target), c.expected);
        // Two comparisons follow the clearing of the log, the kept one and the full scan, which
        // accounts for two messages when the sizes differ.
        const int logged = c.rows == kH ? 0 : 2;
        EXPECT_EQ(e.log().count("Not Same Length"), logged);
    }
}

TEST_F(PaintLayerTest, TheKeptCountIsRightForATargetOfAnotherSize) {
    Random rnd(6);
    // Has 300 of the canvas's 640 rows. Paint below row 299 changes the canvas but must leave the
    // count alone.
    auto shorter = std::make_shared<Texture>(randomPicture(rnd, kW, 300, 0.5f));
    paint->SetupBrush(BrushShape::Disc, 25, {0, 0, 0, 0}, shorter, BrushFlags{});
    paint->SetBrushMode(BrushMode::Pattern);
    paint->SetDrawMode(DrawMode::Pattern);
    EXPECT_EQ(paint->countMatching(*shorter), paint->countMatchingFullScan(*shorter));
    for (int i = 0; i < 8; ++i) {
        // The stroke is never ended, so each point also draws a line from the one before, often
        // across the target's last row.
        paint->StrokeTo({rnd.range(0, kW), rnd.range(0, kH)});  // also below the target's last row
        EXPECT_EQ(paint->countMatching(*shorter), paint->countMatchingFullScan(*shorter)) << "stroke " << i;
    }
}

// A kept count that knew its target by address and version alone would still answer 204800 for the
// new one, although no pixel matches.
TEST_F(PaintLayerTest, ANewTargetMadeInTheFreedPlaceOfTheOldOneIsNotTakenForIt) {
    std::optional<Texture> target;
    target.emplace(kW, kH, Color32{});  // matches the bare canvas everywhere
    ASSERT_EQ(paint->countMatching(*target), kW * kH);
    const Texture* place = &*target;
    const uint64_t version = target->version();
    // emplace() destroys the old texture and builds the new one in the same storage. The two
    // assertions below confirm that address and version really are equal, without which the test
    // would prove nothing.
    target.emplace(kW, kH, Color32{5, 5, 5, 5});  // same address, same version, other pixels
    ASSERT_EQ(&*target, place);
    ASSERT_EQ(target->version(), version);
    EXPECT_EQ(paint->countMatching(*target), 0);
}
