// Values in a save that the game could never have written (edited, damaged or from another
// build): each is read as the nearest sound value, repaired in the file, and reported once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "GameWorld.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/shop/UpgradeShop.h"

using namespace cs;
using cs::testing::GameWorld;
namespace fs = std::filesystem;

namespace {

// Writes a row straight into a save file, as an editor or another build could.
void plant(const fs::path& save, const std::string& key, const std::string& type, const std::string& sqlValue) {
    // Lets the store create the file and its table. The handle is a temporary, released at the end
    // of this statement, before SQLite opens the file directly.
    SettingsStore::openFile(save.string())->setInt("AcceptPrivacy", 1);  // a sound file to start from
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.string().c_str(), &db), SQLITE_OK);
    const char* column = type == "int" ? "ivalue" : type == "float" ? "rvalue" : "tvalue";
    // The value is pasted in as SQL, so text has to bring its own quotes, as in 'lots', while
    // numbers stand bare. REPLACE overwrites a row that already has the key.
    std::string sql = "INSERT OR REPLACE INTO settings (key, type, " + std::string(column) + ") VALUES ('" + key +
                      "', '" + type + "', " + sqlValue + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives type and value together, such as "int 13", so a row repaired in value but left with the
// wrong type still fails.
std::string storedText(SettingsStore& s, const std::string& key) {
    for (auto& e : s.all())
        if (e.key == key) return e.type + " " + e.value;
    return "absent";
}

int linesAbout(Log& log, const std::string& key) {
    int n = 0;
    // The key is searched with its quotes, so a longer key that contains it is not counted.
    for (auto& l : log.lines())
        if (l.level == LogLevel::Error && l.text.find("\"" + key + "\"") != std::string::npos) ++n;
    return n;
}

UpgradeShop& openShop(GameWorld& w) {
    w.load("MainMenu");
    w.step();
    return *findFirst<UpgradeShop>(w.engine());
}

std::string coins(GameWorld& w) { return std::to_string(GameManager::Instance(w.engine()).GetCoinsValue()); }

// What the game makes of the value: a few words about what the player sees.
using Observe = std::function<std::string(GameWorld&)>;

const Observe kBalance = [](GameWorld& w) { return coins(w); };
// The planted save holds no coins, so after adding 100000 the missing part is the price: level -5
// is read as 0, shows 120 and costs 120. The label is read before the purchase, which moves the
// level on. This arithmetic fits the first call on a world; the caller ignores the result of the
// second.
const Observe kFloorPurchase = [](GameWorld& w) {
    UpgradeShop& shop = openShop(w);
    GameManager::Instance(w.engine()).AddCoins(100000);
    std::string label = shop.floorPriceTxt->text;
    shop.BuyFloorUpgrade();
    return label + ", paid " + std::to_string(100000 - GameManager::Instance(w.engine()).GetCoinsValue());
};
const Observe kWallLabel = [](GameWorld& w) { return openShop(w).wallPriceTxt->text; };
// Builds just enough interface for the unlock bar to take one step. %g drops trailing zeros, so
// the expected texts read "next 0.25" and "next 0".
const Observe kUnlockBar = [](GameWorld& w) {
    UiManager* ui = nullptr;
    w.loadFixture([&](Scene& s) {
        ui = &s.create("Ui").add<UiManager>();
        ui->dialogues = &s.create("Layer");
    });
    char buf[32];
    std::snprintf(buf, sizeof buf, "next %g", static_cast<double>(ui->showUnlockBarStep()));
    return std::string(buf);
};
const Observe kRateCount = [](GameWorld& w) {
    openShop(w);
    return std::to_string(w.settings().getInt("RateCount"));
};
const Observe kPrivacySet = [](GameWorld& w) {
    return w.settings().getFlag("PrivacyPolicy_Accept") ? std::string("second set") : std::string("first set");
};

// An item behind an unlock video: offered until its flag is 1.
const Observe kUnlockOffer = [](GameWorld& w) {
    // The object's name serves as the settings key for its unlock flag, so it must match the key
    // planted in the table.
    w.loadFixture([](Scene& s) { s.create("LockedSticker").add<RewardedVideoAdCaller>().isUnlock = true; });
    w.step();
    return w.find("LockedSticker") ? std::string("offered") : std::string("unlocked");
};

struct BadValue {
    const char* name;
    const char* key;
    const char* type;
    // An SQL literal, not plain text; see plant().
    const char* stored;
    Observe observe;
    const char* seen;      // what observe returns
    const char* repaired;  // the value in the file after that
};

}  // namespace

