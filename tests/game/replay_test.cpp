/*
 * Checks that recorded input brings back the same session, and that a tape is read strictly and
 * refused with a reason. One test records a session played by the autoplay driver, then feeds the
 * tape to a second world with the same seed and no driver, and compares log and coins. The others
 * build tapes by hand and match the errors or the events read back. Frame numbers tie the two
 * sides together: input is stored under the count after a step, so playback looks up the count
 * plus one before it steps.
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

// Drops the driver's own lines, which only the recorded run has. Searching backwards from position
// 0 tests the start of the line alone, so a line that mentions the driver further on is kept.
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
        // The recording world lives only in this block, so it is gone before the replay builds its
        // own.
        TestWorld::Options o;
        o.seed = 21;
        GameWorld w(o);
        w.load("Splash");
        app::Autoplay::attach(w.engine());
        app::InputTape tape;
        tape.seed = 21;
        tape.scene = "Splash";
        // Runs 4200 frames. The replay must run exactly as many, or its log and coins would stand
        // at another moment.
        for (int f = 0; f < 60 * 70; ++f) {
            w.step();
            const auto& events = w.engine().input().frameEvents();
            // Stored under the count the step has just reached, and copied, because the next step
            // brings other events. Frames without input get no entry.
            if (!events.empty()) tape.frames[w.time().frameCount] = events;
        }
        ASSERT_TRUE(tape.save(file));
        recorded = gameLines(w.log());
        coins = GameManager::Instance(w.engine()).GetCoinsValue();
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
        // The count has not advanced yet: input recorded in frame 30 is sent while it is still 29,
        // and the step then makes it 30.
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
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), coins);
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

// Each field of a recorded input file is read as strictly as the command line reads its own,
// and the file and its lines have a bound: anything else is refused with the reason.
TEST(Replay, EveryFieldOfATapeHasOneBound) {
    auto file = cs::testing::tempPath("cs_fields.tape").string();
    const std::string head = "casestudio-input 1 seed 3 scene Splash\n";
    struct Case {
        std::string text;
        const char* error;  // a part of the reason; empty: read
    };
    // The edges come in pairs. Frame 5184000 is read and 5184001 refused; the largest 64-bit seed
    // is read and one more refused. Spacing counts too: a doubled space in the header or one at
    // the end of an event line is enough for a refusal.
    const Case cases[] = {
        {head + "12 D 100 200\n5184000 U -100000 100000\n", ""},
        {"casestudio-input 1 seed 18446744073709551615\n", ""},
        {"casestudio-input 1 seed -1 scene Splash\n", "not a recorded input file"},
        {"casestudio-input 1 seed 18446744073709551616\n", "not a recorded input file"},
        {"casestudio-input 1 seed 0x10\n", "not a recorded input file"},
        {"casestudio-input 1 seed 3 scene Splash junk\n", "not a recorded input file"},
        {"casestudio-input 1 seed 3 scene\n", "not a recorded input file"},
        {"casestudio-input 1  seed 3\n", "not a recorded input file"},
        {"casestudio-input 2 seed 3\n", "not a recorded input file"},
        {head + "12 D 100 200 junk\n", "line 2 is malformed"},
        {head + "12 D 100 200 \n", "line 2 is malformed"},
        {head + "-1 D 100 200\n", "line 2 is malformed"},
        {head + "5184001 D 100 200\n", "line 2 is malformed"},
        {head + "12 DM 100 200\n", "line 2 is malformed"},
        {head + "12 D nan 200\n", "line 2 is malformed"},
        {head + "12 D 100 1e9\n", "line 2 is malformed"},
        {head + "12 D 0x10 200\n", "line 2 is malformed"},
        {head + "12 D 100\n", "line 2 is malformed"},
        {head + "12 D 100 200\n" + std::string(300, '7') + "\n", "line 3 is longer than 200 characters"},
    };
    for (const Case& c : cases) {
        {
            // Binary mode writes the line ends just as given, and the block closes the file before
            // it is loaded.
            std::ofstream f(file, std::ios::binary);
            f << c.text;
        }
        app::InputTape tape;
        std::string error;
        const bool read = app::InputTape::load(file, tape, error);
        // Cut to 60 characters to keep failure messages short, the overlong line's above all.
        const std::string shown = c.text.substr(0, 60);
        // An empty reason in the table means that the tape must be read.
        EXPECT_EQ(read, *c.error == '\0') << shown << ": " << error;
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << shown << " gave: " << error;
        }
    }
    // A file larger than the bound is refused before a byte of it is read.
    std::filesystem::resize_file(file, app::InputTape::kMaxBytes + 1);
    // The file is now one byte over the limit and still begins with the last case's text, whose
    // third line is too long. The message about size therefore shows that the size was checked
    // first.
    app::InputTape big;
    std::string tooLarge;
    EXPECT_FALSE(app::InputTape::load(file, big, tooLarge));
    EXPECT_NE(tooLarge.find("larger than 64 MB"), std::string::npos) << tooLarge;
    std::filesystem::remove(file);
    // A device that never ends is cut off at the first overlong line, not read into memory.
    app::InputTape tape;
    std::string error;
    EXPECT_FALSE(app::InputTape::load("/dev/zero", tape, error));
    // The zeros hold no line end, so the first line grows until it passes the bound.
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

TEST(Replay, ATapeThatCannotBeWrittenWholeSaysWhy) {
    app::InputTape tape;
    tape.frames[3] = {{Input::EventKind::Down, {1, 2}}};
    std::string error;
    // This device can be opened but refuses the data, so the failure comes from the writing. The
    // path below fails earlier, as its folder does not exist.
    EXPECT_FALSE(tape.save("/dev/full", error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_FALSE(tape.save(cs::testing::tempPath("no_such_folder/x.tape").string(), error));
}

TEST(Replay, TheBackKeyIsRecordedAndPlayedAgainInItsFrame) {
    // The process id keeps test runs at the same time from sharing one file.
    auto file = (std::filesystem::temp_directory_path() / ("cs_back_key_" + std::to_string(::getpid()) + ".tape")).string();
    {
        app::InputTape tape;
        tape.scene = "MainMenu";
        // Two events in one frame: both must survive the file, in this order, as the check on
        // index 1 shows.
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
    // Stops right after the step that reaches frame 30, so the key is asked for in the very frame
    // it was played in.
    while (w.time().frameCount < 30) {
        // Events are queued whole, with their kind, so the back key needs no branch of its own.
        auto it = tape.frames.find(w.time().frameCount + 1);
        if (it != tape.frames.end())
            for (auto& e : it->second) w.engine().input().queue(e);
        w.step();
    }
    EXPECT_TRUE(w.engine().input().backPressed());
    w.runFor(1.1);
    EXPECT_TRUE(w.shown("ExitDialogue")) << "the shop heard the key";
}
