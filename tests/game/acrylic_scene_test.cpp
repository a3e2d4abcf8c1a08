/*
 * Drives the acrylic decorating scene headless, from the colour pick through the brush dip to the
 * glitter and the add-ons, and reads the result off the scene's own public state. Each test opens
 * the scene for one phone number first, since the mode and phone are fixed before the load and the
 * scene pointer is null until then. Tests of the later steps run a helper that taps a colour,
 * waits out the dip and reports the brush as finished instead of painting. Timing matters
 * throughout: the introduction, the dip and the move over the case each run on engine time, so
 * waits are chosen to land just before or after them.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/decor/GestureHint.h"
#include "content/cases/AcrylicTextures.h"
#include "game/scenes/AcrylicScene.h"
#include "game/shell/GameManager.h"
#include "game/tools/GlitterBake.h"
#include "game/tools/GlitterDrag.h"
#include "game/tools/ToolController.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// The acrylic scene for a chosen phone, with the ad service running.
struct AcrylicFixture : ::testing::Test {
    GameWorld w;
    // Owned by the loaded scene and not by the fixture, so it is valid from open() until another
    // scene is loaded.
    AcrylicScene* acrylic = nullptr;

    void open(int phone) {
        // The choice has to be in place before the load, because the scene takes its phone, and
        // with it the colour list and case picture, from here.
        GameManager::Instance(w.engine()).selectedMode = 1;
        GameManager::Instance(w.engine()).selectedPhone = phone;
        // The ad service goes into the kept scene rather than into Acrylic, so it is already there
        // when the load below begins.
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.load("Acrylic");
        w.step(2);
        acrylic = findFirst<AcrylicScene>(w.engine());
        // A fatal assertion needs a function that returns nothing, which is why open() leaves its
        // result in the field.
        ASSERT_NE(acrylic, nullptr);
    }

    // The painting part sits on the tool's first child, while the dragging part in brushControl()
    // sits on the tool itself.
    PaintTool* brushPaint() { return acrylic->brushTool->child(0).get<PaintTool>(); }
    ToolController* brushControl() { return acrylic->brushTool->get<ToolController>(); }
    int ticked() {
        int n = 0;
        // A bool adds 0 or 1, so this counts the ticked boxes without regard to which ones they
        // are.
        for (bool b : acrylic->topBarToolStatus) n += b;
        return n;
    }
    // A colour chosen, the dip over and the brush's work done: the glitter step.
    void toGlitter() {
        w.runFor(0.6);
        w.tap(w.object("AcrylicColour1"));
        w.runFor(2.6);
        // Stands in for the painting itself. The 2.6 seconds before it outlast the two and a half
        // second dip, so the brush is already over the case when its work ends.
        brushPaint()->ToolWorkingCompleted();
        w.step();
    }
};

}  // namespace

// One row per phone number: the number the player chose and the index of the colour list it must
// lead to.
struct PhoneList {
    int phone;
    int list;  // phone_<list + 1>_CaseColors
};

struct AcrylicPhones : AcrylicFixture, ::testing::WithParamInterface<PhoneList> {};

TEST_P(AcrylicPhones, EachPhoneTakesItsOwnBrushTargetsAndAnyOtherNumberTheFirstPhones) {
    const PhoneList c = GetParam();
    open(c.phone);
    EXPECT_EQ(acrylic->selPhone, c.phone);
    // Compares addresses, so the scene must point into its own array of lists. The next check then
    // compares the contents.
    ASSERT_EQ(acrylic->phoneCaseColors, &acrylic->phone_CaseColors[static_cast<size_t>(c.list)]);
    EXPECT_EQ(*acrylic->phoneCaseColors, content::AcrylicTextures::shared(w.engine()).phone(c.list).colours);
    ASSERT_EQ(acrylic->phoneCaseColors->size(), content::kAcrylicColors.size());
    EXPECT_EQ(brushPaint()->targetDrawTexture, (*acrylic->phoneCaseColors)[0]) << "colour 0 until one is picked";
    // The picture follows the list index and not the chosen number: phone 12 uses list 0 and so
    // shows case_0.
    EXPECT_EQ(acrylic->mobileLayer->get<Image>()->sprite, Sprite("cases/case_" + std::to_string(c.list) + ".svg"));
    EXPECT_EQ(acrylic->GlitterLayer->get<Image>()->sprite, acrylic->mobileLayer->get<Image>()->sprite);
}

// 0 and 9 keep their own lists, while 12 and -1 lie outside them on either side and fall back to
// list 0.
INSTANTIATE_TEST_SUITE_P(Phones, AcrylicPhones,
                         ::testing::Values(PhoneList{0, 0}, PhoneList{9, 9}, PhoneList{12, 0}, PhoneList{-1, 0}));

TEST_F(AcrylicFixture, TheBottleStartsWithTheFourthGlitterAndTakesThePickedOne) {
    open(0);
    // Fatal, because the lines below read index 3 of the glitter colours.
    ASSERT_GE(acrylic->glitterColors_1.size(), 4u);
    EXPECT_EQ(acrylic->glitterColor, acrylic->glitterColors_1[3]);
    EXPECT_EQ(acrylic->lightColor, acrylic->glitterColors_2[3]);
    EXPECT_EQ(acrylic->darkColor, acrylic->glitterColors_3[3]);
    EXPECT_EQ(acrylic->topBarToolStatus.size(), 3u) << "brush, glitter and the tick";
    EXPECT_TRUE(acrylic->acrylicColorsGrid->visibleSelf());
    EXPECT_FALSE(acrylic->brushTool->visibleSelf());
    EXPECT_FALSE(acrylic->glitterGrid->visibleSelf());

    toGlitter();
    acrylic->OnClickGlitterColor(1);
    EXPECT_EQ(acrylic->glitterColor, acrylic->glitterColors_1[1]);
    EXPECT_EQ(acrylic->lightColor, acrylic->glitterColors_2[1]);
    EXPECT_EQ(acrylic->darkColor, acrylic->glitterColors_3[1]);
    EXPECT_TRUE(acrylic->glitterTool->visibleSelf());
    EXPECT_EQ(acrylic->glitterTool->get<Image>()->sprite, acrylic->glitterBottleSprites[1]);
    acrylic->OnClickGlitterColor(7);  // no such glitter: logged, nothing changes
    EXPECT_EQ(acrylic->glitterColor, acrylic->glitterColors_1[1]);
    EXPECT_TRUE(w.log().contains("Glitter colour 7 does not exist"));
}

TEST_F(AcrylicFixture, ThePaintPotGrowsAndTheBrushDipsAndComesOverTheCaseInTwoAndAHalfSeconds) {
    open(0);
    w.runFor(0.6);
    EXPECT_TRUE(brushControl()->isDraggable) << "the introduction arms the brush";
    EXPECT_NEAR(acrylic->brushTool->localScale().x, 1.2f, 1e-4);
    w.tap(w.object("AcrylicColour2"));  // pressed on the first of its two frames
    // The tap has just used two frames and the press fell on the first, so the press happened one
    // sixtieth of a second ago.
    const double pressed = w.engine().time().time - 1.0 / 60;
    auto since = [&] { return w.engine().time().time - pressed; };

    EXPECT_FALSE(acrylic->acrylicColorsGrid->visibleSelf()) << "gone from the press on";
    EXPECT_FALSE(brushControl()->isDraggable) << "the dip moves the brush";
    EXPECT_EQ(brushPaint()->targetDrawTexture, (*acrylic->phoneCaseColors)[2]);
    EXPECT_TRUE(acrylic->selectedColorDip->visibleSelf());
    EXPECT_EQ(acrylic->selectedColorDip->get<Image>()->sprite, acrylic->colorDipSprites[2]);

    // Each wait runs to a moment counted from the press, not from the previous check. Here since()
    // is about 0.017, so this runs about 0.503 seconds, and rounding in one wait does not shift
    // the next.
    w.runFor(0.52 - since());
    EXPECT_NEAR(acrylic->selectedColorDip->localScale().x, 1.2f, 1e-4);
    EXPECT_TRUE(acrylic->brushTool->visibleSelf());
    w.runFor(1.49 - since());  // the end of the move into the pot
    EXPECT_NEAR(acrylic->brushTool->position().x, acrylic->brushToolDipPos->position().x, 0.01);
    EXPECT_NEAR(acrylic->brushTool->position().y, acrylic->brushToolDipPos->position().y, 0.01);
    // 2.47 and 2.53 stand on either side of the two and a half seconds at which the brush is
    // handed to the player.
    w.runFor(2.47 - since());
    EXPECT_FALSE(brushControl()->isDraggable);
    w.runFor(2.53 - since());
    EXPECT_TRUE(brushControl()->isDraggable);
    w.step();
    EXPECT_TRUE(acrylic->dragIndicator->get<content::GestureHint>()->showing()) << "the hint shows the brush's drag";
    EXPECT_NEAR(acrylic->brushTool->position().x, acrylic->brushToolPhonePos->position().x, 1e-3);
    EXPECT_NEAR(acrylic->brushTool->position().y, acrylic->brushToolPhonePos->position().y, 1e-3);
}

// Two things want to arm the brush here. If the end of the introduction won, the brush could be
// dragged in the middle of its dip, so at 1.0 second it must still be locked, and at 2.6 seconds
// free.
TEST_F(AcrylicFixture, AColourPressedDuringTheIntroductionStillArmsTheBrushOnlyOverTheCase) {
    open(0);
    w.tap(w.object("AcrylicColour0"));
    w.runFor(1.0);  // the introduction has ended meanwhile
    EXPECT_FALSE(brushControl()->isDraggable);
    w.runFor(1.6);
    EXPECT_TRUE(brushControl()->isDraggable);
}

TEST_F(AcrylicFixture, TheBrushCompletionTicksOneBoxAndOpensTheGlitter) {
    open(0);
    toGlitter();
    EXPECT_EQ(ticked(), 1);
    EXPECT_TRUE(acrylic->glitterGrid->visibleSelf());
    EXPECT_TRUE(w.shown("GlitterDone"));
    EXPECT_FALSE(acrylic->glitterTool->visibleSelf()) << "the bottle waits for a glitter colour";
    EXPECT_FALSE(acrylic->progressBar->object().parent()->visibleSelf());
    EXPECT_FALSE(acrylic->selectedColorDip->visibleSelf());
    EXPECT_EQ(acrylic->step(), steps::kGlitterPick);
    EXPECT_FALSE(brushControl()->isDraggable) << "the brush leaves with its step";
}

TEST_F(AcrylicFixture, AnotherToolsCompletionOnlyTicksABox) {
    open(0);
    // Raised without any tool at work, so the scene's handler alone is tested: it ticks a box for
    // glue but opens the glitter step for the brush.
    PaintTool::toolWorkDoneEvent.raise(w.engine(), PaintTool::toolType::glue);
    EXPECT_EQ(ticked(), 1);
    EXPECT_FALSE(acrylic->glitterGrid->visibleSelf());
    EXPECT_TRUE(acrylic->acrylicColorsGrid->visibleSelf());
}

TEST_F(AcrylicFixture, TheDoneButtonTicksOneBoxAndOpensTheAddOnsEvenWithoutGlitter) {
    open(0);
    toGlitter();
    w.tap(w.object("GlitterDone"));
    // One tick from the brush and one from the button, though nothing was poured.
    EXPECT_EQ(ticked(), 2);
    EXPECT_TRUE(acrylic->allAddOns->visibleSelf());
    EXPECT_FALSE(acrylic->glitterGrid->visibleSelf());
    EXPECT_FALSE(acrylic->glitterTool->visibleSelf());
    EXPECT_EQ(acrylic->GlitterLayer->childCount(), 1) << "only the picture of landed pieces";
}

TEST_F(AcrylicFixture, AfterTheSceneIsLeftItHearsNoMoreToolCompletions) {
    open(0);
    const size_t withScene = PaintTool::toolWorkDoneEvent.size(w.engine());
    w.engine().scenes().load("MainMenu");
    w.step();
    // Compared with the count before the load, so the check holds however many other listeners
    // there are. A handler left behind would be called for a scene that is gone.
    EXPECT_EQ(PaintTool::toolWorkDoneEvent.size(w.engine()), withScene - 1);
}
