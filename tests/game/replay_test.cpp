/*
 * Records the pointer events of an autoplayed session frame by frame, saves them as a tape, and
 * feeds them into a fresh world with the same seed and scene; both runs must end with the same log
 * lines and coins. Two smaller tests cover a tape that cannot be loaded and a back key that must
 * arrive in its own frame.
 */
#include "tests/TempPath.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "app/driver/InputTape.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// Drops the lines that start with "Autoplay: ", because the driver is attached only in the
// recording run and its lines would make the two logs differ.
std::vector<std::string> gameLines(Log& log) {
    std::vector<std::string> out;
    for (auto& l : log.lines())
        if (l.text.rfind("Autoplay: ", 0) != 0) out.push_back(formatLogLine(l));
    return out;
}

}  // namespace

TEST(Replay, RecordedPointerInputPlaysTheSameSessionAgain) {
    auto file = cs::testing::tempPath("cs_replay_test.tape").string();
    std::vector<std::string> recorded;
    int coins = 0;
    {
        TestWorld::Options o;
        o.seed = 21;
        GameWorld w(o);
        w.load("Splash");
        app::Autoplay::attach();
        app::InputTape tape;
        tape.seed = 21;
        tape.scene = "Splash";
        for (int f = 0; f < 60 * 70; ++f) {
            w.step();
            const auto& events = w.engine().input().frameEvents();
            // The key is the counter after the step, so events handled while it goes from 29 to 30
            // are stored under 30. The replay therefore looks up frameCount + 1 before it steps.
            if (!events.empty()) tape.frames[w.time().frameCount] = events;
        }
        ASSERT_TRUE(tape.save(file));
        recorded = gameLines(w.log());
        coins = GameManager::Instance().GetCoinsValue();
    }
    app::InputTape tape;
    std::string error;
    ASSERT_TRUE(app::InputTape::load(file, tape, error)) << error;
    EXPECT_EQ(tape.seed, 21u);
    EXPECT_EQ(tape.scene, "Splash");

    TestWorld::Options o;
    o.seed = tape.seed;
    GameWorld w(o);
    w.load(tape.scene);
    for (int f = 0; f < 60 * 70; ++f) {
        auto it = tape.frames.find(w.time().frameCount + 1);
        if (it != tape.frames.end())
            for (auto& e : it->second) {
                if (e.kind == Input::EventKind::Down) w.press(e.position);
                else if (e.kind == Input::EventKind::Move) w.moveTo(e.position);
                else w.release(e.position);
            }
        w.step();
    }
    EXPECT_EQ(gameLines(w.log()), recorded);
    EXPECT_EQ(GameManager::Instance().GetCoinsValue(), coins);
    std::filesystem::remove(file);
}

TEST(Replay, AMalformedTapeIsRefusedWithTheLine) {
    auto file = cs::testing::tempPath("cs_bad.tape").string();
    {
        std::ofstream f(file);
        f << "casestudio-input 1 seed 3 scene Splash\n12 D 100 200\n13 X 1 2\n";
    }
    app::InputTape tape;
    std::string error;
    EXPECT_FALSE(app::InputTape::load(file, tape, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(app::InputTape::load(file + ".missing", tape, error));
    std::filesystem::remove(file);
}

TEST(Replay, TheBackKeyIsRecordedAndPlayedAgainInItsFrame) {
    auto file = (std::filesystem::temp_directory_path() / ("cs_back_key_" + std::to_string(::getpid()) + ".tape")).string();
    {
        app::InputTape tape;
        tape.scene = "MainMenu";
        // The order within a frame must survive the file: the move comes back at index 0 and the
        // key at index 1.
        tape.frames[30] = {{Input::EventKind::Move, {100, 200}}, {Input::EventKind::Back, {100, 200}}};
        ASSERT_TRUE(tape.save(file));
    }
    app::InputTape tape;
    std::string error;
    ASSERT_TRUE(app::InputTape::load(file, tape, error)) << error;
    std::filesystem::remove(file);
    ASSERT_EQ(tape.frames[30].size(), 2u);
    EXPECT_EQ(tape.frames[30][1].kind, Input::EventKind::Back);

    GameWorld w;
    w.load(tape.scene);
    // Stops right after the step that makes frame 30, the one that received the queued key, so
    // backPressed() is read in that same frame.
    while (w.time().frameCount < 30) {
        auto it = tape.frames.find(w.time().frameCount + 1);
        if (it != tape.frames.end())
            for (auto& e : it->second) w.engine().input().queue(e);
        w.step();
    }
    EXPECT_TRUE(w.engine().input().backPressed());
    w.runFor(1.1);
    EXPECT_TRUE(w.shown("ExitDialogue")) << "the shop heard the key";
}
