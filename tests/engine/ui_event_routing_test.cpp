/*
 * Checks which element a pointer event reaches. A hit test picks the topmost graphic under the
 * point that takes the pointer, and from there each kind of event climbs to the nearest parent
 * with an enabled handler for it. Tables of small scenes cover the drawing order and the ways an
 * element lets the press through; further tests cover turned rectangles, bubbling, clicks and a
 * target destroyed while pressed. Recorders write into a journal, so an event that went to the
 * wrong element shows up as well as a missing one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiHitTest.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;
using ::testing::ElementsAre;

namespace {

// Which element a press at the canvas centre reaches, for scenes where two overlapping
// elements "A" and "B" compete.
struct TopCase {
    const char* what;
    std::function<void(Scene&, std::vector<std::string>*)> build;
    const char* expected;  // journal entry of the press
};

// The object's name becomes the prefix of its journal entries, so the expected strings in the
// tables depend on the names given when the scene is built.
void withRecorder(Object& o, std::vector<std::string>* j) { o.add<PointerRecorder>(j, o.name); }

const TopCase kTopCases[] = {
    {"the later sibling is drawn on top",
     [](Scene& s, std::vector<std::string>* j) {
         Object& c = canvas(s);
         withRecorder(element(c, "A", {0, 0}, {200, 200}), j);
         // A spans -100 to 100 across and B -50 to 150, so both cover the pressed centre.
         withRecorder(element(c, "B", {50, 0}, {200, 200}), j);
     },
     "B.down"},
    {"a child is drawn over its parent",
     [](Scene& s, std::vector<std::string>* j) {
         Object& c = canvas(s);
         Object& a = element(c, "A", {0, 0}, {400, 400});
         withRecorder(a, j);
         withRecorder(element(a, "B", {0, 0}, {100, 100}), j);
     },
     "B.down"},
    {"a child of an earlier sibling stays below the later sibling",
     [](Scene& s, std::vector<std::string>* j) {
         Object& c = canvas(s);
         Object& holder = element(c, "Holder", {0, 0}, {10, 10});
         // A lies deeper in the tree than B, but depth does not count across siblings: everything
         // under Holder is drawn before B.
         withRecorder(element(holder, "A", {0, 0}, {200, 200}), j);
         withRecorder(element(c, "B", {0, 0}, {200, 200}), j);
     },
     "B.down"},
    {"a canvas with a higher sorting order is on top although built first",
     [](Scene& s, std::vector<std::string>* j) {
         // Build order alone would put B on top, so only the sorting order can make A win.
         Object& front = canvas(s, "Front", 5);
         withRecorder(element(front, "A", {0, 0}, {200, 200}), j);
         Object& back = canvas(s, "Back", 0);
         withRecorder(element(back, "B", {0, 0}, {200, 200}), j);
     },
     "A.down"},
    {"canvases of equal order: the later one is on top",
     [](Scene& s, std::vector<std::string>* j) {
         withRecorder(element(canvas(s, "C1"), "A", {0, 0}, {200, 200}), j);
         withRecorder(element(canvas(s, "C2"), "B", {0, 0}, {200, 200}), j);
     },
     "B.down"},
};

TEST(UiRouting, TopmostElementTakesThePress) {
    for (const TopCase& tc : kTopCases) {
        SCOPED_TRACE(tc.what);
        // Declared before the world and so destroyed after it: the recorders keep a pointer to the
        // journal and must not outlive it.
        std::vector<std::string> journal;
        World w;
        w.load([&](Scene& s) { tc.build(s, &journal); });
        w.press(w.pixelsOf({0, 0}));
        w.step();
        EXPECT_THAT(journal, ElementsAre(tc.expected));
    }
}

// A top element "Top" over a bottom element "Bottom"; each case makes the top one let the press through.
struct PassCase {
    const char* what;
    // Runs once the scene is loaded, and gets the top element and the group directly above it, so
    // a case can change either.
    std::function<void(Object& top, Object& topsParent)> change;
    const char* expected;
};

const PassCase kPassCases[] = {
    {"nothing changed: the top element takes it", [](Object&, Object&) {}, "Top.down"},
    {"raycastTarget false", [](Object& top, Object&) { top.get<Image>()->takesPointer = false; }, "Bottom.down"},
    {"graphic switched off", [](Object& top, Object&) { top.get<Image>()->setEnabled(false); }, "Bottom.down"},
    {"object inactive", [](Object& top, Object&) { top.setVisible(false); }, "Bottom.down"},
    {"group above with blocksRaycasts false",
     [](Object&, Object& group) { group.add<FadeGroup>().blocksPointer = false; }, "Bottom.down"},
    {"group above blocking but not interactable still blocks",
     [](Object&, Object& group) { group.add<FadeGroup>().interactable = false; }, "Top.down"},
    {"a switched-off group does not stop ray casts",
     [](Object&, Object& group) {
         // The same setting as in the case that lets the press through, but on a disabled group,
         // where it must have no effect.
         auto& g = group.add<FadeGroup>();
         g.blocksPointer = false;
         g.setEnabled(false);
     },
     "Top.down"},
    {"a text does not take ray casts by default",
     [](Object& top, Object&) {
         // The image would take the press by itself, so it is taken out of play first; the text is
         // then the only graphic that could stop the press.
         top.get<Image>()->takesPointer = false;
         top.add<Text>();
     },
     "Bottom.down"},
};

TEST(UiRouting, ElementsThatTakeNoRayCastsLetThePressThrough) {
    for (const PassCase& pc : kPassCases) {
        SCOPED_TRACE(pc.what);
        std::vector<std::string> journal;
        World w;
        Object *top = nullptr, *group = nullptr;
        w.load([&](Scene& s) {
            Object& c = canvas(s);
            withRecorder(element(c, "Bottom", {0, 0}, {300, 300}), &journal);
            group = &c.addChild("Group");
            group->rect();
            top = &element(*group, "Top", {0, 0}, {300, 300});
            withRecorder(*top, &journal);
        });
        pc.change(*top, *group);
        // The point lies inside both 300 by 300 rectangles, so the bottom element gets the press
        // only when the top one lets it through.
        w.press(w.pixelsOf({10, 10}));
        w.step();
        EXPECT_THAT(journal, ElementsAre(pc.expected));
    }
}

// The element reaches from -50 to 50 on both axes. The points lie one or two units to either side
// of the edge, so the result does not hang on rounding at the edge itself.
TEST(UiRouting, PressOutsideEveryRectangleHitsNothing) {
    World w;
    w.load([&](Scene& s) { element(canvas(s), "A", {0, 0}, {100, 100}); });
    EXPECT_NE(raycastUI(w.e, w.pixelsOf({49, -49})), nullptr);
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({52, 0})), nullptr);
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({0, -52})), nullptr);
}

// The holder doubles the bar to 400 by 40 and moves it to x 100; turned upright it covers x 80 to
// 120 and y -200 to 200. Heights 150 and -190 are hit only if the scale counts, since the unscaled
// bar would end at 100, and 210 is just past the end.
TEST(UiRouting, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn) {
    World w;
    Object* bar = nullptr;
    w.load([&](Scene& s) {
        Object& c = canvas(s);
        Object& holder = c.addChild("Holder");
        holder.setLocalPosition({100, 0, 0});
        holder.setLocalScale({2, 2, 1});
        bar = &element(holder, "Bar", {0, 0}, {200, 20});  // 400 x 40 on screen, then turned upright
        bar->setLocalRotation(90);
    });
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({100, 150})), bar);   // along the turned bar
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({100, -190})), bar);
    // Unturned, the bar would reach from -100 to 300 across, so a hit here would mean the rotation
    // was ignored.
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({250, 0})), nullptr);  // where the unturned bar would be
    EXPECT_EQ(raycastUI(w.e, w.pixelsOf({100, 210})), nullptr);
}

TEST(UiRouting, EachKindOfHandlerBubblesToTheNearestParentThatHasIt) {
    std::vector<std::string> journal;
    World w;
    w.load([&](Scene& s) {
        Object& c = canvas(s);
        Object& panel = element(c, "Panel", {0, 0}, {400, 400});
        panel.add<PointerRecorder>(&journal, "Panel");
        Object& card = element(panel, "Card", {0, 0}, {200, 200});
        // The card handles clicks only. Down and up pass it by and reach the panel, while the
        // click stops at the card although the panel could take clicks too: the search is made
        // separately for each kind.
        card.add<ClickOnly>(&journal, "Card");
        element(card, "Icon", {0, 0}, {50, 50});  // the hit element itself handles nothing
    });
    w.tap(w.pixelsOf({0, 0}));
    EXPECT_THAT(journal, ElementsAre("Panel.down", "Panel.up", "Card.click"));
}

TEST(UiRouting, SwitchedOffHandlersAreSkippedWhileBubbling) {
    std::vector<std::string> journal;
    World w;
    PointerRecorder* inner = nullptr;
    w.load([&](Scene& s) {
        Object& c = canvas(s);
        Object& outer = element(c, "Outer", {0, 0}, {400, 400});
        outer.add<PointerRecorder>(&journal, "Outer");
        Object& in = element(outer, "Inner", {0, 0}, {100, 100});
        inner = &in.add<PointerRecorder>(&journal, "Inner");
    });
    // Only the handler is switched off. The inner element's graphic is still the one that is hit,
    // and the climb to the parent starts from it.
    inner->setEnabled(false);
    w.tap(w.pixelsOf({0, 0}));
    EXPECT_THAT(journal, ElementsAre("Outer.down", "Outer.up", "Outer.click"));
}

struct ClickCase {
    const char* what;
    std::vector<Vec2> path;  // canvas points after the press at A's centre; the last one is the release
    bool clicks;
};

// A covers -100 to 100 across and B 200 to 400. On B the release gives no click to either one,
// because B never took the press. Only the place of the release counts: the pointer may leave A on
// the way and come back.
TEST(UiRouting, ClickOnlyWhenReleasedOverTheElementThatTookThePress) {
    const ClickCase cases[] = {
        {"released where pressed", {{0, 0}}, true},
        {"released elsewhere on the same element", {{60, 60}}, true},
        {"released on another element", {{300, 0}}, false},
        {"released on empty space", {{0, 500}}, false},
        {"wandered off and came back", {{300, 0}, {10, 0}}, true},
    };
    for (const ClickCase& cc : cases) {
        SCOPED_TRACE(cc.what);
        std::vector<std::string> journal;
        World w;
        w.load([&](Scene& s) {
            Object& c = canvas(s);
            element(c, "A", {0, 0}, {200, 200}).add<ClickOnly>(&journal, "A");
            element(c, "B", {300, 0}, {200, 200}).add<ClickOnly>(&journal, "B");
        });
        w.press(w.pixelsOf({0, 0}));
        w.step();
        // Moves through every point but the last, which is the release; a path of one point gives
        // no moves. The path must not be empty, since back() reads its last point.
        for (size_t i = 0; i + 1 < cc.path.size(); ++i) {
            w.move(w.pixelsOf(cc.path[i]));
            w.step();
        }
        w.release(w.pixelsOf(cc.path.back()));
        w.step();
        // The message below reads front(), which needs an entry. That holds because gtest builds
        // the message only when the check fails, and then the journal is not empty.
        if (cc.clicks)
            EXPECT_THAT(journal, ElementsAre("A.click"));
        else
            EXPECT_TRUE(journal.empty()) << journal.front();
    }
}

TEST(UiRouting, DestroyedPressTargetGetsNothingMore) {
    std::vector<std::string> journal;
    World w;
    Object* a = nullptr;
    w.load([&](Scene& s) {
        a = &element(canvas(s), "A", {0, 0}, {200, 200});
        a->add<PointerRecorder>(&journal, "A");
    });
    w.press(w.pixelsOf({0, 0}));
    w.step();
    // Destroyed between press and release: the later move and release must not reach the dead
    // object, so no "A.up" follows. The release still has to end the press, or the pointer would
    // count as held.
    destroy(*a);
    w.step();
    w.move(w.pixelsOf({50, 0}));
    w.release(w.pixelsOf({50, 0}));
    w.step();
    EXPECT_THAT(journal, ElementsAre("A.down"));
    EXPECT_FALSE(w.e.events().pointerHeld());
}

}  // namespace
