/*
 * Plays particle systems in a headless world and checks what is then in their particle lists:
 * counts, places, speeds, colours and lifetimes. A typical test sets fields on the fixture's
 * systems after the scene has loaded, calls play(), lets time pass with runFor and reads
 * particles(). A burst at time 0 is there as soon as play() returns, so tests of starting values
 * read the list without stepping. Tests of timing stop shortly before and after the moment in
 * question. The last ones build worlds of their own and compare whole runs for determinism.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/headless/TestWorld.h"

using namespace cs;

namespace {

// An emitter at (1, 2) with a child emitter a little to its right. Particles live long
// unless a test says otherwise, so counts only change by emission.
struct ParticlesTest : ::testing::Test {
    TestWorld w;
    ParticleSystem* parent = nullptr;
    ParticleSystem* child = nullptr;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            Object& o = s.create("Confetti");
            o.setLocalPosition({1, 2, 0});
            parent = &o.add<ParticleSystem>();
            parent->lifetimeMin = parent->lifetimeMax = 10;
            Object& c = o.addChild("Sparks");
            c.setLocalPosition({0.5f, 0, 0});
            child = &c.add<ParticleSystem>();
            child->lifetimeMin = child->lifetimeMax = 10;
        });
    }

    int count(const ParticleSystem& ps) const { return static_cast<int>(ps.particles().size()); }
};

}  // namespace

TEST_F(ParticlesTest, BurstsEmitTheirCountAtTheirTimes) {
    // The bursts are listed out of time order on purpose: the one at 0 must still come first,
    // giving 12 and then 12 + 7 = 19.
    parent->bursts = {{0.5f, 7}, {0, 12}};
    parent->duration = 1;
    EXPECT_FALSE(parent->isPlaying());
    parent->play();
    EXPECT_EQ(count(*parent), 12) << "a burst at time 0 answers in the frame of the call";
    w.runFor(0.45);
    EXPECT_EQ(count(*parent), 12);
    w.runFor(0.1);
    EXPECT_EQ(count(*parent), 19);
    w.runFor(2);
    EXPECT_EQ(count(*parent), 19) << "a non-looping system emits once";
}

TEST_F(ParticlesTest, RateEmitsWhileTheDurationLastsAndLoopingRepeats) {
    struct Case { bool looping; double runFor; int expected; };
    // At 30 a second for a duration of 1 s, a single run gives 30 however long the world goes on,
    // while a looping one gives 30 * 2.5 = 75.
    for (Case c : {Case{false, 1.0, 30}, Case{false, 2.5, 30}, Case{true, 2.5, 75}}) {
        SCOPED_TRACE(testing::Message() << "looping " << c.looping << " after " << c.runFor << " s");
        parent->stop();
        parent->emitRate = 30;
        parent->duration = 1;
        parent->looping = c.looping;
        parent->lifetimeMin = parent->lifetimeMax = 10;
        // Particles of earlier rows are still alive, since the three runs last 6 s together and a
        // life lasts 10. Only the growth since this point belongs to the row.
        size_t before = parent->particles().size();
        parent->play();
        w.runFor(c.runFor);
        // One particle either way is allowed for where the frames fall against the emission times.
        EXPECT_NEAR(static_cast<int>(parent->particles().size() - before), c.expected, 1);
    }
}

TEST_F(ParticlesTest, LoopingBurstsFireEveryCycle) {
    parent->bursts = {{0, 5}, {0.25f, 3}};
    parent->duration = 0.5f;
    parent->looping = true;
    parent->play();
    w.runFor(1.1);  // cycles start at 0, 0.5 and 1.0; the 1.25 burst is still to come
    EXPECT_EQ(count(*parent), 5 + 3 + 5 + 3 + 5);
}

TEST_F(ParticlesTest, ChildSystemsPlayAndStopWithTheirParent) {
    parent->emitRate = child->emitRate = 20;
    parent->looping = child->looping = true;
    // Without speed the particles stay where they were emitted, so their positions a second later
    // still show the offset of 0.5 between the two emitters.
    parent->speedMin = parent->speedMax = child->speedMin = child->speedMax = 0;
    parent->play();
    w.runFor(1);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_GT(count(*child), 15);
    // Each emits from its own world position.
    EXPECT_FLOAT_EQ(child->particles()[0].position.x - parent->particles()[0].position.x, 0.5f);

    parent->stop();
    // Lives of 10 s outlast the test, so no death can hide an emission: an unchanged count means
    // that nothing was emitted after the stop.
    int parentLeft = count(*parent), childLeft = count(*child);
    w.runFor(1);
    EXPECT_EQ(count(*parent), parentLeft);
    EXPECT_EQ(count(*child), childLeft) << "the child stopped emitting too";
    EXPECT_TRUE(child->isPlaying()) << "its particles are still alive";
}

TEST_F(ParticlesTest, PlayingAChildLeavesTheParentAlone) {
    child->bursts = {{0, 4}};
    // Playing passes from parent to child, as the test above shows, but not the other way.
    child->play();
    EXPECT_EQ(count(*child), 4);
    EXPECT_FALSE(parent->isPlaying());
}

TEST_F(ParticlesTest, StoppedParticlesFinishTheirLivesThenTheSystemIsDone) {
    parent->emitRate = 50;
    parent->looping = true;
    parent->lifetimeMin = 0.4f;
    parent->lifetimeMax = 0.8f;
    parent->play();
    w.runFor(1);
    parent->stop();
    ASSERT_GT(count(*parent), 0);
    // isPlaying() covers living particles as well as emission, so it stays true after stop() until
    // the last one has died.
    EXPECT_TRUE(parent->isPlaying());
    // Slightly longer than the longest life of 0.8 s, so even a particle emitted just before the
    // stop is gone.
    w.runFor(0.85);
    EXPECT_EQ(count(*parent), 0);
    EXPECT_FALSE(parent->isPlaying());
}

TEST_F(ParticlesTest, ParticlesDieAfterTheirLifetimeAndFadeOnTheWay) {
    parent->bursts = {{0, 40}};
    parent->lifetimeMin = 0.5f;
    parent->lifetimeMax = 1.0f;
    parent->particleColor = Color::rgb(0xFF8FB1, 0.8f);
    parent->play();
    // Still short of the shortest life of 0.5 s, so all 40 must be there.
    w.runFor(0.45);
    ASSERT_EQ(count(*parent), 40) << "nobody dies before the shortest lifetime";
    for (const auto& p : parent->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
        EXPECT_LE(p.color.a, 0.8f);
    }
    w.runFor(0.4);
    // The bound falls in a straight line to 0 at the end of life. At age 0.85 of a life of 1 s it
    // is 0.8 * 2 * 0.15 = 0.24, well under the starting alpha of 0.8.
    for (const auto& p : parent->particles()) EXPECT_LT(p.color.a, 0.8f * 2 * (1 - p.age / p.lifetime) + 1e-4f);
    // Brings the total to 1.05 s, past the longest life.
    w.runFor(0.2);
    EXPECT_EQ(count(*parent), 0);
}

TEST_F(ParticlesTest, WithoutFadeOutTheColourStays) {
    parent->bursts = {{0, 5}};
    parent->lifetimeMin = parent->lifetimeMax = 1;
    parent->fadeOut = false;
    parent->particleColor = Color::rgb(0x7FE3C8, 0.6f);
    parent->play();
    // Close to the end of the 1 s life, where a fade would show most, yet with every particle
    // still alive.
    w.runFor(0.9);
    ASSERT_EQ(count(*parent), 5);
    for (const auto& p : parent->particles()) EXPECT_EQ(p.color, parent->particleColor);
}

TEST_F(ParticlesTest, ParticlesStartInsideTheShapeConeAndRanges) {
    parent->bursts = {{0, 200}};
    // The box is centred on the emitter at (1, 2), so x may differ from 1 by at most 1 and y from
    // 2 by at most 0.5.
    parent->shapeSize = {2, 1};
    parent->angle = 90;
    // The spread is the full width of the cone, half to each side of the angle: 90 with a spread
    // of 60 gives directions from 60 to 120 degrees.
    parent->spread = 60;
    parent->speedMin = 1;
    parent->speedMax = 3;
    parent->sizeMin = 0.1f;
    parent->sizeMax = 0.2f;
    parent->spinMax = 90;
    parent->palette = {Color::rgb(0xFF8FB1), Color::rgb(0xB69CFF), Color::rgb(0xFFE08A)};
    parent->play();
    std::vector<int> perColour(3, 0);
    // Both start beyond the opposite side of the box, so the first particle replaces them.
    float minX = 9, maxX = -9;
    for (const auto& p : parent->particles()) {
        EXPECT_LE(std::fabs(p.position.x - 1), 1.f + 1e-5f);
        EXPECT_LE(std::fabs(p.position.y - 2), 0.5f + 1e-5f);
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        float speed = p.velocity.xy().length();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        float dir = rad2deg(std::atan2(p.velocity.y, p.velocity.x));
        EXPECT_GE(dir, 60 - 1e-3f);
        EXPECT_LE(dir, 120 + 1e-3f);
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.2f);
        EXPECT_LE(std::fabs(p.spin), 90.f);
        bool inPalette = false;
        for (size_t i = 0; i < 3; ++i)
            if (p.color == parent->palette[i]) {
                inPalette = true;
                perColour[i]++;
            }
        EXPECT_TRUE(inPalette);
    }
    EXPECT_GT(maxX - minX, 1.5f) << "the box is used, not only its centre";
    // 200 particles over three colours average about 67 each; 30 is low enough for an uneven draw
    // but not for a neglected colour.
    for (int n : perColour) EXPECT_GT(n, 30) << "every palette colour is used";
}

TEST_F(ParticlesTest, TheConeTurnsWithTheObject) {
    // The angle is measured from the object's own axes. Turned by 90 degrees, a cone around 0 with
    // a spread of 20 points between 80 and 100 in the world.
    parent->object().setLocalRotation(90);
    parent->bursts = {{0, 50}};
    parent->angle = 0;
    parent->spread = 20;
    parent->play();
    for (const auto& p : parent->particles()) {
        float dir = rad2deg(std::atan2(p.velocity.y, p.velocity.x));
        EXPECT_NEAR(dir, 90, 10 + 1e-3f);
    }
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
    parent->bursts = {{0, 10}};
    parent->speedMin = parent->speedMax = 0;
    // After 0.5 s the velocity is -4 * 0.5 = -2 and the fall about 4 * 0.5 * 0.5 / 2 = 0.5. The
    // limits are looser than that because movement advances frame by frame.
    parent->gravity = 4;
    parent->play();
    w.runFor(0.5);
    for (const auto& p : parent->particles()) {
        EXPECT_NEAR(p.velocity.y, -2, 0.1f);
        EXPECT_LT(p.position.y, 2 - 0.4f);
    }
}

TEST_F(ParticlesTest, EmissionStopsAtMaxParticles) {
    parent->maxParticles = 40;
    // The burst is cut off at 40 of its 100. No particle dies within the second that follows, so
    // the rate finds no room either.
    parent->bursts = {{0, 100}};
    parent->emitRate = 100;
    parent->looping = true;
    parent->play();
    EXPECT_EQ(count(*parent), 40);
    w.runFor(1);
    EXPECT_EQ(count(*parent), 40);
}

TEST_F(ParticlesTest, PlayOnCreateStartsWithTheScene) {
    TestWorld other;
    ParticleSystem* ps = nullptr;
    other.loadFixture([&ps](Scene& s) {
        ps = &s.create("Mist").add<ParticleSystem>();
        // Set while the scene is being built, before it starts; the test never calls play()
        // itself.
        ps->playOnCreate = true;
        ps->bursts = {{0, 6}};
    });
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particles().size(), 6u);
}

namespace {

// Builds a whole world from the seed, plays half a second and returns the particles by value,
// because the world and its system end with this function.
std::vector<ParticleSystem::Particle> runConfetti(uint64_t seed) {
    TestWorld::Options o;
    o.seed = seed;
    TestWorld w(o);
    ParticleSystem* ps = nullptr;
    w.loadFixture([&ps](Scene& s) {
        ps = &s.create("Confetti").add<ParticleSystem>();
        ps->bursts = {{0, 30}};
        ps->emitRate = 20;
        ps->spinMax = 180;
        ps->gravity = 2;
        ps->shapeSize = {1, 1};
        ps->palette = {Color::rgb(0xFF8FB1), Color::rgb(0x7B5CFF)};
    });
    ps->play();
    w.runFor(0.5);
    return ps->particles();
}

// Compares exactly and in list order, since a repeated run has to match to the last bit and not
// just look alike. Size and spin are not compared.
bool same(const std::vector<ParticleSystem::Particle>& a, const std::vector<ParticleSystem::Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity) || a[i].rotation != b[i].rotation ||
            !(a[i].color == b[i].color) || a[i].lifetime != b[i].lifetime)
            return false;
    return true;
}

}  // namespace

TEST(ParticlesDeterminism, SameSeedSameParticlesOtherSeedOthers) {
    auto a = runConfetti(3), b = runConfetti(3), c = runConfetti(4);
    // Two empty lists would count as the same, so the comparison means something only if particles
    // were emitted.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
}

TEST(ParticlesDeterminism, TheGameRandomIsUntouched) {
    // Both runs use the default options and the same scene, and differ only in whether the system
    // emits. If emission drew from the game's random numbers, the next pick would shift and the
    // two results would part.
    auto nextGamePick = [](bool withParticles) {
        TestWorld w;
        ParticleSystem* ps = nullptr;
        w.loadFixture([&ps](Scene& s) { ps = &s.create("Coins").add<ParticleSystem>(); });
        if (withParticles) {
            ps->bursts = {{0, 50}};
            ps->emitRate = 40;
            ps->palette = {Color::rgb(0xFFC02E), Color::rgb(0xFFE08A)};
            ps->play();
        }
        w.runFor(1);
        return w.engine().random().next();
    };
    EXPECT_EQ(nextGamePick(true), nextGamePick(false));
}
