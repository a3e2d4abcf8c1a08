// Class-wide values kept per engine.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless/TestWorld.h"
#include "engine/runtime/PerEngine.h"

using namespace cs;

namespace {

struct Counter {
    // The value is reached through in(engine), so one static member can serve several engines in
    // one process.
    static PerEngine<int> frames;  // as a game class keeps its one-per-game value
    static PerEngine<std::string> name;
};
PerEngine<int> Counter::frames;
PerEngine<std::string> Counter::name;

// Counts the frames of its own engine.
struct FrameCounter : Component {
    void onUpdate() override { ++Counter::frames.in(engine()); }
};

}  // namespace

TEST(PerEngine, EachEngineCountsItsOwnFramesWhicheverWasMadeLast) {
    TestWorld a, b;  // b is the newest
    a.loadFixture([](Scene& s) { s.create("Counter").add<FrameCounter>(); });
    b.loadFixture([](Scene& s) { s.create("Counter").add<FrameCounter>(); });
    // The steps are interleaved so that a runs again after b has counted. Its total is 5 + 1 = 6
    // and b's is 2; one value shared by both would read 8.
    a.step(5);
    b.step(2);
    a.step(1);
    EXPECT_EQ(Counter::frames.in(a.engine()), 6);
    EXPECT_EQ(Counter::frames.in(b.engine()), 2);
}

TEST(PerEngine, TwoValuesOfOneTypeKeepApartAndStartDefaultMade) {
    struct Other {
        // A local struct cannot have a static data member, so the slot is a static inside a
        // function. Its type is the same as that of Counter::frames, so a lookup by value type
        // alone would give 9 below, not 0.
        static PerEngine<int>& slot() {
            static PerEngine<int> v;  // holds nothing itself: only names the engine's slot
            return v;
        }
    };
    TestWorld w;
    Counter::frames.in(w.engine()) = 9;
    Counter::name.in(w.engine()) = "shop";
    EXPECT_EQ(Other::slot().in(w.engine()), 0);
    EXPECT_EQ(Counter::frames.in(w.engine()), 9);
    EXPECT_EQ(Counter::name.in(w.engine()), "shop");
}

TEST(Services, SlotsAreDroppedNewestFirst) {
    struct Noted {
        std::vector<int>* order = nullptr;
        int n = 0;
        // Writes through order, which therefore has to be set before the Services object ends;
        // dropped is declared outside that block to outlive it.
        ~Noted() { order->push_back(n); }
    };
    struct First : Noted {};
    struct Second : Noted {};
    std::vector<int> dropped;
    {
        Services s;
        // A braced list is evaluated left to right, so First is made before Second, and the
        // newest-first rule gives {2, 1}.
        for (auto [noted, n] : {std::pair<Noted*, int>{&s.get<First>(), 1}, {&s.get<Second>(), 2}}) {
            noted->order = &dropped;
            noted->n = n;
        }
        EXPECT_EQ(&s.get<First>(), &s.get<First>());
    }
    EXPECT_EQ(dropped, (std::vector<int>{2, 1}));
}
