// The back key: an input of its own, handed to what the player sees on top first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BackKey.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

// A handler that writes its name into a journal and takes the key when told to.
Object& handler(Object& parent, const std::string& name, std::vector<std::string>& journal, bool takes) {
    Object& o = parent.addChild(name);
    // The lambda stays in the component and runs long after this call has returned, so it holds
    // the journal's address and its own copy of the name. The journal has to outlive the object.
    std::vector<std::string>* j = &journal;
    o.add<BackKeyCallback>().answer = [j, name, takes] {
        j->push_back(name);
        return takes;
    };
    return o;
}

struct BackKeyTest : ::testing::Test {
    World w;
    std::vector<std::string> journal;

    // The press is only an input until a frame runs; the step hands it to the handlers, so the
    // journal is complete on return.
    void back() {
        w.e.input().pressBack();
        w.step();
    }
};

// Each handler but the last declines, so one press shows the full order. Canvas order 5 goes
// before order 0, and inside a canvas the drawing order is walked backwards: later sibling, child
// of the earlier one, that sibling itself, then the canvas root.
TEST_F(BackKeyTest, GoesTopmostFirstAndStopsAtTheFirstThatTakesIt) {
    w.load([&](Scene& s) {
        Object& world = s.create("World");  // outside any canvas: last
        std::vector<std::string>* j = &journal;
        world.add<BackKeyCallback>().answer = [j] {
            j->push_back("world");
            return true;
        };
        Object& below = canvas(s, "Below", 0);
        handler(below, "below", journal, false);
        Object& above = canvas(s, "Above", 5);
        Object& first = handler(above, "earlier sibling", journal, false);
        handler(first, "child of earlier", journal, false);
        handler(above, "later sibling", journal, false);
        std::vector<std::string>* jj = &journal;
        above.add<BackKeyCallback>().answer = [jj] {
            jj->push_back("canvas root");
            return false;
        };
    });
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"later sibling", "child of earlier", "earlier sibling", "canvas root",
                                                 "below", "world"}));

    // The first that takes the key ends the round.
    journal.clear();
    // Handlers left over from the first scene would show up here, since its canvas of order 5
    // would be asked before this one.
    w.load([&](Scene& s) {
        Object& c = canvas(s, "Only", 0);
        handler(c, "bottom", journal, false);
        handler(c, "top", journal, true);
    });
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"top"}));
}

TEST_F(BackKeyTest, HiddenAndSwitchedOffPartsHearNothing) {
    Object *hidden = nullptr, *faded = nullptr;
    w.load([&](Scene& s) {
        Object& c = canvas(s);
        handler(c, "shown", journal, false);
        // The silenced handlers are later siblings of "shown" and would take the key, so asking
        // even one of them would keep "shown" out of the journal.
        hidden = &handler(c, "hidden", journal, true);
        hidden->setVisible(false);
        faded = &handler(c, "faded", journal, true);
        FadeGroup& g = faded->add<FadeGroup>();
        g.interactable = false;  // an overlay that is not up
        handler(*faded, "under faded", journal, true);
    });
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));

    journal.clear();
    // The child is asked before its parent and takes the key, so neither "faded" nor "shown" is
    // written.
    faded->get<FadeGroup>()->interactable = true;
    back();
    EXPECT_EQ(journal, (std::vector<std::string>{"under faded"}));
}

TEST_F(BackKeyTest, IsAnEventOfOneFrameThatLeavesThePointerAlone) {
    w.load([](Scene& s) { canvas(s); });
    // A known position is set first, so that a back key treated as a pointer press would show as a
    // moved pointer.
    w.e.input().pointerMove({100, 200});
    w.step();
    w.e.input().pressBack();
    w.step();
    EXPECT_TRUE(w.e.input().backPressed());
    EXPECT_FALSE(w.e.input().pointerPressed());
    EXPECT_EQ(w.e.input().pointerPosition(), (Vec2{100, 200}));
    w.step();
    EXPECT_FALSE(w.e.input().backPressed());
}

}  // namespace
