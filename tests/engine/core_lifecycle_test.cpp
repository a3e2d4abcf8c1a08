/*
 * Checks when and in what order the engine calls a component's hooks, and when destruction,
 * pausing, scene loads, messages, delayed calls and cloning take effect. The lifecycle tests share
 * a fixture with an object A and its child B, whose recorders write into one journal. A test
 * usually clears that journal, acts or steps a frame, and then compares what was written. Starts,
 * destruction and scene loads are carried out by a step, so moving a clear or a step changes what
 * an expectation sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/headless/TestWorld.h"

using namespace cs;

namespace {

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void onCreate() override { note("onCreate"); }
    void onEnable() override { note("onEnable"); }
    void onStart() override { note("onStart"); }
    void onUpdate() override { note("onUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    // One hook gives two journal names: true is written as onPause, false as onResume.
    void onPause(bool p) override { note(p ? "onPause" : "onResume"); }

private:
    void note(const std::string& hook) { journal_->push_back(id_ + "." + hook); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Members are destroyed in reverse order of declaration, so the journal has to stay declared ahead
// of the world.
struct LifecycleTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    Object* a = nullptr;
    Object* b = nullptr;

    // Loading already creates and enables both components, so a test begins with those four
    // entries in the journal and with onStart still to come.
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            a = &s.create("A");
            a->add<Recorder>(&journal, "a");
            b = &a->addChild("B");
            b->add<Recorder>(&journal, "b");
        });
    }
};

}  // namespace

// Creating and enabling go object by object, parent first. Starting and updating go in two passes:
// every onStart comes before the first onUpdate, and the second step has no onStart left to call.
TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onCreate", "a.onEnable", "b.onCreate", "b.onEnable"}));
    journal.clear();
    w.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onStart", "b.onStart", "a.onUpdate", "b.onUpdate"}));
    journal.clear();
    w.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onUpdate", "b.onUpdate"}));
}

// Hiding A leaves B's own flag set, and that is why showing A again enables B too. The step at the
// beginning gets the starts out of the way, and coming back calls neither onCreate nor onStart
// again.
TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
    w.step();
    journal.clear();
    a->setVisible(false);
    EXPECT_FALSE(b->visibleInTree());
    EXPECT_TRUE(b->visibleSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable", "b.onDisable"}));
    journal.clear();
    w.step();
    EXPECT_TRUE(journal.empty()) << "no Update on inactive objects";
    a->setVisible(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onEnable", "b.onEnable"}));
}

TEST_F(LifecycleTest, ObjectIsCreatedOnlyWhenFirstVisible) {
    Object& c = a->addChild("C");
    // Hidden before the recorder is added; on a visible object the component could be created at
    // once.
    c.setVisible(false);
    c.add<Recorder>(&journal, "c");
    journal.clear();
    w.step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.onCreate"), 0);
    c.setVisible(true);
    // The last entry is onEnable, so the single onCreate counted below came before it.
    EXPECT_EQ(journal.back(), "c.onEnable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.onCreate"), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    w.step();
    Ref<Object> refB(b);
    destroy(*a);
    EXPECT_TRUE(refB) << "still alive until the frame ends";
    journal.clear();
    w.step();
    EXPECT_FALSE(refB);
    // The frame still ran Update, then the destroy: disable and destroy hooks, children first.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onUpdate", "b.onUpdate", "b.onDisable", "b.onDestroy",
                                                 "a.onDisable", "a.onDestroy"}));
    // A was the scene's only root, and B went with it, so nothing is left.
    EXPECT_EQ(w.engine().scenes().active().roots().size(), 0u);
}

TEST_F(LifecycleTest, ComponentRefReadsEmptyAfterItsObjectIsDestroyed) {
    Ref<Recorder> r(b->get<Recorder>());
    ASSERT_TRUE(r);
    destroy(*b);
    w.step();
    EXPECT_FALSE(r);
    EXPECT_EQ(a->childCount(), 0);
}

// No step is taken here: the hooks are called from within setPaused, and a call that changes
// nothing tells nobody.
TEST_F(LifecycleTest, PauseAndResumeReachActiveComponents) {
    journal.clear();
    w.engine().setPaused(true);
    w.engine().setPaused(true);  // no second notice
    w.engine().setPaused(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onPause", "b.onPause", "a.onResume", "b.onResume"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesAtTheEndOfTheFrameAndKeepsSurvivors) {
    w.engine().scenes().registerScene("Next", [](Scene& s) { s.create("Fresh"); });
    // Next builds only Fresh, so a Keeper found after the load can only be this one, carried over.
    Object& keeper = w.engine().scenes().active().create("Keeper");
    keepAcrossScenes(keeper);
    w.engine().scenes().load("Next");
    EXPECT_EQ(w.activeScene(), "Fixture");
    w.step();
    EXPECT_EQ(w.activeScene(), "Next");
    EXPECT_NE(w.find("Fresh"), nullptr);
    EXPECT_NE(w.find("Keeper"), nullptr);
    EXPECT_EQ(w.find("A"), nullptr);
    EXPECT_TRUE(w.log().contains("Scene loaded: Next"));
}

TEST_F(LifecycleTest, ALoadWaitsWhileTheGateSaysSoAndTheSceneOnShowGoesOn) {
    w.engine().scenes().registerScene("Next", [](Scene& s) { s.create("Fresh"); });
    bool waits = true;
    w.engine().scenes().setLoadGate([&] { return waits; });
    w.engine().scenes().load("Next");
    journal.clear();
    w.step();
    w.step();
    EXPECT_EQ(w.activeScene(), "Fixture") << "held at the gate";
    EXPECT_TRUE(w.engine().scenes().loadPending());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.onUpdate"), journal.end()) << "the scene on show still steps";
    // The gate is asked again on a later frame, so the pending load goes through without a second
    // call to load.
    waits = false;
    w.step();
    EXPECT_EQ(w.activeScene(), "Next");
    EXPECT_FALSE(w.engine().scenes().loadPending());
    // The gate holds a reference to the local variable above, which ends before the fixture's
    // world does, so it has to be taken out here.
    w.engine().scenes().setLoadGate({});
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneLogsAndChangesNothing) {
    w.engine().scenes().load("Nowhere");
    w.step();
    EXPECT_EQ(w.activeScene(), "Fixture");
    auto lines = w.log().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, LogLevel::Error);
    EXPECT_NE(lines.back().text.find("Nowhere"), std::string::npos);
}

// With A at (2, 1) and scaled by 2, B's local (1, 1) lies at (4, 3) in the world. Under Other at
// (-3, 4), unscaled, the same place is local (7, -1), and B has to carry the scale of 2 itself.
TEST_F(LifecycleTest, SetParentKeepsTheWorldPosition) {
    a->setLocalPosition({2, 1, 0});
    a->setLocalScale({2, 2, 1});
    Object& other = w.engine().scenes().active().create("Other");
    other.setLocalPosition({-3, 4, 0});
    b->setLocalPosition({1, 1, 0});
    Vec3 before = b->position();
    b->setParent(&other, true);
    EXPECT_EQ(b->parent(), &other);
    EXPECT_NEAR(b->position().x, before.x, 1e-5);
    EXPECT_NEAR(b->position().y, before.y, 1e-5);
    EXPECT_NEAR(b->worldScale().x, 2, 1e-5);
}

TEST(Messages, SendMessageCallsHandlersAndLogsWhenNobodyAnswers) {
    TestWorld w;
    int calls = 0;
    w.loadFixture([&](Scene& s) {
        Object& o = s.create("Receiver");
        // Two components on one object answer the same message, so one send counts 2.
        o.add<Component>().handle("OnSelected", [&] { ++calls; });
        o.add<Component>().handle("OnSelected", [&] { ++calls; });
    });
    Object* o = w.find("Receiver");
    o->send("OnSelected");
    EXPECT_EQ(calls, 2);
    o->send("OnMissing");
    EXPECT_TRUE(w.log().contains("send: OnMissing has no receiver!"));
}

TEST(Messages, AfterRunsTheCallAfterTheDelayUnlessTheComponentIsGone) {
    TestWorld w;
    int calls = 0;
    Component* comp = nullptr;
    Component* doomed = nullptr;
    w.loadFixture([&](Scene& s) {
        comp = &s.create("O").add<Component>();
        doomed = &s.create("Doomed").add<Component>();
    });
    comp->after(0.1, [&] { ++calls; });
    // Adding 100 makes a wrong call stand out: the total would be 101 and not 1.
    doomed->after(0.1, [&] { calls += 100; });
    // The object goes at the end of the first step, well before its call is due.
    destroy(doomed->object());
    w.step(5);  // 0.083 s
    EXPECT_EQ(calls, 0);
    w.step(1);  // 0.1 s
    EXPECT_EQ(calls, 1);
}

TEST(Templates, CloneBuildsAFreshCopyUnderTheParent) {
    TestWorld w;
    auto prefab = makePrefab<Component>("Customer", [](Object& root) {
        root.setLocalPosition({10, 0, 0});
        root.add<Component>();
        root.addChild("Bubble");
    });
    Object* parent = nullptr;
    w.loadFixture([&](Scene& s) { parent = &s.create("UI"); });
    Object& a = clone(prefab.prefab, *parent);
    Object& b = clone(prefab.prefab, *parent);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(a.localPosition().x, 10);
    ASSERT_NE(a.find("Bubble"), nullptr);
    // The source here is a live object and not the template. The position passed in replaces the
    // copied one, so x is 1 and not 10.
    Object& c = clone(a, {1, 2, 0}, parent);
    EXPECT_NE(c.find("Bubble"), nullptr);
    EXPECT_NEAR(c.position().x, 1, 1e-5);
}
