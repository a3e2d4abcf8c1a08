/*
 * Drives one tool through simulated presses, moves and releases in a headless world and checks
 * when it is picked up, follows the pointer and goes home. The fixture builds the scene and steps
 * once; tests then send input through w and step so that the tool can react. Results are read from
 * the tool's own state, from the messages pushed to heard and from whether the sound plays. A
 * press starts a selection, moves carry the tool within a vertical band and a release ends it; the
 * later tests cover ways this cycle is blocked, cut short or changed.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/headless/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "game/tools/ToolController.h"

using namespace cs;

namespace {

// A glue bottle in a canvas beside the case it paints, telling one receiver about selection;
// a button lies over a corner of the case.
struct ToolFixture : ::testing::Test {
    TestWorld w;
    ToolController* tool = nullptr;
    SoundSource* sound = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            Object& canvas = s.create("Canvas");
            canvas.add<Canvas>();
            Object& bottle = canvas.addChild("Glue");
            bottle.rect().sizeOffset = {120, 200};
            // At 128 canvas units to a world unit this centre is (1.5625, -2.34375), and the 120
            // by 200 size reaches from about x 1.09 to 2.03 and y -3.13 to -1.56. That is clear of
            // the case, so a press can hit one without the other.
            bottle.setAnchorOffset({200, -300});
            tool = &bottle.add<ToolController>();
            sound = &bottle.addChild("Squeeze").add<SoundSource>();
            tool->toolSound = sound;
            Object& receiver = bottle.addChild("Brush");
            receiver.add<Component>().handle("OnSelected", [this] { heard.push_back("selected"); });
            receiver.get<Component>()->handle("OnDeselected", [this] { heard.push_back("deselected"); });
            tool->sendMessageToChildren = true;
            tool->methodToTriggerOnSelected = "OnSelected";
            tool->methodToTriggerOnDeselected = "OnDeselected";
            // The receiver is a child of the tool and is in this list as well. The tests compare
            // heard with exact lists, so one change of selection must reach it once, not once by
            // each route.
            tool->notifyObjectsOnInteraction = {&receiver};
            Object& area = canvas.addChild("Case");
            area.rect().sizeOffset = {256, 256};  // world x and y from -1 to 1
            tool->pressArea = &area;
            Object& button = canvas.addChild("Button");
            button.rect().sizeOffset = {64, 64};
            // The centre is world (-0.75, 0.75) and half the size is 0.25, so the button covers x
            // -1 to -0.5 and y 0.5 to 1, wholly inside the case.
            button.setAnchorOffset({-96, 96});
            button.add<Image>();
            button.add<Button>();
        });
        w.step();
    }
    // Presses and releases at one point, a frame apart each.
    void pressAt(Vec2 p) {
        w.press(p);
        // Gives the tool a frame with the pointer down; without it a press and the release after
        // it would fall in the same frame.
        w.step();
    }
    void releaseAt(Vec2 p) {
        w.release(p);
        w.step();
    }
    Vec2 onTool() { return w.screenOf(tool->object()); }
    // Screen pixels of a world point.
    Vec2 at(float x, float y) { return w.screenOfWorld({x, y, 0}); }
};

}  // namespace

TEST_F(ToolFixture, NothingHappensBeforeThePlayerPressesTheTool) {
    w.step(30);
    EXPECT_FALSE(tool->selected);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_NEAR(tool->object().anchorOffset().x, 200, 1e-3) << "it stays at its place";
    EXPECT_FALSE(w.engine().input().multiTouch);
}

TEST_F(ToolFixture, APressOnTheToolOrOnTheCasePicksItUpAndAnyOtherPressDoesNot) {
    struct Case {
        const char* where;
        Vec2 world;
        bool picks;
    } cases[] = {
        {"on the tool", {1.5625f, -2.34f}, true},
        {"on the case", {0.5f, -0.5f}, true},
        {"on a button over the case", {-0.75f, 0.75f}, false},
        {"beside both", {-2, -2}, false},
    };
    for (const Case& c : cases) {
        // The release that ended the previous round may have added "deselected", so the list is
        // emptied to hold this press's messages alone.
        heard.clear();
        pressAt(at(c.world.x, c.world.y));
        EXPECT_EQ(tool->selected, c.picks) << c.where;
        EXPECT_EQ(sound->isPlaying(), c.picks) << c.where;
        EXPECT_EQ(heard, c.picks ? std::vector<std::string>{"selected"} : std::vector<std::string>{}) << c.where;
        releaseAt(at(c.world.x, c.world.y));
        EXPECT_FALSE(tool->selected) << c.where;
    }
}

TEST_F(ToolFixture, AFingerAlreadyDownWhenTheToolBecomesDraggableDoesNotPickItUp) {
    tool->isDraggable = false;
    pressAt(onTool());
    EXPECT_FALSE(tool->selected) << "not draggable yet";
    tool->isDraggable = true;
    // World (0, 0) is inside the case, where a new press would pick the tool up. Five frames there
    // with the old press still held show that selection needs a press to begin, not just a pointer
    // that is down.
    w.moveTo(at(0, 0));
    w.step(5);
    EXPECT_FALSE(tool->selected);
    EXPECT_FALSE(sound->isPlaying());
    releaseAt(at(0, 0));
    pressAt(at(0, 0));
    EXPECT_TRUE(tool->selected) << "the next press does";
}

TEST_F(ToolFixture, ASelectedToolFollowsThePointerInsideTheBandOnly) {
    pressAt(onTool());
    w.moveTo(at(1, 2));
    w.step();
    EXPECT_NEAR(tool->object().position().x, 1, 1e-3);
    EXPECT_NEAR(tool->object().position().y, 2, 1e-3);
    // A refused height leaves the tool at its last accepted y of 2 and is not clamped to the
    // limit: a pointer at 4.5 does not bring the tool to 3.8.
    for (float outside : {4.5f, 3.8f, -3.1f}) {  // the edges are outside too
        w.moveTo(at(1, outside));
        w.step();
        EXPECT_NEAR(tool->object().position().y, 2, 1e-3) << outside;
    }
}

TEST_F(ToolFixture, AReleaseAnywherePutsTheToolBackSilencedAndItStaysThere) {
    // Compared with anchorOffset() below, so this is a place in canvas units and not a world
    // position.
    Vec3 home = tool->initialPosition;
    for (float y : {1.f, -4.f}) {  // inside the band and below it
        heard.clear();
        pressAt(onTool());
        w.moveTo(at(-1, y));
        w.step();
        releaseAt(at(-1, y));
        EXPECT_FALSE(tool->selected) << y;
        EXPECT_NEAR(tool->object().anchorOffset().x, home.x, 1e-3) << y;
        EXPECT_EQ(heard, (std::vector<std::string>{"selected", "deselected"})) << y;
        EXPECT_FALSE(sound->isPlaying()) << y;
        w.step(10);
        EXPECT_FALSE(tool->selected) << "nothing picks it up again without a press";
    }
}

TEST_F(ToolFixture, NotDraggableItIsNeverPickedUpNorMoved) {
    tool->isDraggable = false;
    Vec3 start = tool->object().position();
    pressAt(onTool());
    w.moveTo(at(0, 0));
    w.step(3);
    EXPECT_FALSE(tool->selected);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(tool->object().position().x, start.x);
    releaseAt(at(0, 0));
}

TEST_F(ToolFixture, PuttingASelectedToolAwayLetsGoOfIt) {
    pressAt(onTool());
    w.moveTo(at(0, 0));
    w.step();
    tool->object().setVisible(false);
    // No step comes between hiding the tool and these checks, so deselecting, silencing and moving
    // home all have to happen within setVisible(false).
    EXPECT_FALSE(tool->selected);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_NEAR(tool->object().anchorOffset().x, 200, 1e-3) << "back at its place for next time";
    releaseAt(at(0, 0));
    tool->object().setVisible(true);
    w.step(5);
    EXPECT_FALSE(tool->selected);
}

TEST_F(ToolFixture, StayAndReturnLeavesTheToolOnceThenBringsItBack) {
    tool->isDragStayInteractReturn = true;
    Vec3 home = tool->initialPosition;
    pressAt(onTool());
    w.moveTo(at(1, 1));
    w.step();
    releaseAt(at(1, 1));
    // Releases alternate in this mode: the first sets displaced and leaves the tool at (1, 1), the
    // second clears it and takes the tool home.
    EXPECT_TRUE(tool->displaced);
    EXPECT_NEAR(tool->object().position().x, 1, 1e-3) << "left where it was dropped";
    pressAt(at(1, 1));
    w.moveTo(at(1.5f, 1));
    w.step();
    releaseAt(at(1.5f, 1));
    EXPECT_FALSE(tool->displaced);
    EXPECT_NEAR(tool->object().anchorOffset().x, home.x, 1e-3);
}

TEST_F(ToolFixture, LockOnPositionStopsFollowingWithoutMessages) {
    pressAt(onTool());
    // Drops the "selected" of the pickup, so that the empty list at the end proves that locking
    // sends no "deselected".
    heard.clear();
    tool->OnLockOnPosition();
    EXPECT_FALSE(tool->selected);
    EXPECT_TRUE(tool->displaced);
    Vec3 before = tool->object().position();
    w.moveTo(at(2, 0));
    w.step(3);
    EXPECT_FLOAT_EQ(tool->object().position().x, before.x);
    EXPECT_TRUE(sound->isPlaying()) << "locking stops no sound";
    EXPECT_TRUE(heard.empty());
}
