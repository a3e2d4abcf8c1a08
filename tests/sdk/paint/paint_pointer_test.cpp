// Painting frame by frame from the pointer or the tool's tip, through rays against the layer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/sdk/paint/paint_fixture.h"

using namespace cs;
using namespace cs::paint;
using namespace cs::paint::testing;

namespace {

// Drives a paint layer frame by frame with press, moveTo, release and step, then reads back which
// canvas pixels were painted. Some tests describe the expected stroke as a list of segments and
// compare the whole canvas with it; the others probe single points, often the midpoint of a join
// that must not exist. Brush and drawing switch are set before the first press, and an input shows
// its effect only after a following step.
struct Segment {
    CanvasPoint a, b;
};

// Distance from the centre of pixel p to the nearest of the segments (through pixel centres).
float distanceTo(const std::vector<Segment>& path, CanvasPoint p) {
    // With an empty path this value is returned as it is, so each painted pixel would count as
    // overspill and none as a gap.
    float best = 1e9f;
    for (const Segment& s : path) {
        const float ax = static_cast<float>(s.a.x), ay = static_cast<float>(s.a.y);
        const float dx = static_cast<float>(s.b.x) - ax, dy = static_cast<float>(s.b.y) - ay;
        const float px = static_cast<float>(p.x) - ax, py = static_cast<float>(p.y) - ay;
        const float len2 = dx * dx + dy * dy;
        // t is the place along the segment, held to its ends. For (0,0) to (10,0) and the point
        // (13,4), 130 / 100 is clamped to 1 and the distance is 5. A segment of no length would
        // divide by zero, so it is measured from its single point.
        const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.f, 1.f) : 0.f;
        const float ex = px - dx * t, ey = py - dy * t;
        best = std::min(best, std::sqrt(ex * ex + ey * ey));
    }
    return best;
}

struct Coverage {
    int gaps = 0;       // pixels well inside the stroke left unpainted
    int overspill = 0;  // pixels well outside the stroke painted
};

Coverage coverageOf(const PaintLayerTest& t, const std::vector<Segment>& path, int radius) {
    Coverage c;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float d = distanceTo(path, {x, y});
            const bool on = t.painted({x, y});
            // Pixels within 1.5 of the edge count neither way, which leaves room for how the brush
            // rounds its rim. With radius 8, gaps are looked for up to 6.5 and overspill from 9.5.
            if (d <= static_cast<float>(radius) - 1.5f && !on) ++c.gaps;
            if (d >= static_cast<float>(radius) + 1.5f && on) ++c.overspill;
        }
    return c;
}

}  // namespace

TEST_F(PaintLayerTest, AFastDiagonalDragLeavesNoGapsBetweenFrames) {
    solidBrush(8);
    paint->SetDrawing(true);
    const CanvasPoint a{20, 30}, b{150, 300}, c{300, 610};
    press(a);
    step();
    moveTo(b);  // about 300 canvas pixels in one frame
    step();
    moveTo(c);
    step();
    release(c);
    step();
    // One dab per frame would leave three discs about 300 and 344 pixels apart, so zero gaps means
    // that the space between frames was filled in.
    const Coverage cov = coverageOf(*this, {{a, b}, {b, c}}, 8);
    EXPECT_EQ(cov.gaps, 0);
    EXPECT_EQ(cov.overspill, 0);
}

TEST_F(PaintLayerTest, ANewPressStartsANewStroke) {
    // With 0 frames between, release and press reach the layer in the same step, so no frame with
    // the pointer up separates the strokes.
    for (int framesBetween : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << framesBetween << " frame(s) between release and press");
        // A new image each round, so paint from the round before can't fill a gap or count as
        // overspill.
        paint->LoadImage(Texture(kW, kH));
        solidBrush(5);
        paint->SetDrawing(true);
        const CanvasPoint a{40, 100}, b{80, 100}, c{240, 500}, d{280, 500};
        press(a);
        step();
        moveTo(b);
        step();
        release(b);
        if (framesBetween > 0) step(framesBetween);
        press(c);
        step();
        moveTo(d);
        step();
        release(d);
        step();
        // The path has no segment from b to c, so a join between the strokes shows up as
        // overspill.
        const Coverage cov = coverageOf(*this, {{a, b}, {c, d}}, 5);
        EXPECT_EQ(cov.gaps, 0);
        EXPECT_EQ(cov.overspill, 0) << "nothing between the end of one stroke and the start of the next";
    }
}

TEST_F(PaintLayerTest, NothingIsPaintedWhileTheDrawingSwitchIsOffOrThePointerIsUp) {
    solidBrush(10);
    // Drains what setting up left dirty, so the check at the end speaks only for the frames of
    // this test.
    paint->canvas()->takeDirty();
    press({50, 50});
    step();
    moveTo({250, 500});
    step();
    release({250, 500});
    step();
    EXPECT_EQ(paintedCount(), 0) << "drawing is off";

    paint->SetDrawing(true);
    moveTo({100, 100});  // hovering, not held
    step(3);
    EXPECT_EQ(paintedCount(), 0) << "the pointer is not held";
    EXPECT_TRUE(paint->canvas()->takeDirty().empty());
}

