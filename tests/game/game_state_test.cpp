/*
 * Exercises the coin balance, the day count and the player's choices held by the game manager,
 * each test in its own TestWorld. Coins and days are changed through the manager and checked there
 * or straight in the settings under totalCoinsValue and daysValue. The mode and phone choices are
 * plain fields on the one instance, so they last as long as that instance does.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/headless/TestWorld.h"
#include "engine/platform/Settings.h"
#include "game/shell/GameManager.h"

using namespace cs;

TEST(GameState, CoinBalanceLivesInTheSettingsStore) {
    TestWorld w;
    GameManager& gm = GameManager::Instance(w.engine());
    EXPECT_EQ(gm.GetCoinsValue(), 0) << "fresh install";
    gm.AddCoins(50);
    EXPECT_EQ(w.settings().getInt("totalCoinsValue"), 50);
    gm.AddCoins(-30);
    EXPECT_EQ(gm.GetCoinsValue(), 20);
    // 20 - 30 would give -10, so the result must be held at 0, not stored as a debt.
    gm.AddCoins(-30);
    EXPECT_EQ(gm.GetCoinsValue(), 0) << "spending stops at zero";
    w.settings().setInt("totalCoinsValue", 7);  // another writer: no cache in between
    EXPECT_EQ(gm.GetCoinsValue(), 7);
}

TEST(GameState, DayCounterAddsUp) {
    TestWorld w;
    w.settings().setInt("daysValue", 3);
    GameManager::Instance(w.engine()).AddDays(2);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetDaysValue(), 5);
    EXPECT_EQ(w.settings().getInt("daysValue"), 5);
}

TEST(GameState, TheBalanceStopsAtItsLargestValueInsteadOfWrapping) {
    TestWorld w;
    w.settings().setInt("totalCoinsValue", INT_MAX - 5);
    GameManager::Instance(w.engine()).AddCoins(99);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), GameManager::kMaxCoins);
    GameManager::Instance(w.engine()).AddCoins(-1);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), INT_MAX - 1);
    // INT_MAX - 1 plus INT_MIN is -2, which ends at 0. INT_MIN has no positive counterpart in an
    // int, so code that negates the amount would overflow here.
    GameManager::Instance(w.engine()).AddCoins(INT_MIN);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), 0);
    w.settings().setInt("daysValue", INT_MAX);
    GameManager::Instance(w.engine()).AddDays(1);
    EXPECT_EQ(GameManager::Instance(w.engine()).GetDaysValue(), INT_MAX);
}

TEST(GameState, OneInstanceWhoseChoicesSurviveSceneLoads) {
    TestWorld w;
    w.engine().scenes().registerScene("One", [](Scene&) {});
    w.engine().scenes().registerScene("Two", [](Scene&) {});
    w.load("One");
    GameManager& first = GameManager::Instance(w.engine());
    first.selectedMode = 3;
    first.selectedPhone = 8;
    w.engine().scenes().load("Two");
    w.step();
    // Comparing addresses proves it is the same object, not a new one with copied values.
    EXPECT_EQ(&GameManager::Instance(w.engine()), &first);
    EXPECT_EQ(GameManager::Instance(w.engine()).selectedMode, 3);
    EXPECT_EQ(GameManager::Instance(w.engine()).selectedPhone, 8);
}
