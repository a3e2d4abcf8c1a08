// The gallery's index and pictures: every stored line checked as it is read, the newest 200
// kept however many cases are paid, and nothing on the shelf that the index does not name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GalleryWorld.h"
#include "engine/platform/PictureShelf.h"
#include "engine/platform/Settings.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "tests/TempPath.h"

using namespace cs;
namespace fs = std::filesystem;

namespace {

int errorLines(TestWorld& w) {
    int n = 0;
    for (const LogLine& l : w.log().lines()) n += l.level == LogLevel::Error ? 1 : 0;
    return n;
}

std::vector<int32_t> ids(const std::vector<KeptCase>& cases) {
    std::vector<int32_t> out;
    for (const KeptCase& c : cases) out.push_back(c.id);
    return out;
}

// A bare spray case's picture, as the gallery keeps it.
std::string casePicture() {
    // The lambda runs on the first call only; later calls get the same bytes without another world
    // and renderer.
    static const std::string png = [] {
        const fs::path dir = cs::testing::tempPath("cs_gallery_picture");
        cs::testing::GalleryWorld w(dir);
        w.load("Spray");
        w.step(2);
        std::string bytes = CaseGallery::of(w.engine()).pictureOf(w.object("CompletePhone"));
        fs::remove_all(dir);
        return bytes;
    }();
    return png;
}

// The fields are id, mode, coins, stars and time, with one space between them.
constexpr const char* kGood1 = "1 0 50 2 1767607200";
// Sits on two upper bounds: 198 coins and three stars are kept, while the table below has 199
// coins and four stars refused.
constexpr const char* kGood2 = "2 4 198 3 1767607300";

struct IndexCase {
    const char* name;
    std::string stored;
    // In the order cases() gives them, so sound lines stored as 1 then 2 are expected as 2, 1.
    std::vector<int32_t> keptNewestFirst;
};

// A bad line is left out by itself: where a sound line stands before or after it, that one is
// still kept. The last row's id is 2^32 + 1, which cut down to 32 bits would pass for 1.
const IndexCase kIndexCases[] = {
    {"two sound lines", std::string(kGood1) + "\n" + kGood2 + "\n", {2, 1}},
    {"no mode 7", std::string(kGood1) + "\n2 7 50 2 1767607300\n", {1}},
    {"no negative coins", "1 0 -5 2 1767607200\n" + std::string(kGood2), {2}},
    {"no more coins than a doubled reward", "1 0 199 2 1767607200\n" + std::string(kGood2), {2}},
    {"no star below one", "1 0 50 0 1767607200\n" + std::string(kGood2), {2}},
    {"no fourth star", "1 0 50 4 1767607200\n" + std::string(kGood2), {2}},
    {"no time before 2020", "1 0 50 2 12\n" + std::string(kGood2), {2}},
    {"no time after 2100", "1 0 50 2 99999999999\n" + std::string(kGood2), {2}},
    {"no sixth field", "1 0 50 2 1767607200 9\n" + std::string(kGood2), {2}},
    {"no words for numbers", "1 spray 50 2 1767607200\n" + std::string(kGood2), {2}},
    {"no id 0", "0 0 50 2 1767607200\n" + std::string(kGood2), {2}},
    {"ids only grow", std::string(kGood2) + "\n" + kGood1 + "\n", {2}},
    {"no id beyond 32 bits", "4294967297 0 50 2 1767607200\n", {}},
};

class IndexLines : public ::testing::TestWithParam<IndexCase> {};

}  // namespace

