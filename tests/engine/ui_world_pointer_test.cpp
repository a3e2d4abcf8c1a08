/*
 * Checks which world object receives the pointer's press, drag and release. Two boxes overlap on
 * screen, each with a recorder writing to one shared journal. Tests press at a projected world
 * point, step frames, change or destroy the pressed object in between, and compare the journal.
 * The object hit by the press keeps the later drags and the release wherever the pointer goes, and
 * a canvas image on top can take the press first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;
using ::testing::ElementsAre;

namespace {

// Two world boxes overlapping on screen at the origin: "Near" at z = -1 and "Far" at z = 2.
struct WorldPointer : ::testing::Test {
    // Declared before the World, so it is destroyed after it and the recorders' pointers stay
    // valid throughout.
    std::vector<std::string> journal;
    World w;
    Object *nearObj = nullptr, *farObj = nullptr;
    SolidBox *nearBox = nullptr, *farBox = nullptr;

    // The collider comes back through a reference to the fixture's own pointer, so a rebuild also
    // refreshes that pointer.
    Object& box(Scene& s, const char* name, Vec3 at, SolidBox*& col) {
        Object& o = s.create(name);
        o.setPosition(at);
        col = &o.add<SolidBox>();
        o.add<WorldRecorder>(&journal, name);
        return o;
    }
    void build(std::function<void(Scene&)> extra = nullptr) {
        w.load([this, extra](Scene& s) {
            farObj = &box(s, "Far", {0, 0, 2}, farBox);  // built first: scene order does not decide
            nearObj = &box(s, "Near", {0.2f, 0, -1}, nearBox);
            // A test's additional objects join the same scene before it first runs a frame.
            if (extra) extra(s);
        });
    }
    Vec2 origin() { return w.pixelsOfWorld({0, 0, 0}); }
};

TEST_F(WorldPointer, PressDragEveryHeldFrameAndReleaseGoToTheNearestCollider) {
    build();
    w.press(origin());
    w.step();
    w.step();
    w.move(origin() + Vec2{500, 0});  // far off the box: drags still go to it
    w.step();
    w.release(origin() + Vec2{500, 0});
    w.step();
    w.step();
    // The press frame gives only the press and the release frame only the release. The two held
    // frames between them give one drag each, moved or not, and the last frame adds nothing.
    EXPECT_THAT(journal, ElementsAre("Near.mouseDown", "Near.mouseDrag", "Near.mouseDrag", "Near.mouseUp"));
}

TEST_F(WorldPointer, PressAndReleaseInOneFrameHasNoDrag) {
    build();
    w.press(origin());
    w.release(origin());
    // Both inputs arrive before the first step, so no frame sees the pointer held down.
    w.step(3);
    EXPECT_THAT(journal, ElementsAre("Near.mouseDown", "Near.mouseUp"));
}

TEST_F(WorldPointer, SwitchedOffOrInactiveCollidersAreNotHit) {
    struct Case {
        const char* what;
        std::function<void(WorldPointer&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"near collider switched off", [](WorldPointer& t) { t.nearBox->setEnabled(false); }, "Far.mouseDown"},
        {"near object inactive", [](WorldPointer& t) { t.nearObj->setVisible(false); }, "Far.mouseDown"},
        {"a 2D collider takes no ray",
         [](WorldPointer& t) {
             t.nearBox->setEnabled(false);
             // The flat collider replaces the solid one at the same place, so a press reaching
             // "Far" shows the ray went past it.
             t.nearObj->add<FlatBox>();
         },
         "Far.mouseDown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // Rebuilding replaces both boxes, which undoes the previous case's change.
        build();
        c.change(*this);
        w.press(origin());
        w.step();
        EXPECT_THAT(journal, ElementsAre(c.expected));
        // Ends the press, so the next case starts with the pointer up.
        w.release(origin());
        w.step();
    }
}

TEST_F(WorldPointer, PressBesideEveryBoxReachesNoOne) {
    build();
    w.press(w.pixelsOfWorld({3, 3, 0}));
    w.step(2);
    // Released over the boxes on purpose: without a press on them there is nobody to tell.
    w.release(w.pixelsOfWorld({0, 0, 0}));
    w.step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(WorldPointer, ReleaseStillArrivesAfterTheColliderOrObjectIsSwitchedOff) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "object deactivated" : "collider switched off");
        journal.clear();
        build();
        w.press(origin());
        w.step();
        if (deactivate)
            nearObj->setVisible(false);
        else
            nearBox->setEnabled(false);
        w.step();
        w.release(origin());
        w.step();
        EXPECT_EQ(journal.front(), "Near.mouseDown");
        EXPECT_EQ(journal.back(), "Near.mouseUp");
        // The held frame still sends a drag when only the collider is off, but none to an inactive
        // object. The release reaches both.
        EXPECT_EQ(countOf(journal, "Near.mouseDrag"), deactivate ? 0 : 1);
    }
}

TEST_F(WorldPointer, DestroyedObjectGetsNoRelease) {
    build();
    w.press(origin());
    w.step();
    destroy(*nearObj);
    w.step();
    w.release(origin());
    w.step();
    // The object lives until the end of the frame in which it is destroyed, so that frame still
    // sends one drag. After that the event system must have let go of it.
    EXPECT_THAT(journal, ElementsAre("Near.mouseDown", "Near.mouseDrag"));
    EXPECT_EQ(w.e.events().pressedWorld(), nullptr);
}

TEST_F(WorldPointer, UiElementOnTopTakesThePressFromTheWorld) {
    Image* cover = nullptr;
    // Capturing locals by reference works because the scene is built before build() returns.
    build([&](Scene& s) { cover = element(canvas(s), "Cover", {0, 0}, {300, 300}).get<Image>(); });
    w.tap(origin());
    EXPECT_TRUE(journal.empty());
    cover->takesPointer = false;  // a picture that lets presses through
    w.tap(origin());
    EXPECT_THAT(journal, ElementsAre("Near.mouseDown", "Near.mouseUp"));
}

TEST_F(WorldPointer, ColliderOnACanvasElementIsHitThroughItsWorldPosition) {
    Object* tool = nullptr;
    build([&](Scene& s) {
        Object& c = canvas(s);
        tool = &c.addChild("Tool");
        tool->rect().sizeOffset = {100, 100};
        tool->setLocalPosition({-256, 256, 0});  // (-2, 2) in the world
        tool->add<SolidBox>().size = {100, 100, 10};
        tool->add<WorldRecorder>(&journal, "Tool");
    });
    // 128 canvas units make one world unit, so the box of 100 reaches about 0.39 to each side and
    // spans -2.39 to -1.61 in x. A press at -2.3 hits it and one at -2.5 misses.
    w.tap(w.pixelsOfWorld({-2.3f, 2.3f, 0}));
    w.tap(w.pixelsOfWorld({-2.5f, 2, 0}));  // just outside its 100-unit box
    EXPECT_THAT(journal, ElementsAre("Tool.mouseDown", "Tool.mouseUp"));
}

}  // namespace
