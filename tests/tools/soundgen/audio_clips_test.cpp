// The generated clips: all there, in the game's format, of sensible lengths, and heard by the
// headless device for as long as they last.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/HeadlessAudio.h"
#include "tests/tools/soundgen/audio_wav_reader.h"
#include "tools/soundgen/SoundNames.h"

using namespace cs;
using cs::testing_audio::readWav;
using cs::testing_audio::soundPath;

TEST(SoundClips, EveryListedClipIsA16BitMonoWavAt44k) {
    for (const char* name : sounds::kAll) {
        SCOPED_TRACE(name);
        auto wav = readWav(soundPath(name));
        // Ends the test at the first unreadable clip, as its header fields would mean nothing.
        ASSERT_TRUE(wav.ok);
        // Format 1 in a WAV header is uncompressed PCM.
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.bitsPerSample, 16);
    }
}

TEST(SoundClips, LengthsSuitWhatTheyAreFor) {
    struct Kind { std::string prefix; double minSeconds, maxSeconds; };
    // Each prefix sets the shortest and longest length allowed, in seconds. A clip that matches no
    // row fails the test, so a new kind of sound needs a row here.
    const Kind kinds[] = {
        {"click_", 0.02, 0.15}, {"pop_", 0.05, 0.3}, {"pickup_", 0.05, 0.4}, {"apply_", 0.1, 0.6},
        {"task_complete", 0.5, 2.0}, {"level_complete", 1.0, 3.5}, {"sparkle_", 0.3, 1.5},
        {"appreciation_", 0.4, 1.5}, {"enter_", 0.2, 1.0}, {"wrong_", 0.2, 0.8}, {"customer_", 0.3, 1.2},
        {"coins", 0.8, 2.5}, {"spray_loop", 1.0, 4.0}, {"dryer_loop", 1.0, 4.0}, {"glue_loop", 1.0, 4.0},
        {"glitter_loop", 1.0, 4.0},
        {"music_", 16.0, 24.0},
    };
    for (const char* name : sounds::kAll) {
        SCOPED_TRACE(name);
        const std::string clip = name;
        const Kind* kind = nullptr;
        // The search doesn't stop at a match, so if two prefixes fitted a name the later row would
        // count.
        for (const Kind& k : kinds)
            if (clip.compare(0, k.prefix.size(), k.prefix) == 0) kind = &k;
        ASSERT_NE(kind, nullptr) << "a clip of no known kind";
        double seconds = HeadlessAudio::wavSeconds(soundPath(name));
        EXPECT_GE(seconds, kind->minSeconds);
        EXPECT_LE(seconds, kind->maxSeconds);
        // The engine's length and the one from the tests' own reader must agree, so a mistake in
        // either shows up.
        EXPECT_DOUBLE_EQ(seconds, readWav(soundPath(name)).seconds());
    }
}

TEST(SoundClips, HeadlessVoicesLastAsLongAsTheirClips) {
    HeadlessAudio audio(CS_SOUND_DIR);
    const double click = HeadlessAudio::wavSeconds(soundPath("click_1"));
    const double fanfare = HeadlessAudio::wavSeconds(soundPath("level_complete"));
    int a = audio.play("click_1", 1, false);
    int b = audio.play("level_complete", 1, false);
    int music = audio.play("music_menu", 0.5f, true);
    const float frame = 1.f / 60;
    double t = 0;
    // Advances in whole frames and never past the given time, so it can stop almost a frame,
    // 0.0167 s, short. The margins of 0.02 s below are wider than that: a run to click + 0.02
    // still ends at least 0.003 s after the click is over. The clock t carries on from one call to
    // the next.
    auto runTo = [&](double until) {
        while (t + frame <= until) {
            audio.update(frame);
            t += frame;
        }
    };
    runTo(click - 0.02);
    EXPECT_TRUE(audio.isPlaying(a));
    runTo(click + 0.02);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    runTo(fanfare + 0.02);
    EXPECT_FALSE(audio.isPlaying(b));
    // Music clips may last 24 s at most by the length test above, so 60 s takes the voice past its
    // end at least twice.
    runTo(60);
    EXPECT_TRUE(audio.isPlaying(music)) << "a looping voice plays until stopped";
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
}

TEST(SoundClips, AMissingClipReadsAsNoLength) {
    EXPECT_EQ(HeadlessAudio::wavSeconds(soundPath("no_such_clip")), 0);
}
