/*
 * Checks how a scene's SoundManager chooses and plays sources, by counting plays on the sources
 * themselves. Most tests share a fixture that builds one manager with filled lists and keeps its
 * own pointers to the same sources, so a test can make a request through the manager and read the
 * result from the source. The last test builds its own scene with gaps in the lists and goes
 * through the static call, play and stop, which look up the live manager from the engine. Tests
 * that add a manager or load a scene step the world before asking which manager is live.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/SoundSource.h"
#include "engine/headless/TestWorld.h"
#include "game/presentation/SoundManager.h"

using namespace cs;

namespace {

// A scene holding one sound manager whose lists are filled with fresh sources.
struct SoundFixture : ::testing::Test {
    TestWorld w;
    SoundManager* sm = nullptr;
    // The same sources the manager lists, held separately so that a test can still count plays on
    // one after taking it out of the manager's list.
    std::vector<SoundSource*> clicks, particles, appreciation;
    ParticleSystem* confetti = nullptr;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            Object& o = s.create("Sounds");
            sm = &o.add<SoundManager>();
            for (int i = 0; i < 3; ++i) clicks.push_back(&o.addChild("click").add<SoundSource>());
            // With a single entry in this list and the next, a random pick has only one outcome,
            // so tests can expect exact counts there.
            particles.push_back(&o.addChild("sparkle").add<SoundSource>());
            appreciation.push_back(&o.addChild("yay").add<SoundSource>());
            confetti = &o.addChild("confetti").add<ParticleSystem>();
            for (auto* c : clicks) sm->list_click_sounds.emplace_back(c);
            sm->list_particle_sounds.emplace_back(particles[0]);
            sm->list_appreciation_sounds.emplace_back(appreciation[0]);
            sm->confetti.emplace_back(confetti);
            sm->bgMainMenu = &o.addChild("music").add<SoundSource>();
        });
    }
};

}  // namespace

TEST_F(SoundFixture, RandomPickReachesEveryEntryAndNothingElse) {
    std::vector<int> before(3, 0);
    for (int n = 0; n < 60; ++n) sm->PlayClickSound();
    int total = 0;
    for (auto* c : clicks) {
        EXPECT_GT(c->playCount(), 0);
        total += c->playCount();
    }
    // Each request must play exactly one entry: a pick that played nothing would leave the sum
    // below 60, and a double play would push it above.
    EXPECT_EQ(total, 60);
}

TEST_F(SoundFixture, OneEntryIsAlwaysPlayedAndAReplayRestartsIt) {
    // Drops the last two entries from the manager only; clicks[1] still points to its source,
    // which must stay at zero plays.
    sm->list_click_sounds.resize(1);
    sm->PlayClickSound();
    sm->PlayClickSound();
    EXPECT_EQ(clicks[0]->playCount(), 2);
    EXPECT_TRUE(clicks[0]->isPlaying());
    EXPECT_EQ(clicks[1]->playCount(), 0);
}

TEST_F(SoundFixture, AppreciationPlaysASoundASparkleAndConfetti) {
    sm->PlayAppreciationSound();
    EXPECT_EQ(appreciation[0]->playCount(), 1);
    EXPECT_EQ(particles[0]->playCount(), 1);
    EXPECT_TRUE(confetti->isPlaying());
}

TEST_F(SoundFixture, ASecondManagerRemovesItsOwnObject) {
    Object& extra = w.engine().scenes().active().create("MoreSounds");
    extra.add<SoundManager>();
    w.step();
    EXPECT_EQ(SoundManager::live(w.engine()), sm);
    EXPECT_EQ(w.find("MoreSounds"), nullptr);
}

TEST_F(SoundFixture, TheNextScenesManagerTakesOverAfterALoad) {
    SoundManager* next = nullptr;
    w.engine().scenes().registerScene("Next", [&](Scene& s) { next = &s.create("Sounds").add<SoundManager>(); });
    w.engine().scenes().load("Next");
    w.step();
    EXPECT_EQ(SoundManager::live(w.engine()), next);
}

// An empty entry, an empty list or an unset source is a hole in a scene's sound set: the request
// that lands on it plays nothing, and nothing else in its place. Without a manager nothing plays,
// not even a source that the last scene's manager had listed and that outlived it.
TEST(SoundRequests, AreIgnoredWithoutAManagerOrWithEmptyEntries) {
    TestWorld w;
    Scene& keep = w.engine().scenes().kept();
    keep.live = true;
    SoundSource& outlives = keep.create("KeptSound").add<SoundSource>();
    SoundSource* click = nullptr;
    w.loadFixture([&](Scene& s) {
        Object& o = s.create("Sounds");
        auto& sm = o.add<SoundManager>();
        click = &o.addChild("click").add<SoundSource>();
        sm.list_click_sounds = {Ref<SoundSource>{}, Ref<SoundSource>{click}};  // the first entry is empty
        sm.list_particle_sounds = {Ref<SoundSource>{&outlives}};
        sm.customerMadSound = &outlives;
    });
    constexpr int kRequests = 60;
    // The count must end strictly between 0 and 60: 28 plays, for example, would mean that 32
    // requests landed on the empty entry.
    for (int i = 0; i < kRequests; ++i) SoundManager::call(w.engine(), &SoundManager::PlayClickSound);
    EXPECT_GT(click->playCount(), 0) << "the entry that is there plays when it is picked";
    EXPECT_LT(click->playCount(), kRequests) << "a pick of the empty entry plays nothing in its place";
    // The picks are random, so the later checks compare with this count and not with a fixed
    // number.
    const int clicks = click->playCount();
    SoundManager::call(w.engine(), &SoundManager::PlayApplySound);  // an empty list
    SoundManager::play(w.engine(), &SoundManager::bgMainMenu);      // an unset source
    EXPECT_EQ(click->playCount(), clicks);
    EXPECT_EQ(outlives.playCount(), 0);

    w.engine().scenes().registerScene("Silent", [](Scene&) {});
    w.engine().scenes().load("Silent");
    w.step();
    ASSERT_EQ(SoundManager::live(w.engine()), nullptr);
    // Started directly, without a manager, so the count is exactly 1 and the source is playing; a
    // request that got through would raise the count, and a stop that got through would end the
    // playing.
    outlives.play();
    SoundManager::call(w.engine(), &SoundManager::PlayParticleSound);
    // Appreciation also plays a particle sound, so this is a second route to the source that the
    // old particle list held.
    SoundManager::call(w.engine(), &SoundManager::PlayAppreciationSound);
    SoundManager::play(w.engine(), &SoundManager::customerMadSound);
    EXPECT_EQ(outlives.playCount(), 1) << "no request reaches the last scene's sources";
    SoundManager::stop(w.engine(), &SoundManager::customerMadSound);
    EXPECT_TRUE(outlives.isPlaying());
}
