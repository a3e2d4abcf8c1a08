// Leaving out what cannot be seen: a frame drawn with the see-through, off-screen and covered
// parts left out has the very pixels of the same frame drawn whole, and shades fewer of them.
#include "DrawFixture.h"
#include "Elements.h"

#include <functional>

#include "engine/fx/ParticleSystem.h"

using namespace cs;
using namespace cs::testing;

namespace {

// Whether a case has parts that are covered or off the viewport.
enum class Hidden { None, Some, Either };

// A scene to draw twice, with what the culling counters and the shaded pixels should show for it.
struct CullCase {
    const char* what;
    std::function<void(Scene&)> build;
    Hidden hidden;
    bool shadesLess;  // off the viewport nothing is shaded anyway; see-through or covered parts are
};

// What the covers are drawn over: a picture with holes, a wall one can see it through and a
// label, none hiding any other.
void under(Object& c) {
    pictureBox(c, "Frame", "frame.svg", {-100, 200}, {400, 400});
    // Drawn after the frame and as large as the canvas, so its alpha of 0.7 is what keeps it from
    // hiding the frame.
    plainBox(c, "Wall", {0, 0}, {720, 1280}, {1, 0, 0, 0.7f});
    label(c, "Under", {0, -300});
}

const CullCase kCases[] = {
    {"see-through parts of pictures",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         plainBox(c, "Wall", {0, 0}, {720, 1280}, kRed);
         pictureBox(c, "Frame", "frame.svg", {0, 0}, {500, 500});
         pictureBox(c, "Dot", "corner_dot.svg", {100, -300}, {400, 400});
     },
     Hidden::Either, true},
    {"wholly and partly off the screen",
     [](Scene& s) {
         // The canvas reaches from -360 to 360 across. GoneLeft spans -700 to -500 and is wholly
         // outside, while Corner spans -480 to -180 and is cut by the edge.
         Object& c = canvasRoot(s);
         pictureBox(c, "GoneLeft", "quadrants.svg", {-600, 0}, {200, 200});
         pictureBox(c, "Corner", "frame.svg", {-330, 600}, {300, 300});
         pictureBox(c, "Below", "frame.svg", {0, -700}, {400, 400}).object().setLocalRotation(20);
         label(c, "Half out", {300, 0});
     },
     Hidden::Some, false},
    {"under a solid full-screen picture",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         pictureBox(c, "Cover", "quadrants.svg", {0, 0}, {720, 1280});
         label(c, "On top", {0, 0});
     },
     Hidden::Some, true},
    {"partly under a solid plain box",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         // Spans -360.5 to 0.5, so its right edge falls inside a canvas unit, not on a boundary,
         // and what lies just beside it must still be drawn.
         plainBox(c, "Half", {-180, 0}, {361, 1280}, kGreen);
     },
     Hidden::Some, true},
    {"under a solid picture with see-through holes",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         // The same picture as the frame below, 10 units larger on each side; the wall shows
         // through its holes, so just its solid parts may hide anything.
         pictureBox(c, "Window", "frame.svg", {-100, 200}, {420, 420});
     },
     Hidden::Some, true},
    {"under a translucent cover",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         // Nothing may be hidden here, yet fewer pixels are shaded, because the holes of the frame
         // underneath are still left out.
         pictureBox(c, "Veil", "quadrants.svg", {0, 0}, {720, 1280}).color = {1, 1, 1, 0.5f};
     },
     Hidden::None, true},
    {"under a solid cover in a faded group",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         Object& group = c.addChild("Group");
         // The cover is solid in itself; the fade it takes from its group makes it see-through, so
         // the group's alpha has to count.
         group.add<FadeGroup>().alpha = 0.6f;
         pictureBox(group, "Cover", "quadrants.svg", {0, 0}, {720, 1280});
     },
     Hidden::None, true},
    {"under a turned solid picture",
     [](Scene& s) {
         Object& c = canvasRoot(s);
         under(c);
         // Large enough to cover the whole screen even when turned: a screen corner lies at most
         // about 734 units along the picture's own axes, within its half side of 800. Still, a
         // turned picture is expected to hide nothing.
         pictureBox(c, "Turned", "quadrants.svg", {0, 0}, {1600, 1600}).object().setLocalRotation(30);
     },
     Hidden::None, true},
};

class Culling : public DrawFixture, public ::testing::WithParamInterface<CullCase> {
protected:
    struct Drawn {
        Texture frame;
        int64_t shaded;
        DrawList::Counts counts;
    };
    Drawn draw(bool leaveOutHidden) {
        DrawList::Counts counts = drawScene(engine(), renderer(), leaveOutHidden);
        return {renderer().readPixels(), renderer().stats().shadedPixels, counts};
    }
};

TEST_P(Culling, LeavesOutOnlyWhatCannotBeSeen) {
    const CullCase& k = GetParam();
    load(k.build);
    // The whole frame is the reference; both draws use the scene loaded once above.
    Drawn whole = draw(false);
    Drawn culled = draw(true);

    int differing = 0, worst = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Color32 a = whole.frame.get(x, y), b = culled.frame.get(x, y);
            // The largest difference over red, green and blue; alpha is not compared. (10, 20, 30)
            // against (10, 22, 29) gives 2, and even 1 fails the case.
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += d > 0;
            worst = std::max(worst, d);
        }
    EXPECT_EQ(differing, 0) << k.what << ": the largest difference is " << worst;
    int hidden = culled.counts.cellsHidden + culled.counts.trianglesHidden;
    // Cases marked Either are not checked for hidden parts.
    if (k.hidden == Hidden::Some) {
        EXPECT_GT(hidden, 0) << k.what;
    } else if (k.hidden == Hidden::None) {
        EXPECT_EQ(hidden, 0) << k.what;
    }
    if (k.shadesLess) {
        EXPECT_LT(culled.shaded, whole.shaded) << k.what;
    } else {
        EXPECT_EQ(culled.shaded, whole.shaded) << k.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Culling, ::testing::ValuesIn(kCases));

}  // namespace
