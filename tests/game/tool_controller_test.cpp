#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/headless/TestWorld.h"
#include "engine/ui/Graphics.h"
#include "game/tools/ToolController.h"

using namespace cs;

namespace {

// A glue bottle in a canvas, telling one receiver about selection.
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
            bottle.setAnchoredPosition({200, -300});
            tool = &bottle.add<ToolController>();
            sound = &bottle.addChild("Squeeze").add<SoundSource>();
            tool->toolSound = sound;
            Object& receiver = bottle.addChild("Brush");
            receiver.add<Component>().handle("OnSelected", [this] { heard.push_back("selected"); });
            receiver.get<Component>()->handle("OnDeselected", [this] { heard.push_back("deselected"); });
            tool->sendMessageToChildren = true;
            tool->methodToTriggerOnSelected = "OnSelected";
            tool->methodToTriggerOnDeselected = "OnDeselected";
            tool->notifyObjectsOnInteraction = {&receiver};
        });
    }
    // Screen pixels of a world point.
    Vec2 at(float x, float y) { return w.screenOfWorld({x, y, 0}); }
};

}  // namespace

TEST_F(ToolFixture, TheStaleOriginSelectsTheToolOnItsFirstFrame) {
    w.step();
    EXPECT_TRUE(tool->selected);
    EXPECT_EQ(heard, (std::vector<std::string>{"selected"}));
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FALSE(w.engine().input().multiTouch);
}

TEST_F(ToolFixture, ASelectedToolFollowsThePointerInsideTheBandOnly) {
    w.step();
    w.press(at(1, 2));
    w.step();
    w.step();  // follows on the frame after the position was recorded
    EXPECT_NEAR(tool->object().position().x, 1, 1e-3);
    EXPECT_NEAR(tool->object().position().y, 2, 1e-3);
    w.moveTo(at(1, 4.5f));  // above the band: the tool stays where it was
    w.step();
    EXPECT_NEAR(tool->object().position().y, 2, 1e-3);
}

TEST_F(ToolFixture, AReleaseInTheBandPutsTheToolBackAndTheNextFrameSelectsItAgain) {
    w.step();
    Vec3 home = tool->initialPosition;
    w.press(at(-1, 1));
    w.step(2);
    w.release(at(-1, 1));
    w.step();
    EXPECT_FALSE(tool->selected);
    EXPECT_NEAR(tool->object().anchoredPosition().x, home.x, 1e-3);
    EXPECT_EQ(heard, (std::vector<std::string>{"selected", "deselected"}));
    EXPECT_FALSE(sound->isPlaying());
    w.step();
    EXPECT_TRUE(tool->selected);
    EXPECT_EQ(heard.back(), "selected");
}

TEST_F(ToolFixture, AReleaseOutsideTheBandIsNotHandled) {
    w.step();
    w.press(at(0, -4));
    w.step(2);
    w.release(at(0, -4));
    w.step();
    EXPECT_TRUE(tool->selected);
    EXPECT_TRUE(sound->isPlaying());
    w.press(at(0, 0));
    w.step(2);
    w.release(at(0, 0));
    w.step();
    EXPECT_FALSE(tool->selected);
}

TEST_F(ToolFixture, BandEdgesAreOutside) {
    for (float edge : {-3.1f, 3.8f}) {
        tool->selected = true;
        tool->isDraggable = true;
        w.press(at(0, edge));
        w.step(2);
        w.release(at(0, edge));
        w.step();
        EXPECT_TRUE(tool->selected) << "release at y = " << edge << " must be ignored";
    }
}

TEST_F(ToolFixture, NotDraggableNeverMovesButStillSelectsOnTheStalePosition) {
    tool->isDraggable = false;
    Vec3 start = tool->object().position();
    w.press(at(2, 2));
    w.step(3);
    EXPECT_TRUE(tool->selected);
    EXPECT_FLOAT_EQ(tool->object().position().x, start.x);
    EXPECT_FLOAT_EQ(tool->mouseWorldPositionForTests().x, 0);
    w.release(at(2, 2));
    w.step();
    EXPECT_FALSE(tool->selected);
}

TEST_F(ToolFixture, StayAndReturnLeavesTheToolOnceThenBringsItBack) {
    tool->isDragStayInteractReturn = true;
    w.step();
    Vec3 home = tool->initialPosition;
    w.press(at(1, 1));
    w.step(2);
    w.release(at(1, 1));
    w.step();
    EXPECT_TRUE(tool->displaced);
    EXPECT_NEAR(tool->object().position().x, 1, 1e-3) << "left where it was dropped";
    w.step();  // selected again by the stale position
    w.press(at(1.5f, 1));
    w.step(2);
    w.release(at(1.5f, 1));
    w.step();
    EXPECT_FALSE(tool->displaced);
    EXPECT_NEAR(tool->object().anchoredPosition().x, home.x, 1e-3);
}

TEST_F(ToolFixture, LockOnPositionStopsFollowingWithoutMessages) {
    w.step();
    heard.clear();
    tool->OnLockOnPosition();
    EXPECT_FALSE(tool->selected);
    EXPECT_TRUE(tool->displaced);
    Vec3 before = tool->object().position();
    w.press(at(2, 0));
    w.step(3);
    EXPECT_FLOAT_EQ(tool->object().position().x, before.x);
    EXPECT_TRUE(sound->isPlaying()) << "locking stops no sound";
}
