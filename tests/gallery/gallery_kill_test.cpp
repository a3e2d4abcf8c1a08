// The game killed at every step to the disk of a paid case: after the restart the coins and the
// gallery agree, the case paid and kept or neither, and no picture lies about without its case.
#include <gtest/gtest.h>

#include <filesystem>

#include "GalleryWorld.h"
#include "engine/platform/PictureShelf.h"
#include "game/scenes/SprayScene.h"
#include "game/shell/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyDiskVfs.h"
#include "tests/support/SaveFolder.h"

using namespace cs;
using cs::testing::FaultyDiskVfs;
using cs::testing::GalleryWorld;
namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 500;

struct KillRun : cs::testing::SaveFolder {
    void writeStartingSave() {
        auto s = freshSave();
        s->setInt("AcceptPrivacy", 1);
        s->setInt("totalCoinsValue", kStartCoins);
    }

    // Pays a finished spray case in a child, killed before disk step `killAt` (0: not killed);
    // its exit code is the number of steps the payment took.
    cs::testing::ChildEnd payInChild(int killAt) {
        writeStartingSave();
        return cs::testing::runInChild([&] {
            FaultyDiskVfs::install();
            GalleryWorld w(dir);
            if (!w.renderer) return 0;
            auto* shelf = dynamic_cast<FolderShelf*>(&w.engine().pictures());
            if (!shelf) return 0;
            shelf->beforeDiskStep = [] { FaultyDiskVfs::countStep(); };
            GameManager::Instance(w.engine()).selectedMode = 0;
            w.load("Spray");
            w.step(2);
            findFirst<SprayScene>(w.engine())->StartWinRoutine();
            w.runFor(2);
            w.engine().settings().flush();  // only the payment's own writes are counted
            FaultyDiskVfs::arm(killAt);
            findFirst<SprayScene>(w.engine())->OnClickNoNeedDoubleButton();
            w.engine().settings().flush();  // the writer stores the payment (or is killed on the way)
            return FaultyDiskVfs::disarm();
        });
    }

    struct Found {
        int coins = 0;
        size_t cases = 0;
        int pictures = 0;  // files in the gallery folder once the next start has looked
        bool pictureReads = false;
    };
    // What the next start finds.
    Found restart() {
        TestWorld::Options o;
        o.settingsFile = save.string();
        o.picturesFolder = (dir / "gallery").string();
        TestWorld w(o);
        Found f;
        f.coins = w.settings().getInt("totalCoinsValue");
        std::vector<KeptCase> cases = CaseGallery::of(w.engine()).cases();
        f.cases = cases.size();
        f.pictures = cs::testing::picturesIn(dir / "gallery");
        if (!cases.empty())
            w.engine().pictures().get(cases[0].pictureName(), [&](std::optional<std::string> bytes) {
                f.pictureReads = bytes && bytes->size() > 1000 && bytes->compare(0, 4, "\x89PNG") == 0;
            });
        return f;
    }
};

}  // namespace

TEST_F(KillRun, APaidCaseIsInTheGalleryExactlyWhenItsCoinsAreStored) {
    auto whole = payInChild(0);
    ASSERT_TRUE(whole.exited);
    const int steps = whole.code;
    ASSERT_GT(steps, 5) << "the picture's steps and the save's";
    Found paid = restart();
    ASSERT_GT(paid.coins, kStartCoins) << "an uninterrupted payment is stored";
    EXPECT_EQ(paid.cases, 1u);
    EXPECT_EQ(paid.pictures, 1);
    EXPECT_TRUE(paid.pictureReads);
    const int reward = paid.coins - kStartCoins;

    bool sawNeither = false, sawBoth = false;
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE("killed before disk step " + std::to_string(n) + " of " + std::to_string(steps));
        auto end = payInChild(n);
        ASSERT_FALSE(end.exited);
        EXPECT_EQ(end.code, SIGKILL);
        Found f = restart();
        const bool neither = f.coins == kStartCoins && f.cases == 0;
        const bool both = f.coins == kStartCoins + reward && f.cases == 1 && f.pictureReads;
        EXPECT_TRUE(neither || both) << "coins " << f.coins << ", cases " << f.cases;
        EXPECT_EQ(f.pictures, static_cast<int>(f.cases)) << "no picture without its case, no case without its picture";
        (neither ? sawNeither : sawBoth) = true;
    }
    EXPECT_TRUE(sawNeither) << "some kill comes before the payment is stored";
}
