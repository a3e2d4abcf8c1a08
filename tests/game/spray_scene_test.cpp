/*
 * Plays the spray scene inside a simulated game world and checks what the player would see or
 * earn: tool steps, colours, add-ons, ad requests, the win dialogue and the coins paid. A test
 * opens the scene through the fixture, then calls the scene's handlers or taps its buttons and
 * advances time by frames or seconds. Mode and phone must be set before the load, because the
 * scene picks them up as it starts. An interstitial on screen holds the game up, so tests that run
 * on past one close it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "GameWorld.h"
#include "content/cases/PhoneModels.h"
#include "content/decor/GestureHint.h"
#include "content/cases/CaseTextures.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/ToolController.h"
#include "game/tools/CanvasDrag.h"
#include "game/tools/Marker.h"
#include "sdk/paint/PaintCanvas.h"
#include "sdk/stars/StarRating.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// The spray scene for a chosen phone, with the ad service running.
struct SprayFixture : ::testing::Test {
    GameWorld w;
    // Found by open() and owned by the world, so it is null before that call and belongs to the
    // loaded Spray scene.
    SprayScene* spray = nullptr;

    // Returns nothing because ASSERT_NE needs a void function; the result is left in spray
    // instead.
    void open(int phone) {
        GameManager::Instance(w.engine()).selectedMode = 0;
        GameManager::Instance(w.engine()).selectedPhone = phone;
        // The ad service goes into the kept scene ahead of the load, so it is there when the spray
        // scene makes its first request.
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.load("Spray");
        w.step(2);
        spray = findFirst<SprayScene>(w.engine());
        ASSERT_NE(spray, nullptr);
    }

    // The paint component sits on the tool's first child, while ToolController and Image are on
    // the tool itself.
    PaintTool* paintOf(const Ref<Object>& tool) { return tool->child(0).get<PaintTool>(); }
    // Each true flag adds 1, so two ticked boxes out of four give 2.
    int ticked() {
        int n = 0;
        for (bool b : spray->topBarToolStatus) n += b;
        return n;
    }
    // Reports the work as done without painting a stroke, which lets a test move to the next step
    // at once. The dryer ends through DryerCompleted() instead.
    void finish(const Ref<Object>& tool) { paintOf(tool)->ToolWorkingCompleted(); }
    // An interstitial asked for: one that is not ready logs so and starts a load.
    int interstitialAsks() {
        // A single request can raise both terms, so the sum is no exact number of requests.
        // Compare it with an earlier reading: a rise means something was asked for, an equal value
        // means nothing was.
        return w.log().count("Interstitial ad is not ready yet.") + w.network().requestCount(ads::AdKind::Interstitial);
    }
};

}  // namespace

TEST_F(SprayFixture, TheSceneReadsTheChosenPhoneAndItsColourList) {
    open(3);
    EXPECT_EQ(spray->selPhone, 3);
    // Comparing addresses checks that the scene points into its own table and holds no copy. The
    // index counts from 0, so phone 3 is the fourth list.
    EXPECT_EQ(spray->phoneCaseColors, &spray->phone_CaseColors[3]) << "phone 3 takes phone_4_CaseColors";
    EXPECT_EQ(paintOf(spray->sprayTool)->targetDrawTexture, (*spray->phoneCaseColors)[0]) << "colour 0 until one is picked";
    EXPECT_EQ(paintOf(spray->glueTool)->targetDrawTexture, spray->glueTextures[3]);
    EXPECT_EQ(spray->mobileLayer->get<Image>()->sprite, Sprite("cases/case_3.svg"));
    EXPECT_EQ(spray->topBarToolStatus.size(), 4u);
    // Opening the scene already leads to an ad request, which is why the ad tests below take their
    // baseline after open() and do not expect zero.
    EXPECT_TRUE(w.log().contains("Show Interstitial Ads"));
}

TEST_F(SprayFixture, APhoneNumberOutsideTheTenTakesTheFirstList) {
    // Valid phones are 0 to 9. 12 falls back to list 0; it is not clamped to the last one, 9.
    open(12);
    EXPECT_EQ(spray->phoneCaseColors, &spray->phone_CaseColors[0]);
}

TEST_F(SprayFixture, ToolsBecomeDraggableHalfASecondAfterTheirIntroduction) {
    open(0);
    ToolController* glue = spray->glueTool->get<ToolController>();
    // The two waits bracket the half second: still locked at 0.4 s, draggable at 0.6 s.
    w.runFor(0.4);
    EXPECT_FALSE(glue->isDraggable);
    w.runFor(0.2);
    EXPECT_TRUE(glue->isDraggable);
    // The hint is looked at one frame after the tool unlocks.
    w.step();
    EXPECT_TRUE(spray->dragIndicator->get<content::GestureHint>()->showing()) << "the hint shows the glue's drag";
    EXPECT_NEAR(spray->glueTool->localScale().x, 1.2f, 1e-4);
}

TEST_F(SprayFixture, EachFinishedStepTicksOneBoxAndBringsTheNextTool) {
    open(0);
    // Waits out the half second in which a newly introduced tool cannot be dragged, so the step
    // ends no earlier than a player could end it.
    w.runFor(0.6);
    finish(spray->glueTool);
    EXPECT_EQ(ticked(), 1);
    EXPECT_TRUE(spray->sprayColorsGrid->visibleSelf());
    EXPECT_TRUE(spray->sprayTool->visibleSelf());
    w.runFor(0.6);
    finish(spray->sprayTool);
    EXPECT_EQ(ticked(), 2);
    // The colour grid belongs to the spraying step: it comes with the can and must go when the can
    // is done.
    EXPECT_FALSE(spray->sprayColorsGrid->visibleSelf());
    EXPECT_TRUE(spray->dryerTool->visibleSelf());
    spray->DryerCompleted();
    EXPECT_EQ(ticked(), 3);
    // The check is on the bar's parent, since hiding that takes the bar and whatever surrounds it
    // off the screen together.
    EXPECT_FALSE(spray->progressBar->object().parent()->visibleSelf());
    EXPECT_EQ(spray->step(), steps::kStickers);
    EXPECT_TRUE(spray->allAddOns->visibleSelf());
}

TEST_F(SprayFixture, PickingColoursKeepsTheLastOne) {
    open(5);
    w.runFor(0.6);
    finish(spray->glueTool);
    w.runFor(0.6);
    // Two picks in a row: sprite, particles and texture must all follow the second, with nothing
    // left over from colour 2.
    spray->OnClickSelectSprayColor(2);
    spray->OnClickSelectSprayColor(5);
    EXPECT_EQ(spray->sprayTool->get<Image>()->sprite, Sprite("tools/spray_can_5.svg"));
    EXPECT_EQ(spray->sprayPar->particleColor, spray->sprayColorlist[5]);
    // The spray effect is two nested particle systems, and tinting just the outer one would leave
    // the inner in the old colour.
    EXPECT_EQ(spray->sprayPar->object().child(0).get<ParticleSystem>()->particleColor, spray->sprayColorlist[5]);
    EXPECT_EQ(paintOf(spray->sprayTool)->targetDrawTexture, (*spray->phoneCaseColors)[5]);
    EXPECT_FALSE(paintOf(spray->sprayTool)->isSelected) << "a can at home is not armed by a pick";
    spray->OnClickSelectSprayColor(9);  // no such colour: logged, nothing changes
    EXPECT_EQ(paintOf(spray->sprayTool)->targetDrawTexture, (*spray->phoneCaseColors)[5]);
    // A can in the hand sprays the new colour at once.
    paintOf(spray->sprayTool)->OnSelected();
    // With the can selected, a pick has to reach the canvas pattern straight away and leave the
    // can selected. Before, it changed just the tool's target texture.
    spray->OnClickSelectSprayColor(1);
    EXPECT_TRUE(paintOf(spray->sprayTool)->isSelected);
    EXPECT_EQ(spray->phoneCase->get<paint::PaintCanvas>()->pattern(), (*spray->phoneCaseColors)[1]);
}

TEST_F(SprayFixture, ATickPastTheLastBoxIsIgnoredAndTheLastBoxAsksForAnAd) {
    open(0);
    // Fills three of the four boxes directly, leaving the last for the tick button.
    for (int i = 0; i < 3; ++i) spray->ToolCheckMarkOnTopUI();
    EXPECT_FALSE(w.log().contains("All Tools Done"));
    // Read after the third tick, so the rise checked below can come from the fourth box alone.
    int before = interstitialAsks();
    spray->ClickOnTickButton();  // its first press asks for no ad of its own
    EXPECT_EQ(ticked(), 4);
    EXPECT_EQ(w.log().count("All Tools Done"), 1);
    EXPECT_GT(interstitialAsks(), before);
    int afterLastBox = interstitialAsks();
    // A fifth tick must leave the counter at 4, the size of topBarToolStatus, and must not repeat
    // the log line or the ad request.
    spray->ToolCheckMarkOnTopUI();
    EXPECT_EQ(spray->toolsCounter, 4);
    EXPECT_EQ(w.log().count("All Tools Done"), 1);
    EXPECT_EQ(interstitialAsks(), afterLastBox);
}

TEST_F(SprayFixture, TheTickButtonLeavesOnlyTheKeyChainGridAndAsksForAnAdEverySecondPress) {
    open(0);
    spray->allAddOns->setVisible(true);
    // Selecting an add-on is exclusive: one button carries the selected sprite, its grid shows,
    // and the marker is put away.
    spray->SelectAddOn(2);
    for (size_t i = 0; i < spray->addOnButtons.size(); ++i)
        EXPECT_EQ(spray->addOnButtons[i]->get<Image>()->sprite, i == 2 ? spray->selBtnSprite : spray->deSelBtnSprite);
    EXPECT_TRUE(spray->addOnGrids[2]->visibleSelf());
    EXPECT_FALSE(spray->marker->visibleSelf());
    // No box was ticked beforehand, so two presses stay short of the fourth box and its ad. A rise
    // after the second press is therefore the button's own request.
    int before = interstitialAsks();
    spray->ClickOnTickButton();
    for (auto& b : spray->addOnButtons) EXPECT_FALSE(b->visibleSelf());
    // Index 3 is the key-chain grid, the one the player still needs after the stickers are
    // finished.
    for (size_t i = 0; i < spray->addOnGrids.size(); ++i) EXPECT_EQ(spray->addOnGrids[i]->visibleSelf(), i == 3);
    EXPECT_EQ(interstitialAsks(), before) << "the first press asks for no ad of its own";
    spray->ClickOnTickButton();
    EXPECT_GT(interstitialAsks(), before);
}

TEST_F(SprayFixture, TheMarkerPaintsInTheChosenColour) {
    open(0);
    spray->allAddOns->setVisible(true);
    spray->SelectMarker(2);
    EXPECT_TRUE(spray->marker->visibleSelf());
    EXPECT_EQ(spray->marker->get<Image>()->sprite, spray->markerSprites[2]);
    // SelectMarker() changes the sprite on the marker object and the colour number on the pen, its
    // first child.
    Marker* pen = spray->marker->child(0).get<Marker>();
    EXPECT_EQ(pen->colorNumber, 2);
    // The ink layer takes its colour when the pen is selected, so this call has to come before the
    // canvas is checked.
    pen->OnSelected();
    EXPECT_EQ(w.object("InkLayer").get<paint::PaintCanvas>()->paintColor(), paint::toColor32(pen->markerColors[2]));
}

TEST_F(SprayFixture, TheWinDialogueRewardsStarsAndTheDeclineButtonTiming) {
    open(0);
    // Enough draws that every reward from 25 to 99 comes up, both ends included.
    std::set<int> rewards;
    // With 75 equally likely rewards, one given value is missed in 1500 draws about twice in a
    // billion runs, so the exact checks below do not fail by chance.
    for (int round = 0; round < 1500; ++round) {
        int e = PaintScene::DrawReward(w.engine());
        rewards.insert(e);
        ASSERT_GE(e, 25);
        ASSERT_LE(e, 99);
    }
    EXPECT_EQ(*rewards.begin(), 25);
    EXPECT_EQ(*rewards.rbegin(), 99);
    // Both ends count: 99 - 25 + 1 = 75 different rewards.
    EXPECT_EQ(rewards.size(), 75u);
    // Pairs on either side of each limit: 49 gives one star and 50 two, 79 gives two and 80 three.
    const std::pair<int, int> table[] = {{25, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {99, 3}};
    for (auto [reward, stars] : table) EXPECT_EQ(PaintScene::starsFor(reward), stars) << reward;

    spray->StartWinRoutine();
    // The reward is drawn inside StartWinRoutine(), so the texts and stars are compared with the
    // value the scene kept, not with a fixed number.
    int e = spray->earnedCoins();
    ASSERT_GE(e, 25);
    ASSERT_LE(e, 99);
    EXPECT_EQ(spray->earnedCoinsTxt->text, std::to_string(e));
    EXPECT_EQ(spray->doubleCoinsTxt->text, std::to_string(2 * e));
    EXPECT_EQ(spray->starParticles->get<stars::StarRating>()->numberOfStars(), PaintScene::starsFor(e));
    // The finished phone is moved under the dialogue, so it is shown and hidden with it and takes
    // its scale from there.
    EXPECT_EQ(spray->completePhone->parent(), spray->ui_manager->winDialogue.get());
    EXPECT_FLOAT_EQ(spray->completePhone->localScale().x, spray->phoneScaleInWinDialogue);
    EXPECT_TRUE(spray->ui_manager->winDialogue->visibleInTree());
    EXPECT_FALSE(spray->allAddOns->visibleSelf());
}

TEST_F(SprayFixture, TheDeclineButtonComesAfterOneAndAHalfSecondsAndPaysOnce) {
    open(0);
    int before = GameManager::Instance(w.engine()).GetCoinsValue();
    spray->StartWinRoutine();
    // The dialogue opens with the old balance; the reward is not added until the player takes it.
    EXPECT_EQ(spray->totalCoinsTxt->text, std::to_string(before));
    // The waits add up from the start of the routine: no coin effect at 0.45 s, playing at 0.55 s,
    // no decline button at 1.40 s, visible at 1.50 s.
    w.runFor(0.45);
    EXPECT_FALSE(spray->cashCoinPar->isPlaying());
    w.runFor(0.1);
    EXPECT_TRUE(spray->cashCoinPar->isPlaying());
    w.runFor(0.85);
    EXPECT_FALSE(spray->thanksNoNeedBtn->visibleSelf());
    w.runFor(0.1);
    EXPECT_TRUE(spray->thanksNoNeedBtn->visibleSelf());
    int e = spray->earnedCoins();
    w.tap(*spray->thanksNoNeedBtn);
    // The stored balance changes on the tap, ahead of the animated text, so leaving during the
    // count would not lose the coins.
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), before + e) << "paid at once";
    w.network().closeShowingAd();  // the game waits behind the interstitial the decline shows
    // The balance counts up in the dialogue before the way back to the shop.
    w.runFor(0.9);
    // At 0.9 s the number must be strictly between the old and new balance, which proves that it
    // counts and does not jump. The reward is at least 25, so there is room between.
    int shown = std::stoi(spray->totalCoinsTxt->text);
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, before + e);
    // 1.6 s after the ad closes the count has finished, yet the scene stays so the player can read
    // it; by 5.2 s the shop is up.
    w.runFor(0.7);
    EXPECT_EQ(spray->totalCoinsTxt->text, std::to_string(before + e));
    EXPECT_EQ(w.activeScene(), "Spray");
    w.runFor(3.6);
    EXPECT_EQ(w.activeScene(), "MainMenu");
}

TEST_F(SprayFixture, AStarOnceLitInTheRatingStaysLit) {
    open(0);
    spray->StartWinRoutine();
    stars::StarRating& rating = *spray->starParticles->get<stars::StarRating>();
    // Remembers for each star whether it has ever been visible. Entries go from false to true and
    // not back.
    std::array<bool, stars::StarRating::kStars> lit{};
    std::string wentOut;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        w.step();
        for (size_t i = 0; i < lit.size(); ++i) {
            const bool now = rating.stars[i]->visibleInTree();
            // Only the first star to go out is recorded, so the failure message names the frame
            // where the trouble began.
            if (lit[i] && !now && wentOut.empty()) wentOut = "star " + std::to_string(i) + " at frame " + std::to_string(frame);
            lit[i] = lit[i] || now;
        }
    }
    EXPECT_EQ(wentOut, "") << "a lit star went out";
    const int shown = static_cast<int>(std::count(lit.begin(), lit.end(), true));
    EXPECT_EQ(shown, PaintScene::starsFor(spray->earnedCoins()));
}

namespace {

// Where an object's rectangle (or a part of it, in its local units) is on the screen.
Rect screenRect(GameWorld& w, const Object& o, Rect r) {
    // Maps two opposite corners to the screen. Either axis may come out reversed, so the smaller
    // coordinate becomes the origin and the size is an absolute difference: corners (10, 90) and
    // (40, 50) give x 10, y 50, width 30, height 40. Two corners describe the area exactly as long
    // as the object is not rotated.
    const Vec2 a = w.screenOfWorld(o.localToWorld({r.x, r.y, 0})), b = w.screenOfWorld(o.localToWorld({r.x + r.w, r.y + r.h, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 100 is clear of one starting there.
bool overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

}  // namespace

// The reward moment: the finished case large enough to admire for every phone, with the stars,
// the reward and the buttons clear of it.
TEST_F(SprayFixture, TheWinDialogueShowsTheCaseAtAThirdOfTheScreenClearOfEverythingElse) {
    for (int phone = 0; phone < 10; ++phone) {
        SCOPED_TRACE("phone " + std::to_string(phone));
        // Each phone gets a world of its own, so coins, ads or a dialogue from one round cannot
        // affect the next.
        GameWorld fresh;
        GameManager::Instance(fresh.engine()).selectedMode = 0;
        GameManager::Instance(fresh.engine()).selectedPhone = phone;
        fresh.load("Spray");
        fresh.step(2);
        SprayScene& s = *findFirst<SprayScene>(fresh.engine());
        s.StartWinRoutine();
        // Two seconds is past the 1.5 s at which the decline button appears, so the layout is
        // measured with everything in place.
        fresh.runFor(2);
        const content::PhoneModel& m = content::kPhoneModels[static_cast<size_t>(phone)];
        // The case is drawn around its own origin, so its rectangle starts at minus half the
        // model's width and height.
        const Rect body = screenRect(fresh, *s.completePhone, {-m.width / 2.f, -m.height / 2.f, static_cast<float>(m.width), static_cast<float>(m.height)});
        EXPECT_GE(body.w, 720.f / 3) << "a third of the screen's width";
        Object& win = *s.ui_manager->winDialogue;
        for (const char* clear : {"Stars", "Reward", "UnlockLabel", "UnlockFrame", "ClaimDoubleButton", "NoThanksButton", "Ribbon", "Balance"}) {
            Object* o = win.findDeep(clear);
            // A renamed or removed object fails here by name; skipping it would let the overlap
            // check pass without testing anything.
            ASSERT_NE(o, nullptr) << clear;
            EXPECT_FALSE(overlap(body, screenRect(fresh, *o, o->localRect()))) << clear << " is over the case";
        }
    }
}

TEST_F(SprayFixture, PaidCoinsFlyFromTheRewardToTheBalance) {
    open(0);
    spray->StartWinRoutine();
    w.runFor(1.6);
    // Both end points are noted before the tap, while the dialogue is at rest.
    const Vec3 from = spray->coinsFrom->position(), to = spray->coinsTo->position();
    w.tap(*spray->thanksNoNeedBtn);
    // The decline asks for an interstitial; the coins fly when the player is back.
    w.step(2);
    if (w.network().showing()) w.network().closeShowingAd();
    int most = 0;
    bool startedAtTheReward = false, passedHalfway = false;
    for (int frame = 0; frame < 90; ++frame) {
        w.step();
        int flying = 0;
        Object* layer = spray->flyingCoin->parent();
        for (int i = 0; i < layer->childCount(); ++i) {
            Object& c = layer->child(i);
            // Counts visible clones only: the template coin shares their layer and is skipped by
            // address, and rfind(..., 0) tests whether the name begins with the prefix.
            if (&c == spray->flyingCoin.get() || c.name.rfind("FlyingCoin", 0) != 0 || !c.visibleSelf()) continue;
            ++flying;
            const Vec3 p = c.position();
            if ((p - from).length() < 0.3f) startedAtTheReward = true;
            // Over a distance of 10 this means more than 4 from the reward and less than 7 from
            // the balance, so a coin that strays elsewhere does not count.
            if ((p - from).length() > 0.4f * (to - from).length() && (p - to).length() < 0.7f * (to - from).length()) passedHalfway = true;
        }
        // Keeps the largest number in the air in one frame, which shows that the coins overlap in
        // time.
        most = std::max(most, flying);
    }
    EXPECT_GE(most, 3) << "coins fly one after another";
    EXPECT_TRUE(startedAtTheReward);
    EXPECT_TRUE(passedHalfway) << "on their way to the balance";
    w.runFor(0.5);
    int left = 0;
    Object* layer = spray->flyingCoin->parent();
    // Hidden clones count here too, so a landed coin has to be removed from the layer, not just
    // made invisible.
    for (int i = 0; i < layer->childCount(); ++i)
        left += layer->child(i).name.rfind("FlyingCoin", 0) == 0 && &layer->child(i) != spray->flyingCoin.get();
    EXPECT_EQ(left, 0) << "each coin is gone when it lands";
}

TEST_F(SprayFixture, DeselectingAKeyChainOpensTheWinDialogue) {
    open(0);
    spray->allAddOns->setVisible(true);
    spray->SelectAddOn(3);
    // The grid item is just a button; the charm that ends up on the case is the object its
    // CanvasDrag clones.
    Object* charm = spray->addOnGrids[3]->child(0).child(0).get<CanvasDrag>()->CloneTarget.get();
    ASSERT_NE(charm, nullptr);
    Object& placed = clone(*charm, spray->stickersLayer->position(), spray->stickersLayer.get());
    // Set by hand because the clone is made directly here, without the drag. It marks the charm as
    // the decoration that ends the case when deselected.
    placed.get<HandTextureController>()->isKeyChain = true;
    w.runFor(0.2);
    EXPECT_FALSE(spray->ui_manager->winDialogue->visibleInTree());
    placed.get<HandTextureController>()->DeselectDeco();
    EXPECT_TRUE(spray->ui_manager->winDialogue->visibleInTree());
    EXPECT_GE(spray->earnedCoins(), 25);
}

TEST_F(SprayFixture, AfterTheSceneIsLeftItHearsNoMoreToolCompletions) {
    open(0);
    size_t withScene = PaintTool::toolWorkDoneEvent.size(w.engine());
    w.engine().scenes().load("MainMenu");
    w.step();
    // Exactly one listener fewer: the scene removes its own subscription. A leftover one would
    // call into a scene that is gone when the next tool finishes.
    EXPECT_EQ(PaintTool::toolWorkDoneEvent.size(w.engine()), withScene - 1);
}

// The prompt line says what to do next, step by step, the moment the step changes; the last
// says how the case ends, and it goes with the case.
TEST_F(SprayFixture, APromptNamesEachStepAndLeavesWhenTheCaseIsDone) {
    open(0);
    // Steps one frame first so the label can catch up with the step, and treats a missing prompt
    // and a hidden one alike.
    auto prompt = [&] {
        w.step();
        Object* o = w.find("StepPrompt");
        return o && o->visibleInTree() ? o->get<Text>()->text : std::string("(none)");
    };
    EXPECT_EQ(prompt(), "Spread the glue!");
    w.runFor(0.6);
    finish(spray->glueTool);
    EXPECT_EQ(prompt(), "Pick a colour!");
    w.runFor(0.6);
    w.tap(w.object("SprayColour3"));
    EXPECT_EQ(prompt(), "Spray the colour on!");
    finish(spray->sprayTool);
    EXPECT_EQ(prompt(), "Dry it off!");
    spray->DryerCompleted();
    EXPECT_EQ(prompt(), "Add stickers, then tap the tick!");
    spray->ClickOnTickButton();
    EXPECT_EQ(prompt(), "Hang a key-chain on the case!");
    // Glue, spray and dryer ticked three boxes, so the press above ticked the fourth and may have
    // brought up an ad that would hold the game.
    w.step(2);
    if (w.network().showing()) w.network().closeShowingAd();  // the last box's interstitial
    w.runFor(1.1);
    spray->StartWinRoutine();
    w.runFor(0.3);
    EXPECT_EQ(prompt(), "(none)");
}
