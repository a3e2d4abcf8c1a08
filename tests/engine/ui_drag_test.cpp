/*
 * Checks how a press followed by moves becomes a tap or a drag, and which element gets the events.
 * The tests feed pointer input in pixels and step the world. PointerRecorder writes its calls to a
 * journal whose order is compared, while Follower moves its element so that the element's place
 * can be compared with the finger's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;
using ::testing::ElementsAre;

namespace {

// Moves its element by each drag's delta, converted from pixels to canvas units, as a dragged
// sticker does.
class Follower : public Component, public DragHandler {
public:
    // Must be set before the first drag, as onDrag reads the scale from it. At a scale factor of
    // 0.5, a delta of 13 pixels moves the element 26 units.
    Canvas* canvas = nullptr;
    void onDrag(PointerEvent& e) override {
        Object& o = object();
        o.setAnchorOffset(o.anchorOffset() + e.delta / canvas->scaleFactor());
    }
};

TEST(UiDrag, BeginDragEndInOrderWithDeltasAddingUpToTheMovement) {
    std::vector<std::string> journal;
    World w;
    PointerRecorder* rec = nullptr;
    w.load([&](Scene& s) { rec = &element(canvas(s), "A", {0, 0}, {200, 200}).add<PointerRecorder>(&journal, "A"); });
    Vec2 start = w.pixelsOf({0, 0});
    w.press(start);
    w.step();
    w.move(start + Vec2{3, 0});  // under the drag threshold: nothing yet
    w.step();
    EXPECT_THAT(journal, ElementsAre("A.down"));
    w.move(start + Vec2{9, 4});
    w.move(start + Vec2{30, 12});
    w.step();
    w.move(start + Vec2{80, -40});
    w.step();
    w.release(start + Vec2{100, -50});  // the release point was never a move
    w.step();
    // The drags cover the whole way from the press, the 3 pixels under the threshold included, and
    // the release adds the last one: 9 + 21 + 50 + 20 = 100 in x and 4 + 8 - 52 - 10 = -50 in y.
    EXPECT_THAT(journal, ElementsAre("A.down", "A.begin", "A.drag", "A.drag", "A.drag", "A.drag", "A.up", "A.end"));
    EXPECT_FLOAT_EQ(rec->dragSum.x, 100);
    EXPECT_FLOAT_EQ(rec->dragSum.y, -50);
}

TEST(UiDrag, MovingWithinTheThresholdStaysATap) {
    std::vector<std::string> journal;
    World w;
    w.load([&](Scene& s) { element(canvas(s), "A", {0, 0}, {200, 200}).add<PointerRecorder>(&journal, "A"); });
    Vec2 start = w.pixelsOf({0, 0});
    float t = w.e.events().dragThreshold;
    w.press(start);
    // The two axes added up would come to 1.2 of the threshold, so measuring that way would start
    // a drag here.
    w.move(start + Vec2{t * 0.6f, t * 0.6f});  // about 0.85 of the threshold away
    w.release(start + Vec2{t * 0.6f, t * 0.6f});
    w.step();
    EXPECT_THAT(journal, ElementsAre("A.down", "A.up", "A.click"));
}

TEST(UiDrag, DraggedElementStaysUnderTheFingerOnASmallerViewport) {
    for (Vec2 screen : {Vec2{720, 1280}, Vec2{360, 640}, Vec2{1080, 1920}}) {
        SCOPED_TRACE(screen.x);
        World w(screen);
        Object* a = nullptr;
        w.load([&](Scene& s) {
            Object& c = canvas(s);
            a = &element(c, "A", {-100, -200}, {120, 120});
            a->add<Follower>().canvas = c.get<Canvas>();
        });
        Vec2 start = w.pixelsOf({-100, -200});
        w.press(start);
        w.step();
        for (int i = 1; i <= 10; ++i) {
            // The moves add up over ten frames, so a wrong scale would leave the element well away
            // from the finger at the end.
            w.move(start + Vec2{13.f * i, 21.f * i});
            w.step();
        }
        w.release(start + Vec2{130, 210});
        w.step();
        Vec2 under = w.pixelsOfWorld(a->position());
        EXPECT_NEAR(under.x, start.x + 130, 1e-3);
        EXPECT_NEAR(under.y, start.y + 210, 1e-3);
    }
}

TEST(UiDrag, ADragTakenByAParentEndsTheButtonsPressAndItsClick) {
    std::vector<std::string> journal;
    World w;
    Button* button = nullptr;
    Object* look = nullptr;
    int clicks = 0;
    w.load([&](Scene& s) {
        Object& view = element(canvas(s), "View", {0, 0}, {600, 600});
        view.add<PointerRecorder>(&journal, "View");  // takes drags (a scroll view would)
        look = &element(view, "Button", {0, 0}, {200, 100});
        button = &look->add<Button>();
        button->addListener([&] { ++clicks; });
    });
    Vec2 start = w.pixelsOf({0, 0});
    w.press(start);
    w.step();
    EXPECT_TRUE(button->pressed());
    w.move(start + Vec2{0, 40});
    w.step();
    EXPECT_FALSE(button->pressed()) << "the scroll takes over: the button lets go at once";
    EXPECT_FLOAT_EQ(look->localScale().x, 1);
    w.move(start);
    w.release(start);  // back over the button: still no click
    w.step();
    EXPECT_EQ(clicks, 0);
    // The button had the press, so View gets no down. Its second drag is the move back; the
    // release at that same point adds none.
    EXPECT_THAT(journal, ElementsAre("View.begin", "View.drag", "View.drag", "View.end"));
}

TEST(UiDrag, SecondPressWithoutReleaseEndsTheFirstDrag) {
    std::vector<std::string> journal;
    World w;
    w.load([&](Scene& s) { element(canvas(s), "A", {0, 0}, {400, 400}).add<PointerRecorder>(&journal, "A"); });
    Vec2 start = w.pixelsOf({0, 0});
    w.press(start);
    w.move(start + Vec2{20, 0});
    w.press(start + Vec2{40, 0});  // the release was lost
    w.step();
    // The second press first closes the old one: its position counts as a last movement, then come
    // up and end without a click, and then the new down.
    EXPECT_THAT(journal, ElementsAre("A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end", "A.down"));
    EXPECT_TRUE(w.e.events().pointerHeld());
}

}  // namespace
