/*
 * Holds the engine's kept list of live components against a fresh walk over the scene trees, and
 * checks what depends on its order: updates, trigger contacts and the drawing and hitting of
 * canvases. The registry and mid-frame tests run tables of cases, each in a world of its own, so
 * no case sees another's changes. Order is the common thread: the active scene comes before the
 * kept one, and within a scene the tree decides, not the time at which something was added or
 * switched on. Destruction and scene loads need a step before they show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/UiHitTest.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;
using ::testing::ElementsAre;

namespace {

// The list a walk over the trees finds right now, for holding the kept list against.
std::vector<Component*> walked(Engine& e) {
    std::vector<Component*> out;
    // The active scene is walked first and the kept one second, each root in its order. The
    // expected lists below rely on this, as in the case where A is kept and moves behind B.
    for (Scene* s : {&e.scenes().active(), &e.scenes().kept()})
        for (auto& root : s->roots()) root->collectActive(out);
    return out;
}

// Gives one name per component, not per object, so an object with three matching components is
// named three times.
std::vector<std::string> namesOf(const std::vector<Component*>& list) {
    std::vector<std::string> out;
    for (Component* c : list) out.push_back(c->object().name);
    return out;
}

// Roots A (children A1, A2 with a flat box), B (child B1, hidden) and C (its box switched off),
// each with a box collider.
struct ColliderScene {
    World w;
    Object *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr, *b1 = nullptr, *c = nullptr;

    ColliderScene() {
        // Registered ahead of the load, so the scene-load case has somewhere to go.
        w.e.scenes().registerScene("Other", [](Scene& s) { s.create("D").add<SolidBox>(); });
        w.load([this](Scene& s) {
            a = &s.create("A");
            a->add<SolidBox>();
            a1 = &a->addChild("A1");
            a1->add<SolidBox>();
            a2 = &a->addChild("A2");
            a2->add<FlatBox>();
            b = &s.create("B");
            b->add<SolidBox>();
            b1 = &b->addChild("B1");
            b1->add<SolidBox>();
            // Only the object is hidden; its box stays switched on, so showing B1 is enough to
            // bring the box into the list.
            b1->setVisible(false);
            c = &s.create("C");
            // Here the object stays visible and only the box is off, the other way for a collider
            // to be missing from the list.
            c->add<SolidBox>().setEnabled(false);
        });
    }
    std::vector<std::string> colliders() { return namesOf(w.e.liveComponents(ComponentKind::Collider)); }
};

// A change gets a freshly loaded scene, and the expected names are those after the change has run,
// including any step it takes itself.
struct RegistryCase {
    const char* what;
    std::function<void(ColliderScene&)> change;
    std::vector<std::string> expected;  // the live colliders' objects, in order
};

const RegistryCase kRegistryCases[] = {
    {"as loaded", [](ColliderScene&) {}, {"A", "A1", "A2", "B"}},
    {"a collider switched off", [](ColliderScene& t) { t.a1->get<SolidBox>()->setEnabled(false); }, {"A", "A2", "B"}},
    {"a collider switched on", [](ColliderScene& t) { t.c->get<SolidBox>()->setEnabled(true); }, {"A", "A1", "A2", "B", "C"}},
    {"switched off and on again",
     [](ColliderScene& t) {
         // The box returns to its old place between A and A2, not to the end of the list: the tree
         // gives the order, not the moment of switching on.
         t.a1->get<SolidBox>()->setEnabled(false);
         t.a1->get<SolidBox>()->setEnabled(true);
     },
     {"A", "A1", "A2", "B"}},
    {"a parent hidden", [](ColliderScene& t) { t.a->setVisible(false); }, {"B"}},
    {"a hidden child shown", [](ColliderScene& t) { t.b1->setVisible(true); }, {"A", "A1", "A2", "B", "B1"}},
    {"a collider destroyed, at the end of the frame",
     [](ColliderScene& t) {
         // Destroying waits for the end of the frame, so without the step the box would still be
         // listed.
         destroy(*t.a1->get<SolidBox>());
         t.w.step();
     },
     {"A", "A2", "B"}},
    {"an object destroyed with its children",
     [](ColliderScene& t) {
         destroy(*t.a);
         t.w.step();
     },
     {"B"}},
    {"moved under another parent", [](ColliderScene& t) { t.a2->setParent(t.b); }, {"A", "A1", "B", "A2"}},
    {"moved under a hidden parent", [](ColliderScene& t) { t.a2->setParent(t.b1); }, {"A", "A1", "B"}},
    {"moved to the root", [](ColliderScene& t) { t.a1->setParent(nullptr); }, {"A", "A2", "B", "A1"}},
    {"raised above its siblings", [](ColliderScene& t) { t.a1->moveToFront(); }, {"A", "A2", "A1", "B"}},
    {"added to an active object", [](ColliderScene& t) { t.b->addChild("B2").add<SolidBox>(); }, {"A", "A1", "A2", "B", "B2"}},
    {"added to a hidden object", [](ColliderScene& t) { t.b1->add<FlatBox>(); }, {"A", "A1", "A2", "B"}},
    {"a new root", [](ColliderScene& t) { t.w.e.scenes().active().create("E").add<FlatBox>(); }, {"A", "A1", "A2", "B", "E"}},
    {"kept across scenes: after the active scene's", [](ColliderScene& t) { keepAcrossScenes(*t.a); }, {"B", "A", "A1", "A2"}},
    {"a scene load",
     [](ColliderScene& t) {
         // The load drops A and C with the old scene. D, from the new active scene, comes first
         // and the kept B after it; B1 is still hidden and stays out.
         keepAcrossScenes(*t.b);
         t.w.e.scenes().load("Other");
         t.w.step();
     },
     {"D", "B"}},
};

TEST(LiveComponents, TheKeptListFollowsEveryChangeInTreeOrder) {
    for (const RegistryCase& rc : kRegistryCases) {
        SCOPED_TRACE(rc.what);
        ColliderScene t;
        (void)t.colliders();  // made once before the change, so the change has to show in it
        rc.change(t);
        // The table checks the names and order of the colliders alone. The next check compares the
        // pointers of all live components, so a component of another kind that is missing or out
        // of place shows too.
        EXPECT_EQ(t.colliders(), rc.expected);
        EXPECT_EQ(t.w.e.liveComponents(), walked(t.w.e)) << "the kept list is what a walk over the trees finds";
    }
}

TEST(LiveComponents, AFrameInWhichNothingChangedWalksNoTree) {
    ColliderScene t;
    t.w.step();
    // Counted after a first step, so the list made for the loaded scene is not taken for a later
    // rebuild.
    const uint64_t made = t.w.e.liveRegistry().rebuilds();
    t.w.step(10);  // boxes apart, nothing switched: the physics steps and the updates reuse the list
    t.a->setPosition({3, 0, 0});
    t.w.step();
    EXPECT_EQ(t.w.e.liveRegistry().rebuilds(), made) << "moving an object does not change the list";
    t.b1->setVisible(true);
    t.w.step();
    // One change costs one rebuild, however many times the list is read during the step.
    EXPECT_EQ(t.w.e.liveRegistry().rebuilds(), made + 1);
    EXPECT_EQ(t.colliders(), (std::vector<std::string>{"A", "A1", "A2", "B", "B1"}));
}

TEST(ComponentKinds, AComponentIsKnownByEveryKindItsTypeHas) {
    std::vector<std::string> journal;
    World w;
    Object* o = nullptr;
    w.load([&](Scene& s) {
        o = &canvas(s);
        o->add<PointerRecorder>(&journal, "r");
        o->add<ClickOnly>(&journal, "c");
        o->add<SolidBox>();
    });
    // Components keep the order in which they were added: 0 is the canvas the helper made, 1 the
    // PointerRecorder, 2 the ClickOnly and 3 the SolidBox.
    const auto& comps = o->components();
    ASSERT_EQ(comps.size(), 4u);
    EXPECT_TRUE(comps[0]->is(ComponentKind::Canvas));
    EXPECT_FALSE(comps[0]->is(ComponentKind::Graphic));
    for (ComponentKind k : {ComponentKind::PressHandler, ComponentKind::ReleaseHandler, ComponentKind::TapHandler,
                            ComponentKind::DragStartHandler, ComponentKind::DragHandler, ComponentKind::DragEndHandler})
        EXPECT_TRUE(comps[1]->is(k));
    EXPECT_TRUE(comps[2]->is(ComponentKind::TapHandler));
    EXPECT_FALSE(comps[2]->is(ComponentKind::PressHandler));
    EXPECT_TRUE(comps[3]->is(ComponentKind::Collider));
    EXPECT_FALSE(comps[3]->is(ComponentKind::Canvas));
    Object& e = element(*o, "E", {0, 0}, {10, 10});
    EXPECT_TRUE(e.components()[0]->is(ComponentKind::Graphic)) << "an Image is a Graphic";
}

// Component types with and without an update of their own.
class Still : public Component {};
class Ticking : public Component {
public:
    int ticks = 0;
    void onUpdate() override { ++ticks; }
};
class TickingToo : public Ticking {};  // its update is its parent's
class Hidden : public Component {
private:
    void onUpdate() override {}  // out of the engine's sight: taken to update
};

// A component wrongly left out would never update, while one wrongly let in costs only an empty
// call. That is why a private onUpdate counts as an update, and why an inherited one has to count
// as well.
TEST(ComponentKinds, OnlyComponentsWithAnUpdateOfTheirOwnAreCalledForIt) {
    World w;
    Ticking* ticking = nullptr;
    TickingToo* inherited = nullptr;
    Object* o = nullptr;
    w.load([&](Scene& s) {
        o = &s.create("O");
        o->add<Still>();
        ticking = &o->add<Ticking>();
        inherited = &o->add<TickingToo>();
        o->add<Hidden>();
    });
    const auto& comps = o->components();
    EXPECT_FALSE(comps[0]->is(ComponentKind::Updating));
    EXPECT_TRUE(comps[1]->is(ComponentKind::Updating));
    EXPECT_TRUE(comps[2]->is(ComponentKind::Updating));
    EXPECT_TRUE(comps[3]->is(ComponentKind::Updating));
    w.step(3);
    EXPECT_EQ(ticking->ticks, 3);
    EXPECT_EQ(inherited->ticks, 3);
    // Ticking, TickingToo and Hidden make three; Still is left out.
    EXPECT_EQ(namesOf(w.e.liveComponents(ComponentKind::Updating)).size(), 3u);
}

// Trigger contacts are told in scene order, whatever order the colliders were switched on in.
TEST(TriggerOrder, PairsFollowTheTreeAfterItChanges) {
    std::vector<std::string> journal;
    World w;
    Object *x = nullptr, *y = nullptr, *z = nullptr;
    w.load([&](Scene& s) {
        Object& p = s.create("P");
        // Each slot is the address of one of the test's pointers, so the loop can pick the name by
        // it and store the new object through it. The boxes are all left where they are created,
        // overlapping, which gives three pairs.
        for (Object** slot : {&x, &y, &z}) {
            Object& o = p.addChild(slot == &x ? "X" : slot == &y ? "Y" : "Z");
            o.add<SolidBox>().isTrigger = true;
            o.add<WorldRecorder>(&journal, o.name);
            *slot = &o;
        }
    });
    // Runs the physics step by itself, without a whole frame around it.
    auto step = [&] { w.e.physics().fixedStep(w.e); };
    // The pairs come as X-Y, X-Z, Y-Z, and within a pair the one earlier in the tree is told
    // first.
    step();
    EXPECT_THAT(journal, ElementsAre("X.enter:Y", "Y.enter:X", "X.enter:Z", "Z.enter:X", "Y.enter:Z", "Z.enter:Y"));

    // With the boxes off, this step lets the old contacts end. Only then can switching them on
    // again count as new enters, and the clear removes whatever the ending wrote.
    for (Object* o : {x, y, z}) o->get<SolidBox>()->setEnabled(false);
    step();
    journal.clear();
    x->moveToFront();  // now Y, Z, X
    // The switching order Z, X, Y differs from the tree's Y, Z, X on purpose: the expected pairs
    // Y-Z, Y-X, Z-X can only come from the tree.
    for (Object* o : {z, x, y}) o->get<SolidBox>()->setEnabled(true);
    step();
    EXPECT_THAT(journal, ElementsAre("Y.enter:Z", "Z.enter:Y", "Y.enter:X", "X.enter:Y", "Z.enter:X", "X.enter:Z"));
}

// The element on top takes the press; what is on top follows the tree as it changes.
TEST(HitOrder, TheTopmostElementFollowsSiblingOrderAndScenes) {
    std::vector<std::string> journal;
    World w;
    Object *under = nullptr, *over = nullptr, *lateCanvas = nullptr;
    w.load([&](Scene& s) {
        Object& c = canvas(s, "Main");
        under = &element(c, "Under", {0, 0}, {200, 200});
        over = &element(c, "Over", {0, 0}, {200, 200});
        Object& inner = canvas(s, "Kept");  // equal draw order, built later: on top, until kept
        element(inner, "KeptPanel", {300, 0}, {100, 100});
        lateCanvas = &canvas(s, "Late");
        element(*lateCanvas, "LatePanel", {0, 0}, {50, 50});
        // Switched off for now, or its panel, built last, would cover the centre in the first
        // checks.
        lateCanvas->get<Canvas>()->setEnabled(false);
    });
    // Takes a point in canvas units and turns it into the pixels the raycast needs; a miss reads
    // as "nothing" and not as a null pointer.
    auto hit = [&](Vec2 canvasUnits) {
        Object* o = raycastUI(w.e, w.pixelsOf(canvasUnits));
        return o ? o->name : std::string("nothing");
    };
    EXPECT_EQ(hit({0, 0}), "Over");
    under->moveToFront();
    EXPECT_EQ(hit({0, 0}), "Under");
    over->setVisible(false);
    under->moveToFront();
    EXPECT_EQ(hit({0, 0}), "Under");

    lateCanvas->get<Canvas>()->setEnabled(true);
    EXPECT_EQ(hit({0, 0}), "LatePanel");
    // Kept across scenes, a canvas is drawn after the active scene's canvases of its order.
    keepAcrossScenes(*w.e.scenes().active().find("Main"));
    // Main now comes after Late, so its element covers LatePanel at the same point.
    EXPECT_EQ(hit({0, 0}), "Under");
    // Main is in front, but its elements are 200 units wide and do not reach x = 300, so the hit
    // goes on to the canvas behind it. Despite its name, the canvas Kept stays in the active
    // scene; Main is the one that was kept.
    EXPECT_EQ(hit({300, 0}), "KeptPanel");

    // A canvas inside a canvas is drawn as part of it, not on its own.
    Object& nested = w.e.scenes().active().find("Kept")->addChild("Nested");
    // Nested must not turn up in the order below, although it has a canvas of its own.
    nested.add<Canvas>();
    std::vector<std::string> order;
    for (Object* c : canvasesInDrawOrder(w.e)) order.push_back(c->name);
    EXPECT_THAT(order, ElementsAre("Kept", "Late", "Main"));
}

// Writes its frame hooks into a journal and may act on others while it updates.
class Actor : public Component {
public:
    Actor(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    std::function<void()> onFirstUpdate;
    void onStart() override { journal_->push_back(id_ + ".onStart"); }
    void onUpdate() override {
        // Written before the action runs, so the actor's own entry comes ahead of anything the
        // action causes.
        journal_->push_back(id_ + ".onUpdate");
        // The exchange empties the slot before the call, so the action runs once and the following
        // frame shows only its effects. The function being run is held by the local variable, not
        // by the slot.
        if (auto act = std::exchange(onFirstUpdate, nullptr)) act();
    }

private:
    std::vector<std::string>* journal_;
    std::string id_;
};

// The action runs once, inside the first observed frame; thisFrame is the journal of that frame
// and nextFrame that of the one after it.
struct MidFrameCase {
    const char* what;
    // What the first component does during its update; the objects are First, Second, Third.
    std::function<void(std::vector<Object*>&, std::vector<std::string>*)> act;
    std::vector<std::string> thisFrame, nextFrame;
};

// Two rules explain the table. A component updates in a frame if it was live when the frame began
// and is still on when its turn comes. One that joins during the frame waits for the next, where
// its onStart comes before all updates and its onUpdate takes its place in the tree: "new", on the
// second object, updates between second and third.
const MidFrameCase kMidFrameCases[] = {
    {"a component added starts and updates from the next frame",
     [](std::vector<Object*>& o, std::vector<std::string>* j) { o[1]->add<Actor>(j, "new"); },
     {"first.onUpdate", "second.onUpdate", "third.onUpdate"},
     {"new.onStart", "first.onUpdate", "second.onUpdate", "new.onUpdate", "third.onUpdate"}},
    {"a later component switched off is skipped at once",
     [](std::vector<Object*>& o, std::vector<std::string>*) { o[1]->get<Actor>()->setEnabled(false); },
     {"first.onUpdate", "third.onUpdate"},
     {"first.onUpdate", "third.onUpdate"}},
    {"switched off and on again before its turn, it still updates",
     [](std::vector<Object*>& o, std::vector<std::string>*) {
         // Only the state at the component's own turn counts, so being off for a moment before
         // that leaves no trace.
         o[1]->get<Actor>()->setEnabled(false);
         o[1]->get<Actor>()->setEnabled(true);
     },
     {"first.onUpdate", "second.onUpdate", "third.onUpdate"},
     {"first.onUpdate", "second.onUpdate", "third.onUpdate"}},
    {"a later object hidden is skipped at once",
     [](std::vector<Object*>& o, std::vector<std::string>*) { o[2]->setVisible(false); },
     {"first.onUpdate", "second.onUpdate"},
     {"first.onUpdate", "second.onUpdate"}},
    {"a destroyed component still updates in its last frame",
     [](std::vector<Object*>& o, std::vector<std::string>*) { destroy(*o[1]->get<Actor>()); },
     {"first.onUpdate", "second.onUpdate", "third.onUpdate"},
     {"first.onUpdate", "third.onUpdate"}},
    {"a component switched on late starts in the next frame",
     [](std::vector<Object*>& o, std::vector<std::string>*) { o[2]->components()[1]->setEnabled(true); },
     {"first.onUpdate", "second.onUpdate", "third.onUpdate"},
     {"late.onStart", "first.onUpdate", "second.onUpdate", "third.onUpdate", "late.onUpdate"}},
};

TEST(MidFrame, ComponentsAddedOrRemovedDuringAFrame) {
    for (const MidFrameCase& mc : kMidFrameCases) {
        SCOPED_TRACE(mc.what);
        std::vector<std::string> journal;
        World w;
        std::vector<Object*> objects;
        w.load([&](Scene& s) {
            for (const char* id : {"first", "second", "third"}) {
                Object& o = s.create(id);
                o.add<Actor>(&journal, id);
                objects.push_back(&o);
            }
            // Switched off before the first step, so it has not started when the last case
            // switches it on. It is the third object's second component, the one that case reaches
            // by index 1.
            objects[2]->add<Actor>(&journal, "late").setEnabled(false);
        });
        w.step();  // every component starts
        journal.clear();
        // Set only after the starting frame, so "first update" means the first one after this
        // line, in the step below.
        objects[0]->get<Actor>()->onFirstUpdate = [&] { mc.act(objects, &journal); };
        w.step();
        EXPECT_EQ(journal, mc.thisFrame);
        journal.clear();
        w.step();
        EXPECT_EQ(journal, mc.nextFrame);
    }
}

}  // namespace
