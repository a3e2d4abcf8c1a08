/*
 * Checks an analytics log that keeps its lines both in memory and in a file, and a parts check
 * that answers on a later frame. The fixture gives a test an emptied folder and a fixed clock, so
 * whole lines can be compared, times included. The log tests set the folder first, then switch
 * collection on and record events. The parts tests step the world by hand to see when the answer
 * comes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/headless/TestWorld.h"
#include "sdk/analytics/Recorder.h"
#include "tests/TempPath.h"

using namespace cs;
using analytics::Event;
using analytics::PartsStatus;
using analytics::Recorder;

namespace {

struct RecorderTest : ::testing::Test {
    TestWorld w;
    // Members are initialised in the order they are declared, so the world must stay above this
    // line, which asks its engine for the recorder.
    Recorder& recorder = Recorder::of(w.engine());
    std::filesystem::path folder = cs::testing::tempPath(
        std::string("cs_analytics_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        // The recorder appends to an existing log, so a file left by a run that broke off would
        // add lines to the expected ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // 2026-12-23 17:40:05 UTC
        w.clock().set(Clock::TimePoint{std::chrono::seconds(1798047605)});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::vector<std::string> fileLines() {
        std::vector<std::string> out;
        std::ifstream in(folder / Recorder::kFileName);
        // If the file is missing, the first getline fails and the result is empty.
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

}  // namespace

TEST_F(RecorderTest, RecordsNothingUntilCollectionIsOnAndNothingAfterItIsOff) {
    recorder.setFolder(folder.string());
    // Dropped, not held back for later: the expected lines contain the spray event once, from the
    // second call.
    recorder.record({"case_started", {{"mode", "spray"}}});
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / Recorder::kFileName)) << "no file before collection";

    recorder.setCollecting(true);
    recorder.record({"case_started", {{"mode", "spray"}}});
    recorder.setCollecting(false);
    recorder.record({"case_started", {{"mode", "marble"}}});
    recorder.setCollecting(true);  // on again: the same session
    recorder.record({"purchase", {{"item", "foorPlayerPref"}, {"price", "150"}}});

    // The first switch-on writes session_start, the second writes nothing, and the marble event
    // recorded between them is lost.
    const std::vector<std::string> expected = {
        "2026-12-23T17:40:05Z session_start",
        "2026-12-23T17:40:05Z case_started mode=spray",
        "2026-12-23T17:40:05Z purchase item=foorPlayerPref price=150",
    };
    EXPECT_EQ(recorder.lines(), expected);
    EXPECT_EQ(fileLines(), expected) << "the developer's file holds the same lines";
}

TEST_F(RecorderTest, AppendsToTheLogOfEarlierRuns) {
    {
        // The inner block closes the stream, so the line is in the file before the recorder opens
        // it.
        std::ofstream earlier(folder / Recorder::kFileName);
        earlier << "2026-12-22T09:00:00Z session_start\n";
    }
    recorder.setFolder(folder.string());
    recorder.setCollecting(true);
    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2026-12-22T09:00:00Z session_start");
    EXPECT_EQ(lines[1], "2026-12-23T17:40:05Z session_start");
}

TEST_F(RecorderTest, AnUnwritableFolderIsSaidOnceAndTheRunKeepsItsLines) {
    // SetUp creates only the folder itself, so neither of these levels exists and the write is
    // expected to fail.
    recorder.setFolder((folder / "missing" / "deeper").string());
    recorder.setCollecting(true);
    recorder.record({"ad_shown", {{"format", "interstitial"}}});
    EXPECT_EQ(recorder.lines().size(), 2u);
    int errors = 0;
    // rfind from position 0 can match only at the very start, so this adds 1 for each error line
    // with that prefix. Two lines were recorded, yet one error is allowed.
    for (auto& l : w.log().lines()) errors += l.level == LogLevel::Error && l.text.rfind("Analytics: cannot write ", 0) == 0;
    EXPECT_EQ(errors, 1);
}

TEST(EventLine, KeepsEachDetailOnOneWord) {
    // The space and the line break each become an underscore, since either would split the value
    // when the line is read back by words.
    Event e{"purchase", {{"item", "pink sofa\nnew"}, {"price", "99"}}};
    EXPECT_EQ(analytics::formatEventLine(e, 0), "1970-01-01T00:00:00Z purchase item=pink_sofa_new price=99");
}

TEST(PartsCheck, AnswersAtTheNextFrameWithTheStatusSet) {
    TestWorld w;
    Recorder& recorder = Recorder::of(w.engine());
    for (PartsStatus s : {PartsStatus::Available, PartsStatus::MissingParts, PartsStatus::PartsUpdating}) {
        recorder.setPartsStatus(s);
        int answers = 0;
        // A status that is not in the tested list, so a match below proves the callback wrote it.
        PartsStatus got = PartsStatus::UnknownFailure;
        recorder.checkParts([&](PartsStatus status) {
            got = status;
            ++answers;
        });
        recorder.setPartsStatus(PartsStatus::OutdatedParts);  // what the device had when asked counts
        EXPECT_EQ(answers, 0) << "not at once";
        w.step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(got, s);
        PartsStatus back;
        ASSERT_TRUE(analytics::fromName(analytics::nameOf(s), back));
        EXPECT_EQ(back, s);
    }
}

TEST(PartsCheck, ACheckStillOutWhenTheGameEndsIsWaitedFor) {
    bool answered = false;
    {
        // The world is destroyed at the end of this block without a single step. The flag lives
        // outside, so the callback's reference stays valid throughout.
        TestWorld w;
        Recorder::of(w.engine()).checkParts([&](PartsStatus) { answered = true; });
    }
    EXPECT_FALSE(answered) << "no answer after the engine is gone";
}
