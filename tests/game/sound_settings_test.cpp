// The shop's settings: the sound and music switches are stored, heard at once, hold across a
// restart and in every scene, and a sound that starts while switched off stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameWorld.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundSwitches.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// Whether a clip whose name starts with `prefix` can be heard now.
bool heard(GameWorld& w, const std::string& prefix) {
    // Audible differs from playing: a source can run while its switch keeps it silent. The cast to
    // a reference throws if the engine's audio is not the headless one.
    auto clips = dynamic_cast<HeadlessAudio&>(w.engine().audio()).audibleClips();
    return std::any_of(clips.begin(), clips.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on and
// may report further failures.
void openSettings(GameWorld& w) {
    w.tap(w.object("SettingsButton"));
    w.runFor(1.1);  // the pop-in
    ASSERT_TRUE(w.shown("SettingsDialogue"));
}

// Reads the label the player sees, which the tests check separately from the stored value.
std::string switchState(GameWorld& w, const std::string& row) {
    return w.object(row).find("Switch")->find("State")->get<Text>()->text;
}

struct SoundSettings : ::testing::Test {
    // One file per test process: the tests run side by side.
    std::string file = (std::filesystem::temp_directory_path() /
                        ("cs_sound_settings_" + std::to_string(::getpid()) + ".db")).string();
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
    // Only worlds built with these options share the file, as a game and its restart do.
    TestWorld::Options withFile() {
        TestWorld::Options o;
        o.settingsFile = file;
        return o;
    }
};

}  // namespace

TEST_F(SoundSettings, MusicSwitchIsStoredAndHeardAtOnceWhileEffectsPlayOn) {
    GameWorld w;
    w.load("MainMenu");
    w.step(2);
    ASSERT_TRUE(heard(w, "music_menu"));
    openSettings(w);
    EXPECT_EQ(switchState(w, "MusicRow"), "On");

    w.tap(w.object("MusicRow"));
    EXPECT_FALSE(heard(w, "music_menu"));
    // The click heard here comes from the tap on the row itself, which shows that the music switch
    // leaves effects alone.
    EXPECT_TRUE(heard(w, "click_")) << "the effects are still on";
    // The default of -1 tells a key that was never written from a stored 0, which means off.
    EXPECT_EQ(w.settings().getInt(soundSwitches::kMusicKey, -1), 0);
    EXPECT_EQ(switchState(w, "MusicRow"), "Off");
    EXPECT_EQ(switchState(w, "SoundRow"), "On");

    w.tap(w.object("MusicRow"));
    EXPECT_TRUE(heard(w, "music_menu")) << "the music comes back where it was";
    EXPECT_EQ(w.settings().getInt(soundSwitches::kMusicKey, -1), 1);
}

TEST_F(SoundSettings, EffectsSwitchedOffSilenceClicksAndSoundsThatStartLater) {
    GameWorld w;
    w.load("MainMenu");
    w.step(2);
    openSettings(w);
    w.tap(w.object("SoundRow"));
    EXPECT_EQ(w.settings().getInt(soundSwitches::kEffectsKey, -1), 0);
    EXPECT_FALSE(heard(w, "click_")) << "switching sound off makes no sound";
    w.tap(w.object("CloseSettings"));
    EXPECT_FALSE(heard(w, "click_"));

    // The customer arrives at the desk (the visit waited while the settings covered the shop):
    // the voice plays, silently.
    w.runUntil([&] { return SoundManager::live(w.engine())->customerArriveSound->playCount() > 0; }, 8);
    ASSERT_EQ(SoundManager::live(w.engine())->customerArriveSound->playCount(), 1);
    EXPECT_FALSE(heard(w, "customer_arrive"));
    EXPECT_TRUE(heard(w, "music_menu")) << "music has its own switch";
}

TEST_F(SoundSettings, TheChoiceHoldsAcrossARestartAndInEveryScene) {
    {
        GameWorld w(withFile());
        w.load("MainMenu");
        w.step(2);
        openSettings(w);
        w.tap(w.object("MusicRow"));
    }
    GameWorld w(withFile());
    w.load("MainMenu");
    w.step(2);
    EXPECT_TRUE(SoundManager::live(w.engine())->bgMainMenu->isPlaying());
    EXPECT_FALSE(heard(w, "music_menu")) << "music started while switched off stays silent";
    openSettings(w);
    EXPECT_EQ(switchState(w, "MusicRow"), "Off");
    EXPECT_EQ(switchState(w, "SoundRow"), "On");

    w.engine().scenes().load("ModeSelection");
    w.step(2);
    ASSERT_EQ(w.activeScene(), "ModeSelection");
    EXPECT_TRUE(SoundManager::live(w.engine())->bgSelection->isPlaying());
    EXPECT_FALSE(heard(w, "music_selection"));
    w.tap(w.object("ModeSpray"));
    EXPECT_TRUE(heard(w, "click_")) << "the effects stayed on";
}
