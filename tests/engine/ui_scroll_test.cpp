/*
 * Checks how a scroll view places, limits and moves its content when told to by code, by a finger
 * or by a tween. ScrollWorld builds the shared scene: a recording panel, a viewport in it and
 * content larger than the viewport both ways. The tests set a normalised position or send a drag,
 * step frames so that it takes effect, and read back the position or the content's corner. The
 * panel's journal tells whether the drag went past the view to its parent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

constexpr Vec2 kView{400, 300}, kContent{1000, 800};

// A 400 x 300 viewport in the middle of the canvas with 1000 x 800 content inside.
struct ScrollWorld {
    World w;
    Object *view = nullptr, *content = nullptr;
    ScrollView* scroll = nullptr;
    // Filled by the recorder on Panel, the viewport's parent, through a pointer to this member, so
    // a ScrollWorld must stay where it was built.
    std::vector<std::string> journal;
    explicit ScrollWorld(Vec2 screen = {720, 1280}) : w(screen) {
        w.load([this](Scene& s) {
            Object& panel = element(canvas(s), "Panel", {0, 0}, {720, 1280});
            panel.add<PointerRecorder>(&journal, "Panel");
            view = &element(panel, "View", {0, 0}, kView);
            content = &view->addChild("Content");
            content->rect().sizeOffset = kContent;
            element(*content, "Item", {0, 0}, {50, 50});
            scroll = &view->add<ScrollView>();
            scroll->content = content;
        });
    }
    // The content's lower-left corner in the viewport's units.
    Vec2 contentLowerLeft() {
        // Going through world space takes in whatever offset the view has given the content. The
        // viewport's origin is its centre, so its lower-left corner is at -200, -150.
        Rect r = content->localRect();
        return view->worldToLocal(content->localToWorld({r.x, r.y, 0})).xy();
    }
    void drag(Vec2 byPixels) {
        Vec2 at = w.pixelsOf({0, 0});
        w.press(at);
        w.step();
        for (int i = 1; i <= 4; ++i) {
            w.move(at + byPixels * (i / 4.f));
            w.step();
        }
        w.release(at + byPixels);
        w.step();
    }
};

TEST(ScrollView, NormalisedPositionsPlaceTheContentEdges) {
    ScrollWorld t;
    float viewLeft = -kView.x / 2, viewBottom = -kView.y / 2;
    for (float v : {0.f, 0.25f, 0.7f, 1.f}) {
        SCOPED_TRACE(v);
        t.scroll->setHorizontalNormalizedPosition(v);
        t.scroll->setVerticalNormalizedPosition(v);
        // Travel is content less viewport: 600 across and 500 up. At 0.25 the corner is at x =
        // -200 - 150 = -350 and y = -150 - 125 = -275; at 1 the content's far edges meet the
        // viewport's.
        EXPECT_NEAR(t.contentLowerLeft().x, viewLeft - v * (kContent.x - kView.x), 1e-3);
        EXPECT_NEAR(t.contentLowerLeft().y, viewBottom - v * (kContent.y - kView.y), 1e-3);
        EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), v, 1e-5);
        EXPECT_NEAR(t.scroll->verticalNormalizedPosition(), v, 1e-5);
    }
}

TEST(ScrollView, PositionsOutsideTheTravelAreHeldAtItsEnds) {
    ScrollWorld t;
    t.scroll->setHorizontalNormalizedPosition(1.6f);
    EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 1, 1e-5);
    t.scroll->setHorizontalNormalizedPosition(-0.3f);
    EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 0, 1e-5);
}

TEST(ScrollView, ContentNoLargerThanTheViewHasNoTravel) {
    ScrollWorld t;
    // Smaller than the 400 x 300 viewport: content less viewport is -100 both ways and has to
    // count as no travel.
    t.content->rect().sizeOffset = {300, 200};
    Vec3 before = t.content->localPosition();
    t.scroll->setHorizontalNormalizedPosition(1);
    EXPECT_EQ(t.content->localPosition(), before);
    EXPECT_EQ(t.scroll->horizontalNormalizedPosition(), 0);
    t.drag({-200, 0});
    EXPECT_EQ(t.content->localPosition(), before);
}

TEST(ScrollView, DraggingMovesTheContentWithTheFingerAlongAllowedAxes) {
    for (Vec2 screen : {Vec2{720, 1280}, Vec2{360, 640}}) {
        SCOPED_TRACE(screen.x);
        ScrollWorld t(screen);
        t.scroll->vertical = false;
        t.scroll->setHorizontalNormalizedPosition(0.5f);
        Vec2 before = t.contentLowerLeft();
        float k = screen.y / Canvas::kReferenceHeight;  // pixels per canvas unit
        // Scaled by k, the drag is the same 120 canvas units left on both screens; the 80 up must
        // be ignored with vertical off.
        t.drag(Vec2{-120, 80} * k);
        EXPECT_NEAR(t.contentLowerLeft().x, before.x - 120, 1e-2);
        EXPECT_NEAR(t.contentLowerLeft().y, before.y, 1e-4);
        // 0.5 + 120 / 600 = 0.7: content going left raises the position.
        EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 0.5f + 120 / (kContent.x - kView.x), 1e-4);
        EXPECT_EQ(countOf(t.journal, "Panel.drag"), 0) << "the scroll view took the drag";
        EXPECT_EQ(countOf(t.journal, "Panel.click"), 0);
    }
}

TEST(ScrollView, DraggingStopsAtTheEndOfTheTravel) {
    ScrollWorld t;
    t.scroll->setHorizontalNormalizedPosition(0.9f);
    t.drag({-300, 0});
    EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 1, 1e-5);
    t.drag({2000, 0});
    EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 0, 1e-5);
}

TEST(ScrollView, SwitchedOffViewLetsTheDragGoToItsParent) {
    ScrollWorld t;
    t.scroll->setEnabled(false);
    Vec3 before = t.content->localPosition();
    t.drag({-100, 0});
    EXPECT_EQ(t.content->localPosition(), before);
    EXPECT_EQ(countOf(t.journal, "Panel.begin"), 1);
}

TEST(ScrollView, ScrollTweenSlidesToItsValueAndDiesWithTheView) {
    ScrollWorld t;
    t.scroll->setHorizontalNormalizedPosition(0.7f);
    tween::horizontalScroll(*t.scroll, 0, 2.5f).ease(Ease::OutExpo);
    t.w.step();
    // Still above 0.5 after one frame: the tween starts from the view's own 0.7 and does not jump
    // to its target.
    EXPECT_GT(t.scroll->horizontalNormalizedPosition(), 0.5f);
    t.w.step(150);  // 2.5 s
    EXPECT_NEAR(t.scroll->horizontalNormalizedPosition(), 0, 1e-5);

    tween::horizontalScroll(*t.scroll, 1, 1);
    t.w.step(10);
    float midway = t.scroll->horizontalNormalizedPosition();
    EXPECT_GT(midway, 0);
    destroy(*t.scroll);
    t.w.step(2);  // destroyed at the end of this frame; the tween notices in the next
    EXPECT_EQ(t.w.e.tweens().running(), 0u);
    Vec3 stopped = t.content->localPosition();
    // Long enough for the 1 s tween to have finished, had it outlived the view.
    t.w.step(60);
    EXPECT_EQ(t.content->localPosition(), stopped);
}

}  // namespace
