// The player's switches for sound effects and music, and sound while the app is paused.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/SoundMixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/TestWorld.h"

using namespace cs;

namespace {

// Both clips loop so that neither can end by itself and pass for one that was silenced. The
// sources belong to the scene and are only borrowed here.
struct SwitchesTest : ::testing::Test {
    TestWorld w;
    SoundSource* music = nullptr;
    SoundSource* click = nullptr;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            music = &s.create("Music").add<SoundSource>();
            music->clip = "tune";
            music->loop = true;
            music->volume = 0.5f;
            music->group = SoundGroup::Music;
            click = &s.create("Click").add<SoundSource>();
            click->clip = "tick";
            click->loop = true;  // long enough to be heard through the test
        });
    }
    // The cast is to a reference, so a world with another audio device throws here and no test
    // goes on with a null pointer.
    HeadlessAudio& audio() { return dynamic_cast<HeadlessAudio&>(w.engine().audio()); }
    // Asks the device what can be heard, which is not the same as isPlaying(): a source whose
    // group is off still plays but is not heard.
    bool heard(const std::string& clip) {
        auto clips = audio().audibleClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    SoundMixer& mixer() { return w.engine().mixer(); }
};

TEST_F(SwitchesTest, EachSwitchSilencesItsOwnGroupAtOnceAndBringsItBack) {
    music->play();
    click->play();
    ASSERT_TRUE(heard("tune"));
    ASSERT_TRUE(heard("tick"));

    mixer().setOn(SoundGroup::Music, false);
    EXPECT_FALSE(heard("tune"));
    EXPECT_TRUE(heard("tick"));
    EXPECT_TRUE(music->isPlaying()) << "music keeps its place while switched off";

    mixer().setOn(SoundGroup::Effects, false);
    EXPECT_FALSE(heard("tick"));

    // Effects stay off while music returns, so the two switches are shown to be independent in
    // both directions.
    mixer().setOn(SoundGroup::Music, true);
    EXPECT_TRUE(heard("tune"));
    EXPECT_FALSE(heard("tick"));
}

TEST_F(SwitchesTest, ASoundStartedWhileItsGroupIsOffStaysSilentUntilSwitchedOn) {
    mixer().setOn(SoundGroup::Effects, false);
    mixer().setOn(SoundGroup::Music, false);
    music->play();
    click->play();
    // Several frames pass so that silence is shown to last through the engine's own updates and
    // not just right after play().
    w.step(10);
    EXPECT_TRUE(audio().audibleClips().empty());
    EXPECT_TRUE(click->isPlaying());

    mixer().setOn(SoundGroup::Music, true);
    EXPECT_TRUE(heard("tune"));
    EXPECT_FALSE(heard("tick"));
}

TEST_F(SwitchesTest, AStoppedSourceIsNotRevivedBySwitching) {
    music->play();
    mixer().setOn(SoundGroup::Music, false);
    // Stopped while already silent, so nothing audible changes here; switching on may bring back
    // only sources that still play.
    music->stop();
    mixer().setOn(SoundGroup::Music, true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(heard("tune"));
}

TEST_F(SwitchesTest, PausingTheAppStopsTheSoundAndResumingGoesOn) {
    music->play();
    // No frame is stepped between the call and the checks, so the pause has to reach the device at
    // once.
    w.engine().setPaused(true);
    EXPECT_TRUE(audio().paused());
    EXPECT_TRUE(audio().audibleClips().empty());
    w.engine().setPaused(false);
    EXPECT_TRUE(heard("tune"));
}

}  // namespace
