// SdlAudio without a sound card: SDL's dummy driver (as on a build server), a broken driver
// setting that falls back to the dummy one, the muted, silent mode, and a device that opens
// while the game already runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/SdlAudio.h"

using namespace cs;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverEnv {
public:
    // The old value is copied into a string before setenv runs, because the pointer getenv returns
    // may stop being valid once the environment changes.
    explicit AudioDriverEnv(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, hadOld_ = true;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // A variable that was unset before is removed again, not left behind as an empty one. In the
    // tests this object is declared first, so it is destroyed last and the setting holds for as
    // long as the engine and the audio live.
    ~AudioDriverEnv() {
        if (hadOld_) setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string old_;
    // Tells a variable that was set to an empty text from one that was not set at all; old_ is
    // empty in both cases.
    bool hadOld_ = false;
};

// The tests that build SdlAudio without a folder give the sound folder only here, so in them the
// engine has to be made before the audio.
EngineConfig withSounds() {
    EngineConfig cfg;
    cfg.soundDir = CS_SOUND_DIR;
    return cfg;
}

// Searching backwards from position 0 can only match at the very start, so this is a prefix test;
// each match adds 1 and any other line adds 0.
int countAudioLines(const Log& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.rfind("Audio:", 0) == 0;
    return n;
}

// SDL's dummy driver opened for one test, with an engine for its log and sound folder.
class OpenDummyAudio : public ::testing::Test {
protected:
    OpenDummyAudio() {
        audio.attachTo(engine);
        audio.waitUntilOpen();
    }

    AudioDriverEnv env{"dummy"};
    Engine engine{withSounds()};
    SdlAudio audio;
};

}  // namespace

TEST_F(OpenDummyAudio, DummyDriverPlaysStopsAndLoops) {
    ASSERT_NE(audio.output(), SdlAudio::Output::Silent);
    int click = audio.play("click_1", 0.8f, false);
    int music = audio.play("music_menu", 0.4f, true);
    ASSERT_GT(click, 0);
    ASSERT_GT(music, 0);
    EXPECT_NE(click, music);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.setVolume(music, 0.2f);
    audio.pauseAll(true);
    EXPECT_TRUE(audio.isPlaying(music)) << "paused is not stopped";
    audio.pauseAll(false);
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_FALSE(audio.isPlaying(0));
    EXPECT_EQ(countAudioLines(engine.log()), 0) << "the dummy driver was asked for: nothing to report";
}

TEST_F(OpenDummyAudio, AStaleVoiceNeverStopsTheSoundThatTookItsChannel) {
    int first = audio.play("music_menu", 1, true);
    audio.stop(first);
    int second = audio.play("music_selection", 1, true);  // the freed channel is reused
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    audio.stop(first);
    audio.setVolume(first, 0);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
}

TEST_F(OpenDummyAudio, MoreSoundsThanChannelsLetTheOldestGiveWay) {
    std::vector<int> voices;
    for (int i = 0; i < SdlAudio::kChannels + 4; ++i) voices.push_back(audio.play("dryer_loop", 0.1f, true));
    for (int v : voices) EXPECT_GT(v, 0);
    EXPECT_FALSE(audio.isPlaying(voices.front()));
    EXPECT_TRUE(audio.isPlaying(voices.back()));
}

TEST_F(OpenDummyAudio, ClipsThatHaveNotPlayedForAWhileAreLetGoAndComeBackWhenPlayed) {
    int music = audio.play("music_menu", 0.4f, true);
    int click = audio.play("click_1", 1, false);
    audio.pauseAll(true);
    audio.stop(click);
    EXPECT_EQ(audio.loadedClips(), 2);
    audio.update(static_cast<float>(SdlAudio::kIdleSeconds) - 1);
    EXPECT_EQ(audio.loadedClips(), 2) << "a clip is kept for a while after it played";
    audio.update(2);
    EXPECT_EQ(audio.loadedClips(), 1) << "the click went; the paused music is still playing";
    EXPECT_TRUE(audio.isPlaying(music));
    audio.pauseAll(false);
    audio.stop(music);
    int again = audio.play("click_1", 1, false);
    EXPECT_GT(again, 0) << "a clip let go loads again";
    EXPECT_EQ(audio.loadedClips(), 2);
    audio.stop(again);
    audio.update(static_cast<float>(SdlAudio::kIdleSeconds) + 1);
    EXPECT_EQ(audio.loadedClips(), 0);
}

TEST_F(OpenDummyAudio, AMissingClipPlaysNothingAndIsReportedOnce) {
    EXPECT_EQ(audio.play("no_such_clip", 1, false), 0);
    EXPECT_EQ(audio.play("no_such_clip", 1, false), 0);
    int errors = 0;
    for (const auto& line : engine.log().lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_GT(audio.play("pop_1", 1, false), 0) << "other clips still play";
}

TEST(SdlAudio, ABrokenDriverFallsBackToTheDummyOneWithOneLine) {
    AudioDriverEnv env("no-such-driver");
    // Made before the engine, as the app does: the line waits for the engine's log.
    auto audio = std::make_unique<SdlAudio>(CS_SOUND_DIR);
    // The fallback is settled here, while there is no engine and so no engine log to write to. The
    // line about it has to be kept until the engine below runs.
    audio->waitUntilOpen();
    EXPECT_EQ(audio->output(), SdlAudio::Output::DummyDriver);
    EngineConfig cfg = withSounds();
    // From here the engine owns the audio, and the local pointer is empty and must not be used
    // again.
    cfg.audio = std::move(audio);
    Engine engine(std::move(cfg));
    engine.step(1.f / 60);
    EXPECT_EQ(countAudioLines(engine.log()), 1);

    // The engine's sources play through it.
    engine.scenes().registerScene("Shop", [](Scene& s) {
        auto& src = s.create("Bell").add<SoundSource>();
        src.clip = "task_complete";
    });
    engine.scenes().loadNow("Shop");
    auto* bell = engine.scenes().active().find("Bell")->get<SoundSource>();
    bell->play();
    EXPECT_TRUE(bell->isPlaying());
}

TEST(SdlAudio, MutedItTracksVoicesForTheClipsLengthsAndPlaysNothing) {
    Engine engine(withSounds());
    SdlAudio audio("", false);
    audio.attachTo(engine);  // its log and sound folder
    EXPECT_EQ(audio.output(), SdlAudio::Output::Silent);
    const double length = HeadlessAudio::wavSeconds(std::string(CS_SOUND_DIR) + "/pickup_1.wav");
    ASSERT_GT(length, 0);
    int pickup = audio.play("pickup_1", 1, false);
    int hum = audio.play("dryer_loop", 1, true);
    ASSERT_GT(pickup, 0);
    EXPECT_TRUE(audio.isPlaying(pickup));
    for (double t = 0; t < length + 0.05; t += 1.0 / 60) audio.update(1.f / 60);
    EXPECT_FALSE(audio.isPlaying(pickup));
    EXPECT_TRUE(audio.isPlaying(hum));
    audio.stop(hum);
    EXPECT_FALSE(audio.isPlaying(hum));
}

// Decoding on a thread of its own, as the window does: what is asked for starts once decoded,
// unless it is a short effect that would come too late, was stopped meanwhile, or is missing.
TEST_F(OpenDummyAudio, ClipsDecodedInTheBackgroundStartWhenReadyAndLateEffectsAreDropped) {
    audio.decodeInBackground();
    struct Case {
        const char* clip;
        bool loop;
        float waited;  // seconds between the ask and the update that finds it decoded
        bool plays;
    };
    const float late = static_cast<float>(SdlAudio::kLateEffectSeconds) + 0.1f;
    const Case cases[] = {
        {"click_1", false, 0.02f, true},
        {"pop_1", false, late, false},
        {"music_menu", true, late, true},
        {"no_such_clip", false, 0.02f, false},
    };
    for (const Case& c : cases) {
        int voice = audio.play(c.clip, 1, c.loop);
        ASSERT_NE(voice, 0) << c.clip;
        EXPECT_TRUE(audio.isPlaying(voice)) << c.clip << " is on its way";
        audio.waitForDecoding();
        audio.update(c.waited);
        EXPECT_EQ(audio.isPlaying(voice), c.plays) << c.clip;
        audio.stop(voice);
    }
    int errors = 0;
    for (const auto& line : engine.log().lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1) << "the missing clip, once";
    EXPECT_EQ(audio.play("no_such_clip", 1, false), 0) << "known to be missing: nothing to wait for";

    // Stopped before it was decoded: it never starts. Asked for while paused: it starts paused.
    int hum = audio.play("dryer_loop", 1, true);
    audio.stop(hum);
    audio.pauseAll(true);
    int music = audio.play("music_selection", 0.5f, true);
    audio.setVolume(music, 0.2f);
    audio.waitForDecoding();
    audio.update(0.02f);
    EXPECT_FALSE(audio.isPlaying(hum));
    EXPECT_TRUE(audio.isPlaying(music)) << "paused is not stopped";
    audio.pauseAll(false);
    int again = audio.play("dryer_loop", 1, true);
    EXPECT_TRUE(again > 0 && again < SdlAudio::kLateVoiceBase) << "decoded meanwhile, kept for a while: plays at once";
    EXPECT_EQ(audio.loadedClips(), 5);
}

// The device opens on its own thread; here it is held back until the game has asked for music
// and a click, as the shop does on its first frame.
class LateOpening : public ::testing::TestWithParam<const char*> {};

TEST_P(LateOpening, MusicAskedForBeforeTheDeviceOpensStartsWhenItDoesAndAClickIsDropped) {
    AudioDriverEnv env(GetParam());
    std::promise<void> release;
    // A shared future can be copied into the lambda, which a plain one cannot. The opening thread
    // blocks on that copy until the promise is fulfilled.
    std::shared_future<void> released = release.get_future().share();
    auto audio = std::make_unique<SdlAudio>(CS_SOUND_DIR, true, [released] { released.wait(); });
    // The unique_ptr is moved into the engine below, so this plain pointer is how the test still
    // reaches the audio. It is valid as long as the engine lives.
    SdlAudio* device = audio.get();
    EngineConfig cfg = withSounds();
    cfg.audio = std::move(audio);
    Engine engine(std::move(cfg));

    // A step has to finish while the device is still held back; if the engine waited for it, the
    // test would hang here.
    engine.step(1.f / 60);
    ASSERT_EQ(device->output(), SdlAudio::Output::Opening);
    int music = device->play("music_menu", 0.5f, true);
    int hum = device->play("dryer_loop", 0.5f, true);
    EXPECT_EQ(device->play("click_1", 1, false), 0) << "a short effect asked for meanwhile is dropped";
    ASSERT_GT(music, 0);
    EXPECT_TRUE(device->isPlaying(music)) << "it is on its way";
    device->stop(hum);
    EXPECT_FALSE(device->isPlaying(hum));
    // Paused before the device exists, so the pause has to be remembered and applied to the music
    // when it starts.
    device->pauseAll(true);

    release.set_value();
    device->waitUntilOpen();
    const bool named = std::string(GetParam()) == "dummy";
    // The dummy driver counts as a real Device when it was asked for by name, and as DummyDriver
    // only when it stands in for one that failed.
    EXPECT_EQ(device->output(), named ? SdlAudio::Output::Device : SdlAudio::Output::DummyDriver);
    EXPECT_TRUE(device->isPlaying(music)) << "the music started, paused as the game is";
    EXPECT_FALSE(device->isPlaying(hum)) << "a sound stopped before the device opened never starts";
    device->pauseAll(false);
    device->setVolume(music, 0.2f);
    EXPECT_TRUE(device->isPlaying(music));
    device->stop(music);
    EXPECT_FALSE(device->isPlaying(music));
    EXPECT_GT(device->play("click_1", 1, false), 0) << "once open, effects play";
    // A line about the driver is passed on to the log while the engine runs, so one more step
    // comes before counting.
    engine.step(1.f / 60);
    EXPECT_EQ(countAudioLines(engine.log()), named ? 0 : 1);
}

// Asked for by name, and a broken setting that falls back to the dummy driver with its line.
INSTANTIATE_TEST_SUITE_P(Drivers, LateOpening, ::testing::Values("dummy", "no-such-driver"));