TEST_F(PaintLayerTest, SwitchingDrawingOffMidDragStopsAndRestartsTheStroke) {
    solidBrush(6);
    paint->SetDrawing(true);
    press({20, 20});
    step();
    moveTo({100, 20});
    step();
    paint->SetDrawing(false);
    moveTo({200, 20});
    step();
    EXPECT_TRUE(painted({100, 20}));
    EXPECT_FALSE(painted({150, 20})) << "painted while drawing was off";
    paint->SetDrawing(true);
    // The pointer was never released, so painting resumes without a new press.
    moveTo({200, 300});
    step();
    EXPECT_TRUE(painted({200, 300}));
    // Two wrong joins are ruled out: (200,160) is halfway from where the pointer was while drawing
    // was off, and (150,160) is halfway from the last painted point, (100,20).
    EXPECT_FALSE(painted({200, 160})) << "joined across the time drawing was off";
    EXPECT_FALSE(painted({150, 160}));
}

TEST_F(PaintLayerTest, LeavingTheLayerAndComingBackDoesNotJoinAcrossTheGap) {
    solidBrush(6);
    paint->SetDrawing(true);
    press({20, 300});
    step();
    e.input().pointerMove({100, 640});  // left of the layer: the ray misses it
    step();
    moveTo({20, 500});
    step();
    release({20, 500});
    step();
    EXPECT_TRUE(painted({20, 300}));
    EXPECT_TRUE(painted({20, 500}));
    EXPECT_FALSE(painted({20, 400})) << "a miss ends the stroke";
}

TEST_F(PaintLayerTest, APressOffTheLayerPaintsNothingUntilThePointerIsOverIt) {
    solidBrush(6);
    paint->SetDrawing(true);
    e.input().pointerDown({100, 300});
    step();
    EXPECT_EQ(paintedCount(), 0);
    // The held pointer only has to arrive over the layer; no second press is needed.
    moveTo({60, 600});
    step();
    EXPECT_TRUE(painted({60, 600}));
    EXPECT_FALSE(painted({6, 610})) << "no line from the point off the layer";
}

TEST_F(PaintLayerTest, WithTheTipRayTheStrokeFollowsTheTipNotThePointer) {
    struct TipCase {
        const char* what;
        bool withSource;
        Vec3 tipWorld;
        bool paintsUnderTip;
    };
    const CanvasPoint underTip{100, 100};
    const TipCase cases[] = {
        {"tip over the layer", true, worldOf(underTip), true},
        {"tip beside the layer", true, {2.f, 0.f, -5.f}, false},
        {"tip below the layer", true, {0.f, -2.7f, -5.f}, false},
        {"tip ray without a source", false, worldOf(underTip), false},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        paint->LoadImage(Texture(kW, kH));
        solidBrush(10);
        tip->setPosition(c.tipWorld);
        // The last case puts the tip over the layer but passes no source, and expects no paint at
        // all instead of a fall back to the pointer.
        paint->SetTipRay(true, c.withSource ? tip : nullptr);
        paint->SetDrawing(true);
        const CanvasPoint pointer{250, 500};
        press(pointer);
        step(2);
        release(pointer);
        step();
        EXPECT_FALSE(painted(pointer)) << "the pointer itself does not paint with the tip ray on";
        EXPECT_EQ(painted(underTip), c.paintsUnderTip);
        if (!c.paintsUnderTip) {
            EXPECT_EQ(paintedCount(), 0);
        }
    }
}

TEST_F(PaintLayerTest, TheTipsStrokeJoinsAcrossFramesAndTheTipRayOffGoesBackToThePointer) {
    solidBrush(5);
    paint->SetDrawing(true);
    paint->SetTipRay(true, tip);
    tip->setPosition(worldOf({40, 50}));
    press({300, 600});
    step();
    // Only the tip moves; the pointer stays held at (300,600), where nothing may be painted.
    tip->setPosition(worldOf({280, 50}));
    step();
    EXPECT_EQ(coverageOf(*this, {{{40, 50}, {280, 50}}}, 5).gaps, 0);
    EXPECT_FALSE(painted({300, 600}));

    paint->SetTipRay(false);
    moveTo({300, 600});
    step();
    EXPECT_TRUE(painted({300, 600}));
    // (290,325) is the midpoint between the tip's last point and the pointer.
    EXPECT_FALSE(painted({290, 325})) << "switching the ray source starts a new stroke";
    release({300, 600});
    step();
}

TEST_F(PaintLayerTest, ARayThatHitsAnotherColliderFirstPaintsNothing) {
    Object& blocker = e.scenes().active().create("Blocker");
    // In line with canvas point (100,100) but nearer than the layer, so the ray meets the box
    // first.
    blocker.setPosition(worldOf({100, 100}, -3));
    blocker.add<SolidBox>().size = {0.5f, 0.5f, 0.5f};
    solidBrush(10);
    paint->SetDrawing(true);
    press({100, 100});
    step();
    EXPECT_EQ(paintedCount(), 0) << "the blocker took the ray";
    moveTo({100, 400});  // out from behind the blocker
    step();
    release({100, 400});
    step();
    EXPECT_FALSE(painted({100, 100}));
    EXPECT_TRUE(painted({100, 400}));
    EXPECT_FALSE(painted({100, 250})) << "the stroke started where the layer was first hit";
}
