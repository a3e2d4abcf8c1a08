// The generated case looks made ahead on the platform's worker and held within a byte budget.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/cases/CaseTextures.h"
#include "content/cases/LookBudget.h"
#include "content/cases/PhoneLooks.h"
#include "content/cases/PopItLooks.h"
#include "engine/platform/Platform.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

using namespace cs;
using namespace cs::content;

namespace {

// A worker that holds the work until the test lets it run, all on the test's thread.
class HeldWorker : public HeadlessPlatform {
public:
    // Both callbacks are moved into held and neither runs here, so a test can look at the state
    // between asking for work and getting its result, and can count the waiting jobs with
    // held.size().
    void startOnWorker(std::function<void()> work, std::function<void()> done) override {
        held.emplace_back(std::move(work), std::move(done));
    }
    // The jobs are moved to a local list first, so work that starts more work adds to the emptied
    // held and not to the list being walked; such new jobs wait for the next finish(). Each job's
    // done follows its own work directly, before the next job begins.
    void finish() {
        auto jobs = std::move(held);
        held.clear();
        for (auto& [work, done] : jobs) {
            work();
            done();
        }
    }
    std::vector<std::pair<std::function<void()>, std::function<void()>>> held;
};

// The raw worker pointer is taken before the platform is moved into the config, because p is null
// afterwards. It is borrowed: the platform goes with the engine, so worker must not be used once
// engine is reset.
struct EngineWithHeldWorker {
    EngineWithHeldWorker() {
        EngineConfig cfg;
        auto p = std::make_unique<HeldWorker>();
        worker = p.get();
        cfg.platform = std::move(p);
        engine = std::make_unique<Engine>(std::move(cfg));
    }
    HeldWorker* worker = nullptr;
    std::unique_ptr<Engine> engine;
};

// A look of a known size, to follow the budget.
struct FakeImages {
    int phone = 0;
    std::size_t size = 0;
    std::size_t bytes() const { return size; }
};

// With each fake the same size, a budget reads as a number of phones: 2 * kPhoneBytes has room for
// exactly two.
constexpr std::size_t kPhoneBytes = 1000;

// The counter is captured as a pointer and must outlive every job that may still call the maker,
// including one held on the worker. Null means the calls are not counted.
PhoneLooks<FakeImages>::Make fakeMaker(int* made = nullptr) {
    return [made](int phone) {
        if (made) ++*made;
        return std::make_shared<FakeImages>(FakeImages{phone, kPhoneBytes});
    };
}

}  // namespace

TEST(PhoneLooks, APhoneAskedForBeforeItsWorkerFinishedStillGetsItsImages) {
    EngineWithHeldWorker w;
    CaseTextures textures;
    textures.runIn(*w.engine);
    textures.prepare(3);
    ASSERT_EQ(w.worker->held.size(), 1u) << "the images are made on the worker";
    EXPECT_TRUE(textures.preparing(3));
    EXPECT_FALSE(textures.loaded(3));

    w.engine->frameNotes().take();
    const CaseImages& images = textures.phone(3);  // the scene came first: made now
    ASSERT_NE(images.glue, nullptr);
    EXPECT_EQ(images.spray.size(), kSprayColors.size());
    EXPECT_EQ(images.silhouette.model().name, std::string(kPhoneModels[3].name));
    const auto notes = w.engine->frameNotes().take();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].what, std::string("spray images ") + kPhoneModels[3].name) << "made on the frame: noted";

    const auto glue = images.glue;
    w.worker->finish();  // the worker's late images are not wanted
    EXPECT_FALSE(textures.preparing(3));
    EXPECT_EQ(textures.phone(3).glue, glue) << "the images the scene took stay the phone's";
    EXPECT_EQ(textures.bytes(), textures.phone(3).bytes()) << "one set of images for the phone";
}

TEST(PhoneLooks, PreparedImagesArriveWhenTheWorkerIsDoneAndASetThatWentIgnoresThem) {
    EngineWithHeldWorker w;
    int made = 0;
    {
        PhoneLooks<FakeImages> looks("test", fakeMaker(&made));
        looks.runIn(*w.engine);
        looks.prepare(2);
        looks.prepare(2);  // asked twice, made once
        EXPECT_EQ(w.worker->held.size(), 1u);
        w.worker->finish();
        EXPECT_TRUE(looks.loaded(2));
        EXPECT_EQ(looks.phone(2).phone, 2);
        EXPECT_EQ(made, 1);
        looks.prepare(5);
    }
    w.worker->finish();  // the set is gone: its images are dropped, nothing breaks
    EXPECT_EQ(made, 2);
}

