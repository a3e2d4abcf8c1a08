/*
 * Checks the tweens for image colour, alpha and fill and for group alpha. The fixture gives one
 * element known start values. Tests start tweens on its components, step a counted number of
 * frames at 60 per second and read the property back, or look at the tween manager to see which
 * tweens are still alive.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui_fixture.h"

using namespace cs;
using namespace cs::uitest;

namespace {

struct UiTweenWorld : ::testing::Test {
    World w;
    Image* img = nullptr;
    FadeGroup* group = nullptr;
    void SetUp() override {
        w.load([this](Scene& s) {
            Object& o = element(canvas(s), "Bar", {0, 0}, {100, 20});
            img = o.get<Image>();
            // These are the start values the table of cases relies on: alpha 1, blue 0.6 and fill
            // 0.
            img->color = Color{0.2f, 0.4f, 0.6f, 1};
            img->fillAmount = 0;
            group = &o.add<FadeGroup>();
        });
    }
};

TEST_F(UiTweenWorld, EachTweenMovesItsPropertyOverItsDuration) {
    // The functions take the fixture as an argument and look up the component when called, since
    // each case replaces the image and the group.
    struct Case {
        const char* what;
        std::function<Tween&(UiTweenWorld&)> start;
        std::function<float(UiTweenWorld&)> read;
        float from, to;
    };
    const Case cases[] = {
        {"image alpha", [](UiTweenWorld& t) -> Tween& { return tween::fade(*t.img, 0.f, 1); },
         [](UiTweenWorld& t) { return t.img->color.a; }, 1, 0},
        {"group alpha", [](UiTweenWorld& t) -> Tween& { return tween::fade(*t.group, 0.25f, 1); },
         [](UiTweenWorld& t) { return t.group->alpha; }, 1, 0.25f},
        {"fill amount", [](UiTweenWorld& t) -> Tween& { return tween::fillAmount(*t.img, 0.8f, 1); },
         [](UiTweenWorld& t) { return t.img->fillAmount; }, 0, 0.8f},
        {"colour, blue channel",
         [](UiTweenWorld& t) -> Tween& { return tween::color(*t.img, Color{1, 0, 0, 0.5f}, 1); },
         [](UiTweenWorld& t) { return t.img->color.b; }, 0.6f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the scene again, so a case does not start from values the previous one left
        // behind.
        SetUp();
        c.start(*this).ease(Ease::Linear);
        w.step(30);
        // Half the duration has passed, so fill should be near 0.4. The tolerance covers a
        // difference of about one frame, 1/60 of the range.
        EXPECT_NEAR(c.read(*this), lerp(c.from, c.to, 0.5f), 0.02f);
        // 61 frames in all pass the end of the one-second tween, where the value must be the
        // target itself.
        w.step(31);
        EXPECT_FLOAT_EQ(c.read(*this), c.to);
    }
}

TEST_F(UiTweenWorld, ColourTweenReadsItsStartAfterTheDelay) {
    tween::color(*img, Color{0, 0, 0, 0}, 1).delay(0.5f).ease(Ease::Linear);
    img->color = Color{1, 1, 1, 1};  // changed before the tween starts
    w.step(30 + 30);
    // 30 frames of delay and 30 of tween bring white halfway to 0. A start read at creation would
    // give red near 0.1 instead of 0.5.
    EXPECT_NEAR(img->color.r, 0.5f, 0.03f);
    EXPECT_NEAR(img->color.a, 0.5f, 0.03f);
}

TEST_F(UiTweenWorld, TweensDieWithTheirComponentAndAreKilledByIt) {
    tween::fade(*img, 0, 1);
    tween::fillAmount(*img, 1, 1);
    tween::fade(*group, 0, 1);
    w.step(5);
    EXPECT_EQ(w.e.tweens().countFor(img), 2);
    // Killing by target returns how many tweens were stopped and leaves the alpha where it was,
    // neither finished nor put back.
    EXPECT_EQ(w.e.tweens().kill(group), 1);
    float groupAlpha = group->alpha;
    destroy(*img);
    w.step(2);
    EXPECT_EQ(w.e.tweens().running(), 0u);
    EXPECT_EQ(group->alpha, groupAlpha);
}

}  // namespace
