/*
 * Holds the mode table to what the game does with it: each row's card is tapped and the scene that
 * opens is compared with the row, then ids and scenes are checked for duplicates and looked up
 * again. The autoplay tests follow a mode name from the command line to its row, and then a run
 * that walks into a mode and back out. Loops over the table take in a new row by themselves, but
 * the name tests spell the ids out and must be kept in step with it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "content/modes/ModeTable.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/GameManager.h"

using namespace cs;
using cs::testing::GameWorld;

TEST(ModeTable, EveryCardLoadsItsRowsSceneWithItsChecklistOrAPlaceholderNamingIt) {
    for (const content::ModeRow& row : content::modeRows()) {
        SCOPED_TRACE(row.id);
        // A fresh world for each row, so no selection, scene or log carries over from the card
        // before.
        GameWorld w;
        w.load("ModeSelection");
        w.step();
        Object& card = w.object(content::modeCardName(row));
        EXPECT_EQ(card.findDeep("Name")->get<Text>()->text, row.label);
        w.tap(card);
        EXPECT_EQ(GameManager::Instance(w.engine()).selectedMode, content::modeNumber(row));
        // The tap only starts the change of scene; the game has to run on before the new scene can
        // be asked for.
        w.runFor(3.1);
        ASSERT_EQ(w.activeScene(), row.scene);
        w.step();
        // A row with a build must open a paint scene that takes its checklist and music from the
        // row. A row without one must open a placeholder with the row's label and a working way
        // back.
        if (row.build) {
            PaintScene* scene = findFirst<PaintScene>(w.engine());
            ASSERT_NE(scene, nullptr);
            EXPECT_EQ(scene->topBarToolStatus.size(), row.checklist.size()) << "one box per step of the row";
            EXPECT_EQ(scene->backgroundMusic, row.music);
        } else {
            EXPECT_EQ(w.object("Title").get<Text>()->text, row.label);
            w.tap(w.object("BackButton"));
            w.runFor(4);
            EXPECT_NE(w.activeScene(), row.scene) << "the placeholder leads back";
        }
    }
}

TEST(ModeTable, IdsScenesAndCardsAreUnique) {
    std::set<std::string> ids, scenes;
    for (const content::ModeRow& row : content::modeRows()) {
        // The second part of insert's result tells whether the key was new, so a duplicate fails
        // at the row that repeats it.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_TRUE(scenes.insert(row.scene).second) << row.scene;
        // Compares addresses: the lookup has to return this very row of the table, not an equal
        // one.
        EXPECT_EQ(content::modeById(row.id), &row);
        EXPECT_EQ(content::modeByScene(row.scene), &row);
        EXPECT_FALSE(row.checklist.empty()) << row.id;
    }
    EXPECT_EQ(content::modeById("Spray"), nullptr) << "ids are lower case, scene names are not";
}

TEST(AutoplayMode, NamesFromTheCommandLine) {
    struct Case {
        const char* name;
        const char* scene;  // nullptr: refused
    };
    // Names are matched exactly: "Spray" fails by its capital and "pop-it" by its hyphen, though
    // both resemble a real id.
    const Case cases[] = {{"spray", "Spray"},   {"acrylic", "Acrylic"}, {"popit", "Popit"}, {"fillup", "FillUp"},
                          {"marble", "Marble"}, {"Spray", nullptr},     {"pop-it", nullptr}, {"", nullptr},
                          {"glitter", nullptr}};
    for (const Case& c : cases) {
        std::string error;
        const content::ModeRow* row = app::parseAutoplayMode(c.name, error);
        if (c.scene) {
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_STREQ(row->scene, c.scene);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_EQ(row, nullptr) << c.name;
            EXPECT_NE(error.find(std::string("\"") + c.name + "\""), std::string::npos) << error;
            // The list is matched as one string, so its order and separators count as well as the
            // names.
            EXPECT_NE(error.find("spray, acrylic, popit, fillup, marble"), std::string::npos) << error;
        }
    }
}

TEST(AutoplayMode, EveryDriverBelongsToAModeAndSprayHasOne) {
    for (const app::ModeDriverRow& d : app::modeDrivers()) EXPECT_NE(content::modeById(d.mode), nullptr) << d.mode;
    EXPECT_NE(app::driverFor(*content::modeById("spray")), nullptr);
}

// A mode without a driver yet is still walked into and left through its back button.
TEST(AutoplayMode, AModeWithoutADriverIsVisitedAndLeft) {
    GameWorld w;
    w.load("Splash");
    app::Autoplay& player = app::Autoplay::attach(w.engine(), false, content::modeById("marble"));
    // Fatal on a timeout, because the way back means nothing if the mode was never reached.
    ASSERT_TRUE(w.runUntil([&] { return w.activeScene() == "Marble"; }, 90));
    EXPECT_TRUE(w.log().contains("Autoplay: picks the marble mode"));
    EXPECT_TRUE(w.runUntil([&] { return w.activeScene() == "MainMenu"; }, 30));
    EXPECT_EQ(player.casesFinished, 0);
}