TEST(PhoneLooks, TheBudgetKeepsTheCurrentAndNextPhoneAndDropsTheOldest) {
    struct Step {
        const char* what;
        char action;  // 'p': prepare, 'a': ask for (the scene)
        int phone;
        std::vector<int> loaded;  // after the step
    };
    // Room for two phones: the case on the table and the next one.
    const std::vector<Step> steps = {
        {"the first customer", 'p', 0, {0}},
        {"decorated", 'a', 0, {0}},
        {"the next customer", 'p', 4, {0, 4}},
        {"decorated", 'a', 4, {0, 4}},
        {"a third: the oldest goes", 'p', 7, {4, 7}},
        // A run without a window makes its looks only this way: the budget holds there too.
        {"a phone asked for without preparing: the oldest goes at once", 'a', 1, {1, 7}},
        {"the next prepare trims back to the current and the next", 'p', 9, {1, 9}},
        {"a phone dropped earlier is made again", 'p', 0, {0, 1}},
    };
    EngineWithHeldWorker w;
    LookBudget budget(2 * kPhoneBytes);
    int made = 0;
    PhoneLooks<FakeImages> looks("test", fakeMaker(&made));
    looks.runIn(*w.engine);
    looks.useBudget(budget);
    for (const Step& s : steps) {
        if (s.action == 'p') {
            looks.prepare(s.phone);
            w.worker->finish();
        } else {
            looks.phone(s.phone);
        }
        std::vector<int> loaded;
        for (int p = 0; p < static_cast<int>(kPhoneModels.size()); ++p)
            if (looks.loaded(p)) loaded.push_back(p);
        EXPECT_EQ(loaded, s.loaded) << s.what;
        EXPECT_EQ(budget.bytes(), loaded.size() * kPhoneBytes) << s.what;
    }
    EXPECT_EQ(made, 6);
}

TEST(PhoneLooks, TheLooksOfEveryModeShareOneBudgetAndTheOldestGoesWhicheverModeItIs) {
    EngineWithHeldWorker w;
    LookBudget budget(3 * kPhoneBytes);
    PhoneLooks<FakeImages> spray("spray", fakeMaker()), popit("pop-it", fakeMaker());
    spray.useBudget(budget);
    popit.useBudget(budget);
    spray.runIn(*w.engine);
    popit.runIn(*w.engine);
    spray.prepare(1);
    w.worker->finish();
    spray.phone(1);
    spray.prepare(2);
    w.worker->finish();
    popit.prepare(3);
    w.worker->finish();
    popit.phone(3);
    EXPECT_EQ(budget.bytes(), 3 * kPhoneBytes);
    popit.prepare(4);  // over: spray's phone 1, used longest ago, goes; pop-it's 3 (on the table) and 4 (next) stay
    w.worker->finish();
    EXPECT_TRUE(spray.loaded(2));
    EXPECT_TRUE(popit.loaded(3));
    EXPECT_TRUE(popit.loaded(4));
    EXPECT_FALSE(spray.loaded(1));
    EXPECT_LE(budget.bytes(), 3 * kPhoneBytes);
}

TEST(PhoneLooks, TheGamesSetsShareTheEnginesBudget) {
    EngineWithHeldWorker w;
    PopItLooks::shared(*w.engine).prepare(2);
    CaseTextures::shared(*w.engine).prepare(6);
    w.worker->finish();
    EXPECT_TRUE(PopItLooks::shared(*w.engine).loaded(2));
    EXPECT_TRUE(CaseTextures::shared(*w.engine).loaded(6));
    EXPECT_EQ(LookBudget::shared(*w.engine).bytes(), PopItLooks::shared(*w.engine).bytes() + CaseTextures::shared(*w.engine).bytes());
    EXPECT_LE(LookBudget::shared(*w.engine).bytes(), LookBudget::shared(*w.engine).limit());
}
