// Class-wide values kept per engine, and which engine game code reaches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless/TestWorld.h"
#include "engine/runtime/PerEngine.h"

using namespace cs;

namespace {

struct Counter {
    static PerEngine<int> frames;  // as a game class keeps its one-per-game value
    static PerEngine<std::string> name;
};
// The definition makes no int for any engine; a read or write goes to the slot of the engine that
// is current at that moment.
PerEngine<int> Counter::frames;
PerEngine<std::string> Counter::name;

// Counts the frames of whichever engine runs it.
struct FrameCounter : Component {
    void onUpdate() override { Counter::frames = Counter::frames + 1; }
};

}  // namespace

TEST(PerEngine, EachEngineCountsItsOwnFramesWhileTheOtherIsNewest) {
    TestWorld a, b;  // b is the newest
    a.loadFixture([](Scene& s) { s.create("Counter").add<FrameCounter>(); });
    b.loadFixture([](Scene& s) { s.create("Counter").add<FrameCounter>(); });
    // Here a steps while b is the newest, so the 5 found later in a's slot shows that stepping a
    // world makes its own engine current for the frame.
    a.step(5);
    b.step(2);
    EXPECT_EQ(Counter::frames.value(), 2) << "between frames the newest engine is reached";
    {
        // Use lasts for this block; when it is destroyed, b is reached again.
        Engine::Use use(a.engine());
        EXPECT_EQ(Counter::frames.value(), 5);
        EXPECT_EQ(&Engine::current(), &a.engine());
    }
    EXPECT_EQ(&Engine::current(), &b.engine());
}

TEST(PerEngine, TwoValuesOfOneTypeKeepApartAndStartDefaultMade) {
    // This has the same value type as Counter::frames, so slots told apart by int alone would give
    // 9 here instead of 0.
    struct Other {
        static PerEngine<int>& slot() {
            static PerEngine<int> v;  // holds nothing itself: only names the engine's slot
            return v;
        }
    };
    TestWorld w;
    Counter::frames = 9;
    Counter::name = std::string("shop");
    EXPECT_EQ(Other::slot().value(), 0);
    EXPECT_EQ(Counter::frames.value(), 9);
    EXPECT_EQ(Counter::name.value(), "shop");
}

TEST(Services, SlotsAreDroppedNewestFirst) {
    struct Noted {
        std::vector<int>* order = nullptr;
        int n = 0;
        ~Noted() { order->push_back(n); }
    };
    struct First : Noted {};
    struct Second : Noted {};
    // Declared outside the block because the services' destructors still write to it.
    std::vector<int> dropped;
    {
        Services s;
        // A braced list is evaluated left to right, so First is made before Second and the
        // expected drop order is 2, 1.
        for (auto [noted, n] : {std::pair<Noted*, int>{&s.get<First>(), 1}, {&s.get<Second>(), 2}}) {
            noted->order = &dropped;
            noted->n = n;
        }
        EXPECT_EQ(&s.get<First>(), &s.get<First>());
    }
    EXPECT_EQ(dropped, (std::vector<int>{2, 1}));
}