TEST_P(IndexLines, AreCheckedAsTheyAreRead) {
    const IndexCase& c = GetParam();
    TestWorld w;
    w.settings().setString(CaseGallery::kIndexKey, c.stored);
    EXPECT_EQ(ids(CaseGallery::of(w.engine()).cases()), c.keptNewestFirst);
    // Holds for these rows because the only one that keeps two cases is the sound one. A row that
    // kept two and lost a third would need another way to tell damage.
    const bool damaged = c.keptNewestFirst.size() < 2;
    EXPECT_EQ(errorLines(w), damaged ? 1 : 0) << "one line says the index was damaged";
    // Written back without what was left out: a second read finds nothing more to say.
    EXPECT_EQ(ids(CaseGallery::of(w.engine()).cases()), c.keptNewestFirst);
    EXPECT_EQ(errorLines(w), damaged ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gallery, IndexLines, ::testing::ValuesIn(kIndexCases),
                         [](const ::testing::TestParamInfo<IndexCase>& p) {
                             std::string n = p.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "no mode 7" becomes "no_mode_7"; row names must still
                             // differ after that. The cast is needed because isalnum is undefined
                             // for a negative char.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(Gallery, AnIndexStoredAsANumberStartsAnEmptyGallery) {
    TestWorld w;
    w.settings().setInt(CaseGallery::kIndexKey, 5);
    EXPECT_TRUE(CaseGallery::of(w.engine()).cases().empty());
    EXPECT_EQ(errorLines(w), 1);
    // The unusable value is removed, not just passed over, so it is not there to be met again.
    EXPECT_FALSE(w.settings().hasKey(CaseGallery::kIndexKey));
}

TEST(Gallery, TenThousandPaidCasesKeepTheNewest200PicturesAndEveryCoin) {
    const std::string png = casePicture();
    ASSERT_FALSE(png.empty());
    // On a memory disk where there is one: the steps are the game's, the syncs cost nothing.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("cs_gallery_ten_thousand." + std::to_string(::getpid()));
    fs::remove_all(dir);
    TestWorld::Options o;
    o.picturesFolder = (dir / "gallery").string();
    TestWorld w(o);
    int64_t paid = 0;
    for (int i = 0; i < 10000; ++i) {
        // Rewards run from 25 to 174, within the 198 an index line may hold. They add up to
        // 992500: 66 full rounds of 14925 and a last 100 cases worth 7450.
        const int coins = 25 + i % 150;
        paid += coins;
        // The coins are added in the callback, not beside the call, so that the gallery can tie
        // the payment to keeping the case.
        CaseGallery::of(w.engine()).keepPaidCase(png, i % 5, coins, 1 + i % 3, [&w, coins] { GameManager::Instance(w.engine()).AddCoins(coins); });
    }
    EXPECT_EQ(w.settings().getInt("totalCoinsValue"), paid);
    std::vector<KeptCase> cases = CaseGallery::of(w.engine()).cases();
    ASSERT_EQ(cases.size(), 200u);
    EXPECT_EQ(cases.front().id, 10000) << "the newest first";
    // Ids count up from 1, so the newest 200 begin at 10000 - 200 + 1 = 9801.
    EXPECT_EQ(cases.back().id, 9801) << "the oldest went first";
    // Exactly 200 files, and below a file for each kept case: together they leave no room for a
    // stray.
    EXPECT_EQ(cs::testing::picturesIn(dir / "gallery"), 200);
    for (const KeptCase& c : cases) EXPECT_TRUE(fs::exists(dir / "gallery" / c.pictureName())) << c.pictureName();
    EXPECT_EQ(errorLines(w), 0);
    fs::remove_all(dir);
}

TEST(Gallery, PicturesNoCaseNamesAndHalfWrittenOnesGoWhenTheGameStarts) {
    const fs::path dir = cs::testing::tempPath("cs_gallery_strays");
    fs::remove_all(dir);
    fs::create_directories(dir / "gallery");
    auto write = [&](const char* name) { std::ofstream(dir / "gallery" / name) << "\x89PNG not quite"; };
    write("case-1.png");       // its case is in the index
    write("case-2.png");       // killed before its case was stored
    write("case-3.png.part");  // killed while it was written
    TestWorld::Options o;
    o.picturesFolder = (dir / "gallery").string();
    TestWorld w(o);
    // This has to be stored before the first CaseGallery::of, because files are kept or removed by
    // what the index says when the gallery reads it.
    w.settings().setString(CaseGallery::kIndexKey, std::string(kGood1) + "\n");
    EXPECT_EQ(CaseGallery::of(w.engine()).cases().size(), 1u);
    // Its bytes are no real picture either; being named by the index is what keeps it.
    EXPECT_TRUE(fs::exists(dir / "gallery/case-1.png"));
    EXPECT_FALSE(fs::exists(dir / "gallery/case-2.png"));
    EXPECT_FALSE(fs::exists(dir / "gallery/case-3.png.part"));
    fs::remove_all(dir);
}

TEST(Gallery, ShelfNamesAreTheGamesOwn) {
    for (const char* bad : {"", ".hidden", "../settings.db", "a/b.png", "Case-1.png", "case 1.png",
                            "caaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaase.png"})
        EXPECT_FALSE(PictureShelf::isShelfName(bad)) << bad;
    EXPECT_TRUE(PictureShelf::isShelfName("case-12.png"));
    const fs::path dir = cs::testing::tempPath("cs_gallery_names");
    fs::remove_all(dir);
    FolderShelf shelf((dir / "gallery").string());
    // Starts as true, so the check below fails unless the shelf has called back with false before
    // put returns.
    bool stored = true;
    shelf.put("../escaped.png", "x", [&](bool ok) { stored = ok; });
    EXPECT_FALSE(stored);
    // The shelf's folder is dir/gallery, so a followed "../" would have put the file here.
    EXPECT_FALSE(fs::exists(dir / "escaped.png"));
    fs::remove_all(dir);
}

TEST(Gallery, ACaseWithNothingToDrawItIsPaidAndNotKept) {
    cs::testing::GameWorld w;  // no renderer
    GameManager::Instance(w.engine()).selectedMode = 0;
    w.load("Spray");
    w.step(2);
    findFirst<SprayScene>(w.engine())->StartWinRoutine();
    w.runFor(2);
    findFirst<SprayScene>(w.engine())->OnClickNoNeedDoubleButton();
    // The wallet starts at zero, so a total equal to the reward means it was paid once.
    EXPECT_EQ(GameManager::Instance(w.engine()).GetCoinsValue(), findFirst<SprayScene>(w.engine())->earnedCoins());
    EXPECT_TRUE(CaseGallery::of(w.engine()).cases().empty());
    EXPECT_EQ(w.log().count("The gallery keeps no case without a picture of it"), 1);
    EXPECT_EQ(errorLines(w), 0);
}
