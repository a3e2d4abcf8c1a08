/*
 * Drives a button with simulated pointer input and checks its callbacks, its pressed look and the
 * cases in which it must not react. The fixture builds a canvas holding a group, which holds a 200
 * by 100 button at the centre, and the callbacks write into one list whose order the tests
 * compare. A press or release takes effect in the step that follows it, so tests step between the
 * two to look at the pressed state.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

struct ButtonWorld : ::testing::Test {
    World w;
    Object* group = nullptr;
    Object* look = nullptr;
    Button* button = nullptr;
    std::vector<std::string> calls;
    void SetUp() override {
        w.load([&](Scene& s) {
            Object& c = canvas(s);
            group = &c.addChild("Group");
            group->rect();
            look = &element(*group, "Play", {0, 0}, {200, 100});
            // The colour channels all differ and none but red is at its limit, so a mixed-up or
            // clamped channel shows when the look is restored.
            look->get<Image>()->color = Color{1, 0.5f, 0.2f, 0.8f};
            button = &look->add<Button>();
            button->addListener([&] { calls.push_back("first"); });
            button->addListener([&] { calls.push_back("second"); });
            // Runs when the press lands, while the listeners wait for the click; a press released
            // elsewhere leaves only "press".
            button->onPressed = [&] { calls.push_back("press"); };
        });
    }
    Vec2 centre() { return w.pixelsOf({0, 0}); }
};

TEST_F(ButtonWorld, ClickRunsTheCallbacksInOrder) {
    w.tap(centre());
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "first", "second"}));
}

TEST_F(ButtonWorld, PressedLookShrinksAndDarkensThenRestoresExactly) {
    w.press(centre());
    w.step();
    Image* img = look->get<Image>();
    EXPECT_NEAR(look->localScale().x, Button::kPressedScale, 1e-6);
    EXPECT_NEAR(look->localScale().y, Button::kPressedScale, 1e-6);
    EXPECT_LT(img->color.r, 1.f);
    EXPECT_LT(img->color.g, 0.5f);
    EXPECT_FLOAT_EQ(img->color.a, 0.8f) << "opacity is not part of the pressed look";
    w.release(w.pixelsOf({0, 400}));  // released off the button: no click, look restored
    w.step();
    // These compare exactly, so the look has to come back to the very values it had; undoing the
    // darkening by arithmetic could miss them by a rounding error.
    EXPECT_EQ(look->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(img->color, (Color{1, 0.5f, 0.2f, 0.8f}));
    EXPECT_EQ(calls, (std::vector<std::string>{"press"}));
}

TEST_F(ButtonWorld, LookSetByAnimationWhilePressedIsLeftAlone) {
    w.press(centre());
    w.step();
    // The scale is now neither the pressed one nor the original. A release that restored without
    // looking would set it back to 1.
    look->setLocalScale({1.1f, 1.1f, 1});  // a pulse took over the scale
    w.release(centre());
    w.step();
    EXPECT_FLOAT_EQ(look->localScale().x, 1.1f);
}

TEST_F(ButtonWorld, NotInteractableButtonsNeitherClickNorShowThePress) {
    struct Case {
        const char* what;
        std::function<void(ButtonWorld&)> change;
    };
    const Case cases[] = {
        {"button not interactable", [](ButtonWorld& t) { t.button->interactable = false; }},
        {"group not interactable", [](ButtonWorld& t) { t.group->add<FadeGroup>().interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp also points group, look and button at the new scene. Without it the second case
        // would still have the button itself switched off and would pass whatever the group did.
        calls.clear();
        SetUp();  // a fresh scene for each case
        c.change(*this);
        w.press(centre());
        w.step();
        EXPECT_EQ(look->localScale(), (Vec3{1, 1, 1}));
        w.release(centre());
        w.step();
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ButtonWorld, NotInteractableButtonStillTakesThePressFromWhatIsBelow) {
    int below = 0;
    Object* under = nullptr;
    w.load([&](Scene& s) {
        Object& c = canvas(s);
        under = &element(c, "Under", {0, 0}, {400, 400});
        under->add<Button>().addListener([&] { ++below; });
        Object& top = element(c, "Top", {0, 0}, {200, 100});
        // The top button covers the centre of the larger one; if it let the press through, the
        // count would be 1.
        top.add<Button>().interactable = false;
    });
    w.tap(centre());
    EXPECT_EQ(below, 0);
}

TEST_F(ButtonWorld, GroupInteractableAgainClicksAgain) {
    auto& g = group->add<FadeGroup>();
    g.interactable = false;
    // This tap adds nothing, not even "press", so the entries below all come from the second tap.
    w.tap(centre());
    g.interactable = true;
    w.tap(centre());
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "first", "second"}));
}

TEST_F(ButtonWorld, DeactivatedWhilePressedRestoresTheLook) {
    w.press(centre());
    w.step();
    // No step and no release follow: hiding the object has to restore the look and drop the press
    // at once.
    look->setVisible(false);
    EXPECT_EQ(look->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(button->pressed());
}

}  // namespace