TEST(StoredValues, ABadValueIsReadAsTheNearestSoundOneRepairedAndReportedOnce) {
    // Out-of-range numbers go to the nearest limit and reals are rounded, so 12.6 becomes 13.
    // 9e999 is too large for a double and SQLite stores it as infinity, which is read as 0 and not
    // as a full bar. Where observing also changes the value, the last column includes that change:
    // floor level -5 becomes 0, and the purchase makes it 1.
    const BadValue cases[] = {
        {"BalanceBeyond32Bits", "totalCoinsValue", "int", "99999999999", kBalance, "2147483647", "int 2147483647"},
        {"NegativeBalance", "totalCoinsValue", "int", "-40", kBalance, "0", "int 0"},
        {"BalanceAsText", "totalCoinsValue", "string", "'lots'", kBalance, "0", "int 0"},
        {"BalanceAsRealNumber", "totalCoinsValue", "float", "12.6", kBalance, "13", "int 13"},
        {"NegativeFloorLevel", "foorPlayerPref", "int", "-5", kFloorPurchase, "120, paid 120", "int 1"},
        {"FloorLevelBeyondTheList", "foorPlayerPref", "int", "99", kFloorPurchase, "MAX REACHED, paid 0", "int 9"},
        {"WallLevelAsRealNumber", "wallPlayerPref", "float", "3.0", kWallLabel, "380", "int 3"},
        {"UnlockBarInfinite", "unlockBar", "float", "9e999", kUnlockBar, "next 0.25", "float 0"},
        {"UnlockBarPastFull", "unlockBar", "float", "7", kUnlockBar, "next 0", "float 0.75"},
        {"RateCountBelowOne", "RateCount", "int", "-3", kRateCount, "2", "int 2"},
        {"FlagOtherThanZeroOrOne", "PrivacyPolicy_Accept", "int", "7", kPrivacySet, "first set", "int 0"},
        {"UnlockFlagOtherThanZeroOrOne", "LockedSticker", "int", "4", kUnlockOffer, "offered", "int 0"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id keeps test runs going on at the same time out of each other's folders.
        fs::path dir = fs::temp_directory_path() / ("cs_values_" + std::string(c.name) + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::path save = dir / "settings.db";
        plant(save, c.key, c.type, c.stored);
        {
            TestWorld::Options o;
            o.settingsFile = save.string();
            GameWorld w(o);
            // Observing comes first, because the repair happens when the game reads the value.
            EXPECT_EQ(c.observe(w), c.seen);
            EXPECT_EQ(storedText(w.settings(), c.key), c.repaired);
            // A second round of reads on the repaired value must add no further error line.
            c.observe(w);
            EXPECT_EQ(linesAbout(w.log(), c.key), 1) << "one line, not one per read";
        }
        fs::remove_all(dir);
    }
}

// The setting may add a scene name of its own, but a name already used by the game, an empty one
// or one shaped like a path is refused and AdsConsent is used.
TEST(ConsentScene, ASettingCanNameANewConsentSceneButNeverReplaceAGameScene) {
    struct Case {
        const char* stored;
        const char* consent;  // the scene the consent screen is loaded as
        bool refused;
    };
    const Case cases[] = {
        {"Spray", "AdsConsent", true},
        {"MainMenu", "AdsConsent", true},
        {"", "AdsConsent", true},
        {"../Spray", "AdsConsent", true},
        {"PrivacyChoices", "PrivacyChoices", false},
        {"AdsConsent", "AdsConsent", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameWorld w;
        w.settings().setString("ads.consentScene", c.stored);
        // The world has logged its own start-up by now; clearing leaves just the lines from the
        // registration below, one for a refusal and none otherwise.
        w.log().clear();
        content::registerScenes(w.engine().scenes());
        EXPECT_EQ(w.log().lines().size(), c.refused ? 1u : 0u);

        GameManager::Instance(w.engine()).selectedMode = 0;
        w.load("Spray");
        w.step();
        // Proves that a stored "Spray" did not put the consent screen in the game scene's place.
        EXPECT_NE(findFirst<SprayScene>(w.engine()), nullptr) << "the spray scene is still the spray scene";

        Object& ads = w.engine().scenes().active().create("Ads");
        ads.add<AdsController>().LoadConsentScene();
        w.step();
        EXPECT_EQ(w.activeScene(), c.consent);
        // The consent screen must have replaced the spray scene, not opened on top of it.
        EXPECT_EQ(findFirst<SprayScene>(w.engine()), nullptr);
    }
}
