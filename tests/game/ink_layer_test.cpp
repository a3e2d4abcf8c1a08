// The marker's ink in every mode, used as a player uses it: it stays on the case, it lies on top
// of what the mode made, and the eraser takes away the ink and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "QuickSteps.h"
#include "content/cases/CaseSilhouette.h"
#include "game/shell/GameManager.h"
#include "sdk/paint/PaintCanvas.h"

using namespace cs;
using cs::testing::GameWorld;
using cs::testing::kQuickModes;
using cs::testing::QuickMode;

namespace {

struct InkInEveryMode : ::testing::TestWithParam<QuickMode> {
    GameWorld w;
    static constexpr int kPhone = 4;

    void SetUp() override {
        GameManager::Instance(w.engine()).selectedMode = GetParam().mode;
        GameManager::Instance(w.engine()).selectedPhone = kPhone;
        w.load(GetParam().scene);
        w.step(2);
        w.runFor(0.6);
        GetParam().finishSteps(w);
        w.runFor(0.8);
        ASSERT_TRUE(findFirst<PaintScene>(w.engine())->allAddOns->visibleSelf());
        w.tap(w.object("AddOn2"));
    }
    void TearDown() override { GameManager::Instance(w.engine()).selectedPhone = 0; }

    const Texture& layer(const char* name) { return *w.object(name).get<paint::PaintCanvas>()->canvas(); }
    std::vector<Color32> pixels(const char* name) { return layer(name).pixels(); }
    // A point of the ink layer's rectangle from (0, 0) top-left to (1, 1), on the screen.
    Vec2 onCase(float u, float v) {
        Object& ink = w.object("InkLayer");
        const Rect r = ink.localRect();
        return w.screenOfWorld(ink.localToWorld({r.x + r.w * u, r.y + r.h * (1 - v), 0}));
    }
    // From a press on the case's rectangle (off its rounded body) across it and out past the
    // far edge; the tool's tip is a little above the finger.
    void rubAcross(float v) {
        w.press(onCase(0.01f, v));
        w.step();
        for (int i = 0; i <= 40; ++i) {
            w.moveTo(onCase(0.01f + 1.2f * static_cast<float>(i) / 40.f, v));
            w.step();
        }
        w.release(onCase(1.2f, v));
        w.step();
    }
};

}  // namespace

TEST_P(InkInEveryMode, InkStaysOnTheCaseAndTheEraserTakesOnlyInk) {
    const std::vector<Color32> paint = pixels("PhoneCase");
    w.tap(w.object("MarkerColour1"));
    for (float v : {0.3f, 0.5f, 0.7f, 0.03f}) rubAcross(v);

    const content::CaseSilhouette onCase(content::kPhoneModels[kPhone]);
    const Texture& ink = layer("InkLayer");
    int inked = 0, off = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.get(x, y).a == 0) continue;
            ++inked;
            off += !onCase.contains(x, y);
        }
    EXPECT_GT(inked, 2000) << "the marker draws across the case";
    EXPECT_EQ(off, 0) << "no ink off the case";
    EXPECT_EQ(pixels("PhoneCase"), paint) << "the marker leaves the mode's paint as it is";

    w.tap(w.object("EraserButton"));
    for (float v : {0.3f, 0.5f, 0.7f, 0.03f}) rubAcross(v);
    int left = 0;
    for (const Color32& p : layer("InkLayer").pixels()) left += p.a != 0;
    EXPECT_LT(left, inked / 4) << "the eraser takes the ink away";
    EXPECT_EQ(pixels("PhoneCase"), paint) << "and never the mode's paint";
}

// What the marker draws is drawn over everything the mode put on the case, under the gloss.
TEST_P(InkInEveryMode, InkLiesOverTheModesLayers) {
    Object& ink = w.object("InkLayer");
    Object& holder = *ink.parent();
    const std::vector<std::string> below = {"PhoneCase", "Bubbles", "GlitterLayer", "MarbleLayer"};
    int inkAt = -1;
    for (int i = 0; i < holder.childCount(); ++i)
        if (&holder.child(i) == &ink) inkAt = i;
    for (int i = 0; i < holder.childCount(); ++i)
        for (const std::string& name : below) {
            if (holder.child(i).name != name) continue;
            EXPECT_LT(i, inkAt) << name << " is drawn over the ink";
        }
}

INSTANTIATE_TEST_SUITE_P(Modes, InkInEveryMode, ::testing::ValuesIn(kQuickModes),
                         [](const ::testing::TestParamInfo<QuickMode>& p) { return std::string(p.param.name); });
