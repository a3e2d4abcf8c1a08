/*
 * Checks casting a ray through the physics of a test world against solid boxes. SetUp places one
 * box whose screen outline is easy to reckon with, and the tests compare the hit's point,
 * distance, texture coordinate, collider and object with values worked out by hand. The last test
 * loads a scene of its own with three boxes in line, then takes the nearest out step by step to
 * see the next one hit.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

// The ray starts at z = -10 and runs along +z, so the distance of a hit is its z plus 10.
Ray rayAt(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }

struct Rays : ::testing::Test {
    World w;
    Object* canvasObj = nullptr;
    SolidBox* box = nullptr;
    void SetUp() override {
        // A 4 x 2 box at (1, -1, 0.5) with depth 1: its front face is at z = 0.
        w.load([this](Scene& s) {
            canvasObj = &s.create("Board");
            canvasObj->setPosition({1, -1, 0.5f});
            box = &canvasObj->add<SolidBox>();
            box->size = {4, 2, 1};
        });
    }
};

TEST_F(Rays, TextureCoordinateRunsFromLowerLeftToUpperRight) {
    struct Case {
        Vec2 world;
        Vec2 uv;
    };
    // The box covers x -1..3 and y -2..0, so u = (x + 1) / 4 and v = (y + 2) / 2. For (2, -1.5)
    // that gives 3 / 4 = 0.75 and 0.5 / 2 = 0.25.
    const Case cases[] = {
        {{-1, -2}, {0, 0}},       {{3, 0}, {1, 1}},      {{1, -1}, {0.5f, 0.5f}},
        {{-1, 0}, {0, 1}},        {{3, -2}, {1, 0}},     {{2, -1.5f}, {0.75f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        RayHit hit;
        ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(c.world.x, c.world.y), hit));
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5);
        EXPECT_EQ(hit.collider, box);
        EXPECT_EQ(hit.object, canvasObj);
        EXPECT_NEAR(hit.point.x, c.world.x, 1e-5);
        EXPECT_NEAR(hit.point.y, c.world.y, 1e-5);
        EXPECT_NEAR(hit.point.z, 0, 1e-5) << "on the front face";
        EXPECT_NEAR(hit.distance, 10, 1e-4);
    }
}

TEST_F(Rays, TextureCoordinateFollowsATurnedAndScaledObject) {
    canvasObj->setRotation(90);  // the box's local x now points up the screen
    canvasObj->setLocalScale({0.5f, 0.5f, 1});  // 2 x 1 on screen
    RayHit hit;
    // The local lower-left corner, scaled and turned, sits (+0.5, -1) from the centre.
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(1.5f, -2), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0, 1e-4);
    EXPECT_NEAR(hit.textureCoord.y, 0, 1e-4);
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(0.5f, 0), hit));
    EXPECT_NEAR(hit.textureCoord.x, 1, 1e-4);
    EXPECT_NEAR(hit.textureCoord.y, 1, 1e-4);
    // This point lies (0, -0.5) from the centre. Turned back by 90 degrees it is (-0.5, 0), and
    // divided by the scale (-1, 0), so u = (-1 + 2) / 4 = 0.25 and v stays in the middle.
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(1, -1.5f), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4);
}

TEST_F(Rays, MissesBesideTheBoxAndFromInsideIt) {
    RayHit hit;
    // The box ends at x = 3 and y = 0, so these two rays pass 0.01 beside its right and top edges.
    EXPECT_FALSE(w.e.physics().castRay(w.e, rayAt(3.01f, -1), hit));
    EXPECT_FALSE(w.e.physics().castRay(w.e, rayAt(1, 0.01f), hit));
    EXPECT_FALSE(w.e.physics().castRay(w.e, {{1, -1, 0.5f}, {0, 0, 1}}, hit)) << "starts inside";
    EXPECT_FALSE(w.e.physics().castRay(w.e, {{1, -1, 5}, {0, 0, 1}}, hit)) << "box behind the ray";
}

TEST_F(Rays, NearestEnabledColliderWins) {
    Object* front = nullptr;
    SolidBox* frontBox = nullptr;
    w.load([&](Scene& s) {
        Object& back = s.create("Back");
        back.setPosition({0, 0, 3});
        back.add<SolidBox>();
        front = &s.create("Front");
        front->setPosition({0.2f, 0, -2});
        frontBox = &front->add<SolidBox>();
        frontBox->isTrigger = true;  // triggers are hit too
        Object& later = s.create("Later");  // last in scene order, but behind the front one
        later.setPosition({0, 0, 0});
        later.add<SolidBox>();
    });
    RayHit hit;
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(0, 0), hit));
    EXPECT_EQ(hit.object, front);
    // The face is half a unit before the centre: -2.5 + 10 = 7.5. The same sum gives 9.5 for
    // "Later" and 12.5 for "Back", which sets the order of the hits below.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4);
    frontBox->setEnabled(false);
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(0, 0), hit));
    EXPECT_EQ(hit.object->name, "Later");
    // Hiding the object takes its box out of the cast too, though the collider itself was not
    // disabled.
    w.e.scenes().active().find("Later")->setVisible(false);
    ASSERT_TRUE(w.e.physics().castRay(w.e, rayAt(0, 0), hit));
    EXPECT_EQ(hit.object->name, "Back");
}

}  // namespace
