/*
 * Plays the marble scene in a simulated game world and checks what the player would see: which
 * case is shown, when a pick lays its pattern and when the step ticks. The fixture loads the scene
 * and finds its Marble object; the tests then tap or call its methods, step frames and read its
 * public state. Two tests leave the scene out and check the generated images against the case
 * silhouette and against each other. The last two compare a headless run with one that has a
 * renderer attached, which decides whether patterns are prepared ahead.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/cases/CaseTextures.h"
#include "content/cases/MarbleLooks.h"
#include "content/cases/MarblePatterns.h"
#include "game/scenes/Marble.h"
#include "game/scenes/PhoneCase.h"
#include "game/shell/GameManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphics.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// The marble scene for a chosen phone.
struct MarbleFixture : ::testing::Test {
    GameWorld w;
    Marble* marble = nullptr;

    // Mode and phone are set before the load, so the scene finds them when it starts, and two
    // steps let it settle before it is searched. A test may call this again for another phone; the
    // pointer then moves to the newly loaded scene.
    void open(int phone) {
        GameManager::Instance(w.engine()).selectedMode = 4;
        GameManager::Instance(w.engine()).selectedPhone = phone;
        w.load("Marble");
        w.step(2);
        marble = findFirst<Marble>(w.engine());
        ASSERT_NE(marble, nullptr);
    }

    // Valid only after open has filled the pointer. It is looked up at each call, so it follows
    // the case of the scene loaded last.
    Image& pattern() { return *marble->completePhone->get<PhoneCase>()->marbleLayer; }
    int ticked() const { return marble->toolsCounter; }
};

// A screen that draws nothing: enough for the scene to know that its frames are drawn.
class BlankScreen : public Renderer {
public:
    Vec2 size() const override { return {720, 1280}; }
    void beginFrame(Color) override {}
    void endFrame() override {}
    void drawTriangles(RenderTexture, const Vertex*, int) override {}
    RenderTexture spriteTexture(const std::string&, int, int, SpriteFit) override { return {}; }
    // The image handed over is ignored, so a pattern that turns out painted was not painted
    // through this call.
    RenderTexture runtimeTexture(const std::shared_ptr<Texture>&) override { return {}; }
    RenderTexture textTexture(const TextStyle&) override { return {}; }
    Texture readPixels() override { return Texture(1, 1); }
    bool savePng(const std::string&) override { return false; }
};

// Samples a single pixel, where alpha 255 means that the stone has been laid. Reading can itself
// paint a waiting texture, so waitingToPaint has to be asked before this.
bool painted(const Sprite& s) { return s.texture->get(160, 400).a == 255; }

}  // namespace

TEST_F(MarbleFixture, OnlyTheCustomersCaseIsShownAndTakesTheStickers) {
    struct Case { int phone; int shown; };
    // Phones 0 and 9 show their own case, while 12 is expected to fall back to case 0.
    for (Case c : {Case{0, 0}, Case{9, 9}, Case{12, 0}}) {
        SCOPED_TRACE(c.phone);
        open(c.phone);
        for (int p = 0; p < Marble::kPhones; ++p)
            EXPECT_EQ(marble->phoneCases[static_cast<size_t>(p)]->visibleInTree(), p == c.shown) << "phone " << p;
        EXPECT_EQ(marble->completePhone.get(), marble->phoneCases[static_cast<size_t>(c.shown)].get());
        EXPECT_EQ(marble->stickersLayer.get(), marble->completePhone->get<PhoneCase>()->stickerLayer.get());
        EXPECT_FALSE(pattern().enabled()) << "no pattern before the first pick";
        EXPECT_FALSE(w.shown("SkipMarble"));
    }
}

TEST_F(MarbleFixture, APickLaysThePatternAtOnceAndAnotherReplacesIt) {
    open(4);
    w.tap(w.object("Marble1"));
    w.step(2);
    EXPECT_TRUE(pattern().enabled());
    EXPECT_EQ(pattern().sprite, marble->marbleSprites[1]);
    EXPECT_EQ(pattern().sprite.texture->get(160, 400).a, 255) << "the picked stone is painted before it is drawn";
    EXPECT_TRUE(w.shown("SkipMarble"));
    marble->SelectMarbleColor(3);  // the same frame shows it: no fade, no wait
    EXPECT_EQ(pattern().sprite, marble->marbleSprites[3]);
    // Without this, the replacement check above would also pass if both indexes held the same
    // sprite.
    EXPECT_NE(marble->marbleSprites[1], marble->marbleSprites[3]);
    EXPECT_EQ(ticked(), 0) << "picking compares looks; the step ends with the skip";
    EXPECT_TRUE(w.shown("MarbleGrid"));
}

TEST_F(MarbleFixture, TheSkipTicksOnceClosesTheGridAndOpensTheAddOns) {
    open(2);
    marble->SelectMarbleColor(5);
    w.step(30);
    w.tap(w.object("SkipMarble"));
    w.step(2);
    EXPECT_EQ(ticked(), 1);
    EXPECT_FALSE(w.shown("MarbleGrid"));
    EXPECT_FALSE(w.shown("SkipMarble"));
    EXPECT_TRUE(marble->allAddOns->visibleInTree());
    marble->OnClickSkipMarbleButton();  // a second press (a double tap) changes nothing
    EXPECT_EQ(ticked(), 1);
    EXPECT_EQ(pattern().sprite, marble->marbleSprites[5]) << "the chosen pattern stays for the add-ons";
}

TEST_F(MarbleFixture, APatternOutsideTheGridIsRefusedWithALogLine) {
    open(1);
    // One index lies below zero and two past the end. Each must leave its own number in the log,
    // and none may enable the pattern or offer the skip.
    for (int bad : {-1, 8, 99}) {
        marble->SelectMarbleColor(bad);
        EXPECT_TRUE(w.log().contains("Marble pattern " + std::to_string(bad) + " does not exist"));
    }
    EXPECT_FALSE(pattern().enabled());
    EXPECT_FALSE(w.shown("SkipMarble"));
    marble->OnClickSkipMarbleButton();  // no pick yet: nothing to skip
    EXPECT_EQ(ticked(), 0);
}

TEST(MarblePatterns, EveryPatternCoversTheCaseAndLeavesTheCameraClear) {
    for (size_t phone = 0; phone < content::kPhoneModels.size(); ++phone) {
        SCOPED_TRACE(phone);
        content::CaseSilhouette s(content::kPhoneModels[phone]);
        // The modulo wraps the pattern index, so there may be more phones than patterns: with
        // eight patterns, phone 9 would take pattern 1.
        auto image = content::makeMarbleImage(s, content::kMarblePatterns[phone % content::kMarblePatterns.size()]);
        // Counts the pixels where full opacity and the silhouette disagree, in either direction: a
        // gap in the stone and paint over the camera both add one. A partly transparent pixel
        // counts as not covered.
        int wrong = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) wrong += (image->get(x, y).a == 255) != s.contains(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(MarblePatterns, PatternsDifferAndVeinsShowInEach) {
    content::CaseSilhouette s(content::kPhoneModels[0]);
    std::vector<std::shared_ptr<Texture>> images;
    for (const content::MarblePattern& p : content::kMarblePatterns) images.push_back(content::makeMarbleImage(s, p));
    for (size_t i = 0; i < images.size(); ++i) {
        // A vein is a pixel close to the vein colour; a real marble has them, but not everywhere.
        const content::MarblePattern& p = content::kMarblePatterns[i];
        int veins = 0, inside = 0;
        // Every second row and column is enough for a share of the surface, and costs a quarter of
        // the reads.
        for (int y = 0; y < s.height(); y += 2)
            for (int x = 0; x < s.width(); x += 2) {
                if (!s.contains(x, y)) continue;
                ++inside;
                Color32 c = images[i]->get(x, y);
                // The sum of the three channel differences on a scale of 0 to 1. A pixel off by
                // 0.05 in each channel gives 0.15 and counts as vein; one off by 0.1 in each gives
                // 0.3 and does not.
                float d = std::abs(c.r / 255.f - p.vein.r) + std::abs(c.g / 255.f - p.vein.g) + std::abs(c.b / 255.f - p.vein.b);
                veins += d < 0.25f;
            }
        // With 20000 samples inside the case, more than 200 and fewer than 5000 must be vein.
        EXPECT_GT(veins, inside / 100) << p.name;
        EXPECT_LT(veins, inside / 4) << p.name;
        // Each image is compared with the earlier ones only, so a pair is met once and no image is
        // compared with itself.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(images[i]->pixels(), images[j]->pixels());
    }
}

TEST_F(MarbleFixture, PatternsArePaintedAheadOnlyWhenFramesAreDrawn) {
    open(4);
    marble->SelectMarbleColor(2);
    w.step(12);
    // Asks the flag and not a pixel, because reading a pixel would paint the pattern and spoil the
    // check.
    for (int n = 0; n < Marble::kPatterns; ++n)
        EXPECT_TRUE(marble->marbleSprites[static_cast<size_t>(n)].texture->waitingToPaint())
            << "headless, nothing draws pattern " << n << ": it is painted only if something reads it";

    BlankScreen screen;
    // The same scene goes on with a screen attached, so the pick made while headless is still
    // waiting to be painted here.
    w.engine().setRenderer(&screen);
    w.step(1);
    EXPECT_FALSE(marble->marbleSprites[2].texture->waitingToPaint()) << "the picked stone first, before its frame is drawn";
    w.step(Marble::kPatterns - 1);  // the rest one a frame
    // The screen is local to this test and dies before the fixture's world, so the engine has to
    // let go of it first.
    w.engine().setRenderer(nullptr);
    for (int n = 0; n < Marble::kPatterns; ++n) {
        EXPECT_FALSE(marble->marbleSprites[static_cast<size_t>(n)].texture->waitingToPaint()) << "drawn, pattern " << n;
        EXPECT_TRUE(painted(marble->marbleSprites[static_cast<size_t>(n)])) << "drawn, pattern " << n;
    }
}

TEST(MarbleLooksAhead, TheModeCardPreparesTheLooksOnlyWhenFramesAreDrawn) {
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "with a screen" : "headless");
        GameWorld w;
        BlankScreen screen;
        if (drawn) w.engine().setRenderer(&screen);
        w.load("ModeSelection");
        w.step();
        w.tap(w.object("ModeMarble"));
        // Comparing with drawn itself covers both rounds: loaded with the screen, not loaded
        // without it.
        EXPECT_EQ(content::MarbleLooks::shared(w.engine()).loaded(GameManager::Instance(w.engine()).selectedPhone), drawn)
            << "headless, the scene paints what is picked when it is picked";
        // The screen is declared after the world and so is destroyed before it; the engine's
        // pointer must be cleared by then.
        w.engine().setRenderer(nullptr);
    }
}
