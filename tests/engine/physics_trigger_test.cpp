/*
 * Checks when overlapping colliders report enter, stay and exit, and to whom. Recorders on the
 * objects append their events to one shared journal, so tests can compare both what was reported
 * and in which order. A test builds the scene, moves or changes an object, runs a physics step and
 * reads the journal, clearing it between phases. Contacts are remembered from step to step, which
 * is why a change shows up only once the next step has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;
using ::testing::ElementsAre;

namespace {

// A trigger "Tip" and a solid "Case" (3D boxes of size 1 unless changed), apart at the start.
struct Triggers : ::testing::Test {
    // Declared before the world so that it is destroyed after it: the recorders in the scene hold
    // a pointer to this vector.
    std::vector<std::string> journal;
    World w;
    Object *tip = nullptr, *kase = nullptr;
    Collider *tipBox = nullptr, *caseBox = nullptr;

    // The box type decides between 3D and 2D colliders for both objects; 3D is the default. The
    // tip starts 5 units away, so building alone creates no contact.
    template <class Box = SolidBox>
    void build() {
        w.load([this](Scene& s) {
            tip = &s.create("Tip");
            tip->setPosition({-5, 0, 0});
            tipBox = &tip->add<Box>();
            tipBox->isTrigger = true;
            tip->add<WorldRecorder>(&journal, "Tip");
            kase = &s.create("Case");
            caseBox = &kase->add<Box>();
            kase->add<WorldRecorder>(&journal, "Case");
        });
    }
    // One fixed physics step, run directly so that each test decides where the step falls.
    void physicsStep() { w.e.physics().fixedStep(w.e); }
};

TEST_F(Triggers, EnterStayExitReachBothObjects) {
    build();
    physicsStep();
    EXPECT_TRUE(journal.empty());
    tip->setPosition({0.9f, 0, 0});  // overlapping by 0.1
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.enter:Case", "Case.enter:Tip"));
    journal.clear();
    physicsStep();
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.stay:Case", "Case.stay:Tip", "Tip.stay:Case", "Case.stay:Tip"));
    journal.clear();
    // Two unit boxes touch up to a centre distance of 1, so 1.2 separates them.
    tip->setPosition({1.2f, 0, 0});
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.exit:Case", "Case.exit:Tip"));
    journal.clear();
    physicsStep();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(w.e.physics().contactCount(), 0u);
}

TEST_F(Triggers, TheFrameLoopRunsFixedSteps) {
    build();
    tip->setPosition({0, 0, 0});
    w.step(6);  // 0.1 s: five steps of 0.02 s
    // The first of the five steps reports the enter and the other four report a stay.
    EXPECT_EQ(countOf(journal, "Tip.enter:Case"), 1);
    EXPECT_EQ(countOf(journal, "Tip.stay:Case"), 4);
}

TEST_F(Triggers, PairsThatNeverTouch) {
    // Each row spoils a pair that would otherwise overlap, in one way.
    struct Case {
        const char* what;
        std::function<void(Triggers&)> change;
    };
    const Case cases[] = {
        {"neither is a trigger", [](Triggers& t) { t.tipBox->isTrigger = false; }},
        {"3D boxes apart in depth", [](Triggers& t) { t.tip->setPosition({0, 0, 1.5f}); }},
        {"a 2D box and a 3D box",
         [](Triggers& t) {
             // The 3D box is switched off, not joined by the 2D one, because it would overlap the
             // tip by itself and hide what is being tested.
             t.caseBox->setEnabled(false);
             t.kase->add<FlatBox>();
         }},
        {"two colliders of one object overlap",
         [](Triggers& t) {
             t.caseBox->setEnabled(false);
             t.tip->add<SolidBox>();  // on top of the tip's own trigger
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        build();
        // Set before the change, so that a row may move the tip again; the depth row does.
        tip->setPosition({0.5f, 0, 0});
        c.change(*this);
        physicsStep();
        physicsStep();
        EXPECT_TRUE(journal.empty()) << journal.front();
    }
}

TEST_F(Triggers, TwoDimensionalBoxesIgnoreDepth) {
    build<FlatBox>();
    // 30 units apart in depth, yet overlapping in x and y, which is all that counts for 2D boxes.
    tip->setPosition({0.5f, 0.5f, 30});
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.enter:Case", "Case.enter:Tip"));
}

TEST_F(Triggers, TurnedBoxesTouchOnlyWhereTheyReallyOverlap) {
    build<FlatBox>();
    // A long thin tip turned by 45 degrees next to the case's corner: its axis-aligned bounds
    // cover the corner, the box itself does not.
    tipBox->size = {3, 0.2f, 1};
    tip->setRotation(45);
    // The bar's bounds reach about 1.13 from its centre, so they start near x = 0.37 and cover the
    // corner (0.5, -0.5). The bar itself runs along x - y = 3, about 1.4 away from that corner.
    tip->setPosition({1.5f, -1.5f, 0});
    physicsStep();
    EXPECT_TRUE(journal.empty());
    tip->setPosition({1.1f, 1.1f, 0});  // the turned bar now crosses the corner (0.5, 0.5)
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.enter:Case", "Case.enter:Tip"));
}

TEST_F(Triggers, ScaledParentScalesTheBox) {
    build();
    Object& holder = kase->addChild("Holder");
    holder.setLocalScale({4, 4, 1});
    Collider& big = holder.add<SolidBox>();  // 4 x 4 in the world
    holder.add<WorldRecorder>(&journal, "Holder");
    // Leaves the holder's box as the only one on that side. The case's recorder then has to stay
    // silent, as the exact journal below shows.
    caseBox->setEnabled(false);
    tip->setPosition({2.3f, 0, 0});  // tip reaches 1.8: inside the scaled box only
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.enter:Holder", "Holder.enter:Tip"));
    // The scale still applies: 0.1 * 4 = 0.4 wide, reaching only to 0.2, far from the tip's edge
    // at 1.8.
    big.size = {0.1f, 0.1f, 1};
    journal.clear();
    physicsStep();
    EXPECT_THAT(journal, ElementsAre("Tip.exit:Holder", "Holder.exit:Tip"));
}

TEST_F(Triggers, SwitchingOffEitherSideEndsTheContact) {
    struct Case {
        const char* what;
        std::function<void(Triggers&)> off;
        std::function<void(Triggers&)> on;
    };
    const Case cases[] = {
        {"trigger collider switched off", [](Triggers& t) { t.tipBox->setEnabled(false); },
         [](Triggers& t) { t.tipBox->setEnabled(true); }},
        {"solid collider switched off", [](Triggers& t) { t.caseBox->setEnabled(false); },
         [](Triggers& t) { t.caseBox->setEnabled(true); }},
        {"object deactivated", [](Triggers& t) { t.kase->setVisible(false); },
         [](Triggers& t) { t.kase->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the rebuild, so nothing reported in the previous row is left over.
        journal.clear();
        build();
        tip->setPosition({0, 0, 0});
        physicsStep();
        journal.clear();
        c.off(*this);
        // The exit goes to both objects, including the one whose collider or object was switched
        // off.
        physicsStep();
        EXPECT_THAT(journal, ElementsAre("Tip.exit:Case", "Case.exit:Tip"));
        journal.clear();
        c.on(*this);
        // The old contact was closed, so switching back on starts with an enter and not with a
        // stay.
        physicsStep();
        EXPECT_THAT(journal, ElementsAre("Tip.enter:Case", "Case.enter:Tip")) << "a new contact";
    }
}

TEST_F(Triggers, DestroyingOneSideEndsTheContactForTheOther) {
    for (bool destroyTrigger : {false, true}) {
        SCOPED_TRACE(destroyTrigger ? "trigger destroyed" : "solid destroyed");
        journal.clear();
        build();
        tip->setPosition({0, 0, 0});
        physicsStep();
        journal.clear();
        Object& gone = destroyTrigger ? *tip : *kase;
        std::string survivor = destroyTrigger ? "Case" : "Tip";
        // Names are copied now because the object no longer exists when the journal is checked.
        std::string goneName = gone.name;
        destroy(gone);
        w.step();  // destroyed at the end of the frame
        physicsStep();
        // The frame above may run fixed steps of its own, so the exit can come from there or from
        // the direct step. Counting accepts both and still catches a second one.
        EXPECT_EQ(countOf(journal, survivor + ".exit:" + goneName), 1);
        EXPECT_EQ(countOf(journal, goneName + ".exit:" + survivor), 0);
        EXPECT_EQ(w.e.physics().contactCount(), 0u);
    }
}

TEST_F(Triggers, DestroyingOnlyTheColliderEndsTheContact) {
    build();
    tip->setPosition({0, 0, 0});
    physicsStep();
    journal.clear();
    // Only the component goes; the object and its recorder stay in the scene, and the tip still
    // has to hear that the contact ended.
    destroy(*caseBox);
    w.step();
    physicsStep();
    EXPECT_EQ(countOf(journal, "Tip.exit:Case"), 1);
    EXPECT_EQ(countOf(journal, "Tip.stay:Case"), 0);
}

// Deactivates the other object the moment it is touched.
class Popper : public Component {
public:
    // Runs in the middle of contact reporting, so the step has to cope with a collider being
    // switched off while it is still handing out events.
    void onOverlapBegin(Object& other) override { other.setVisible(false); }
};

TEST_F(Triggers, HandlerThatSwitchesTheOtherOffGetsAnExitNextStep) {
    build();
    tip->add<Popper>();
    tip->setPosition({0, 0, 0});
    physicsStep();
    EXPECT_FALSE(kase->visibleSelf());
    // Drops what the first step reported; only what follows from the switch-off matters here.
    journal.clear();
    physicsStep();
    // The exit comes one step later and also reaches the object that is now switched off.
    EXPECT_THAT(journal, ElementsAre("Tip.exit:Case", "Case.exit:Tip"));
}

}  // namespace
