// The shop window as the player furnishes it: items dragged off the shelf, moved, binned, the
// locked ones opened by a video, and everything where it was after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameWorld.h"
#include "engine/headless/TestWorld.h"
#include "content/common/Ui.h"
#include "content/shop/ShopWindow.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/shop/FarmItem.h"
#include "tests/TempPath.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// Holds the window's panel, already open, in a world on the given settings file. Its helpers drag
// things, list what stands in the display and tell where it stands. A test builds a second one on
// the same file to act out a restart.
struct WindowRun {
    GameWorld w;
    explicit WindowRun(const std::string& file) : w(options(file), true) {
        Scene& keep = w.engine().scenes().kept();
        keep.live = true;
        keep.create("AdsObject").add<AdsController>().isTestAds = true;
        w.loadFixture([](Scene& s) {
            Object& panel = content::addShopWindow(content::canvas(s, "PanelCanvas", 5), [] {});
            panel.setVisible(true);
        });
        // Time for the shelf items to start and for the ad service to begin loading, before a test
        // touches anything.
        w.runFor(1.5);
    }
    static TestWorld::Options options(const std::string& file) {
        TestWorld::Options o;
        o.settingsFile = file;
        return o;
    }
    FarmItem& item(const std::string& name) { return *w.object(name).get<FarmItem>(); }
    ShopWindowDisplay& display() { return *w.object("Display").get<ShopWindowDisplay>(); }
    // World height of the border between shelf and window. A shelf item let go above it is copied
    // into the window; at or below it nothing is added.
    float lineY() { return w.object("DisplayLine").position().y; }
    // Drags an object by its middle to a world point and lets go there.
    void dragTo(Object& o, Vec3 world) {
        w.drag(w.screenOf(o), w.screenOfWorld(world), 0.5);
        // Frames for the release to take effect, so that callers can look at the result at once.
        w.step(3);
    }
    // The things in the display in child order, a new one coming last, so back() is the latest
    // drop. Children queued for destruction are left out. The pointers are plain ones and hold
    // just as long as their objects, so a test that throws something away needs a Ref to check it.
    std::vector<Object*> placed() {
        std::vector<Object*> out;
        for (auto& c : w.object("Display").children())
            if (!c->destroyQueued) out.push_back(c.get());
        return out;
    }
    // In a placed copy the second child carries the picture, and its path tells which item the
    // copy was made from.
    static std::string picture(Object& copy) { return copy.child(1).get<Image>()->sprite.path; }
    // A placed thing's foot is on one of the display's surfaces (the sill, the glass shelf).
    bool standsOnSomething(Object& copy) {
        // The copy's position is its middle, so half a height is taken off to get the foot. With a
        // half height of 0.5, a thing centred at 1.5 stands on a surface whose top is at 1.
        // Everything is in the display's own units, and the small tolerance covers rounding.
        const ShopWindowDisplay& d = display();
        for (float top : d.surfaces)
            if (std::abs(copy.localPosition().y - d.halfHeight - top) < 1e-3f) return true;
        return false;
    }
};

struct ShopWindow : ::testing::Test {
    std::string file =
        cs::testing::tempPath("cs_window_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db").string();
    // A save left by an interrupted run would furnish the window before the test begins and upset
    // its counts.
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(ShopWindow, AnOpenItemDraggedUpLeavesACopyAndALockedOneIgnoresThePlayer) {
    WindowRun run(file);
    Object& plant = run.w.object("WindowPlant");
    // Noted before the drag, because the item itself is moved and must come back to this spot
    // while a copy stays behind.
    Vec3 home = plant.position();
    run.dragTo(plant, {home.x, run.lineY() + 2, home.z});
    ASSERT_EQ(run.placed().size(), 1u);
    EXPECT_EQ(WindowRun::picture(*run.placed()[0]), "window/item_plant.svg");
    EXPECT_TRUE(run.w.log().contains("case 1"));
    EXPECT_NEAR(plant.position().y, home.y, 1e-4) << "the shelf item goes back to its slot";
    EXPECT_FALSE(plant.child(0).visibleSelf()) << "the held picture hides again";
    // The shelf must be able to scroll again once the drag is over.
    EXPECT_TRUE(run.w.object("Shelf").get<ScrollView>()->enabled());

    Object& bunny = run.w.object("WindowBunny");
    Vec3 bunnyHome = bunny.position();
    EXPECT_TRUE(run.item("WindowBunny").is_locked);
    EXPECT_TRUE(run.w.object("WindowBunny").find("Lock")->visibleInTree());
    run.w.drag(run.w.screenOf(bunny) + Vec2{-30, 30}, run.w.screenOfWorld({bunnyHome.x, run.lineY() + 2, 0}), 0.5);
    run.w.step(3);
    // Still the one plant from the first half of the test, not a count starting again from zero.
    EXPECT_EQ(run.placed().size(), 1u) << "no copy of a locked item";
    EXPECT_NEAR(bunny.position().y, bunnyHome.y, 1e-4);
    EXPECT_FALSE(bunny.child(0).visibleSelf());
}

TEST_F(ShopWindow, AShelfItemCountsAsPlacedOnlyStrictlyAboveTheLine) {
    struct Case {
        float aboveLine;
        bool copied;
        const char* line;
    };
    // The middle case lies exactly on the line and is refused, which fixes the comparison as
    // strictly greater.
    const Case cases[] = {{0.01f, true, "case 1"}, {0.f, false, "case 2"}, {-0.5f, false, "case 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aboveLine);
        // The first case stores a copy of the lamp. Without this the next world would start with
        // it and the count would be wrong.
        std::filesystem::remove(file);
        WindowRun run(file);
        FarmItem& lamp = run.item("WindowLamp");
        Vec3 home = lamp.object().position();
        // Press, move and release are called directly so that the item is let go at an exact
        // height. A drag through screen positions could not be relied on to hit the line itself.
        lamp.onWorldPress();
        lamp.object().setPosition({home.x, run.lineY() + c.aboveLine, home.z});
        lamp.onWorldRelease();
        run.w.step();
        EXPECT_EQ(run.placed().size(), c.copied ? 1u : 0u);
        EXPECT_TRUE(run.w.log().contains(c.line));
        EXPECT_NEAR(lamp.object().position().y, home.y, 1e-4);
    }
}

TEST_F(ShopWindow, APlacedCopyStaysWhereDroppedReturnsFromTheShelfAndGoesInTheBin) {
    WindowRun run(file);
    Object& plant = run.w.object("WindowPlant");
    run.dragTo(plant, {plant.position().x, run.lineY() + 2, 0});
    run.w.runFor(0.5);  // its pop-in ends
    Object* copy = run.placed().at(0);
    // Keeps track of the copy through its destruction; the plain pointer must not be used after
    // the drop in the bin.
    Ref<Object> copyRef(copy);

    // Clear of the bin and above the line. Just x is compared with this spot afterwards, since the
    // height is settled by the surface the thing comes to rest on.
    Vec3 spot{-1.2f, run.lineY() + 1.5f, copy->position().z};
    run.dragTo(*copy, spot);
    EXPECT_NEAR(copy->position().x, spot.x, 0.02f) << "dropped above the line, away from the bin: it stays";
    EXPECT_TRUE(run.standsOnSomething(*copy)) << "on the surface under the drop, not in mid-air";
    EXPECT_TRUE(run.w.log().contains("case 3"));
    // Replaced by the place where the copy really came to rest, because that is where the next,
    // refused drop has to return it.
    spot = copy->position();

    run.dragTo(*copy, {0.5f, run.lineY() - 1.2f, spot.z});
    EXPECT_NEAR(copy->position().x, spot.x, 0.02f) << "dropped on the shelf: back where it was picked up";
    EXPECT_NEAR(copy->position().y, spot.y, 0.02f);

    Object& bin = run.w.object("wasteBin");
    run.dragTo(*copy, bin.position());
    EXPECT_FALSE(copyRef) << "dropped over the bin: gone";
    EXPECT_TRUE(run.placed().empty());
    EXPECT_EQ(run.w.settings().getString(ShopWindowDisplay::kKey), "");
}

TEST_F(ShopWindow, AVideoUnlocksAnItemForGoodUnderItsName) {
    {
        WindowRun run(file);
        run.w.runFor(1);  // the rewarded video loads
        // The offer is a child with the same name as its item, and that shared name is the
        // settings key. The outer lookup gives the shelf item, and find() then gives the offer
        // beneath it.
        Object& offer = *run.w.object("WindowCupcake").find("WindowCupcake");
        run.w.tap(offer);
        run.w.step(2);
        ASSERT_TRUE(run.w.network().showing());
        run.w.network().watchToEnd();
        run.w.network().closeShowingAd();
        run.w.step(3);
        FarmItem& cupcake = run.item("WindowCupcake");
        EXPECT_FALSE(cupcake.is_locked);
        EXPECT_TRUE(cupcake.is_draggable);
        EXPECT_FALSE(run.w.object("WindowCupcake").find("Lock")->visibleInTree());
        EXPECT_EQ(run.w.object("WindowCupcake").find("WindowCupcake"), nullptr) << "the offer is gone";
        EXPECT_EQ(run.w.settings().getInt("WindowCupcake"), 1);
        // A different locked item is checked as well, so an unlock applied to the whole shelf
        // would be caught.
        EXPECT_TRUE(run.item("WindowMirror").is_locked) << "one video opens one item";
    }
    WindowRun restarted(file);
    FarmItem& cupcake = restarted.item("WindowCupcake");
    EXPECT_FALSE(cupcake.is_locked);
    EXPECT_FALSE(restarted.w.object("WindowCupcake").find("Lock")->visibleInTree());
    EXPECT_EQ(restarted.w.object("WindowCupcake").find("WindowCupcake"), nullptr);
    Object& o = restarted.w.object("WindowCupcake");
    // Looks beyond the flags: the item unlocked in the earlier run has to behave like an open one
    // when dragged.
    restarted.dragTo(o, {o.position().x, restarted.lineY() + 2, 0});
    EXPECT_EQ(restarted.placed().size(), 1u) << "and it can be placed";

    // The item's own unlock, as a binding would call it, is stored the same way.
    restarted.item("WindowMirror").UnlockThisItem();
    // No frame is run after the call, so both the stored value and the hidden lock have to be
    // there as soon as it returns.
    EXPECT_EQ(restarted.w.settings().getInt("WindowMirror"), 1);
    EXPECT_FALSE(restarted.w.object("WindowMirror").find("Lock")->visibleInTree());
}

TEST_F(ShopWindow, PlacedItemsAreBackWhereTheyWereAfterARestart) {
    // Declared outside the block so that the names and places outlive the first world.
    std::vector<std::pair<std::string, Vec3>> left;
    {
        WindowRun run(file);
        // The plant is placed twice on purpose: two copies of one item must be stored and come
        // back as two.
        for (const char* name : {"WindowPlant", "WindowBalloons", "WindowPlant"}) {
            Object& o = run.w.object(name);
            run.dragTo(o, {o.position().x, run.lineY() + 2, 0});
        }
        run.w.runFor(0.5);
        // Index 1 is the second drop, the balloons. Moving it checks that the new place is stored
        // and not the one where it first landed.
        Object* moved = run.placed().at(1);
        run.dragTo(*moved, {1.4f, run.lineY() + 3, moved->position().z});
        for (Object* c : run.placed()) left.emplace_back(WindowRun::picture(*c), c->position());
        const std::string stored = run.w.settings().getString(ShopWindowDisplay::kKey);
        EXPECT_NE(stored.find("WindowBalloons"), std::string::npos) << stored;
        EXPECT_EQ(stored.find(".svg"), std::string::npos) << "stored by name, not by file: " << stored;
    }
    WindowRun restarted(file);
    restarted.w.runFor(0.5);
    std::vector<Object*> back = restarted.placed();
    ASSERT_EQ(back.size(), left.size());
    // Compared index by index, so the order has to survive the restart along with the pictures and
    // places.
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(WindowRun::picture(*back[i]), left[i].first);
        EXPECT_NEAR(back[i]->position().x, left[i].second.x, 0.01f);
        EXPECT_NEAR(back[i]->position().y, left[i].second.y, 0.01f);
        EXPECT_TRUE(back[i]->get<FarmItem>()->is_draggable) << "and they can be moved again";
    }
}

TEST_F(ShopWindow, ADamagedStoredLineIsSkippedAndTheRestComeBack) {
    {
        WindowRun run(file);
        // The first line is sound and gives its item by picture path, which is accepted. The
        // second has no numbers, and the third has a height that is not a finite number. Just the
        // lamp comes back.
        run.w.settings().setString(ShopWindowDisplay::kKey, "0.5 1.0 window/item_lamp.svg\nnot a line\n1.5 nan window/item_bear.svg\n");
    }
    WindowRun restarted(file);
    ASSERT_EQ(restarted.placed().size(), 1u);
    EXPECT_EQ(WindowRun::picture(*restarted.placed()[0]), "window/item_lamp.svg");
}

TEST_F(ShopWindow, StoredItemsNameTheWindowsOwnPicturesAndAnythingElseIsDroppedUnopened) {
    struct Line {
        const char* text;
        const char* shows;  // the picture it comes back with; empty: dropped
    };
    // Ten lines, of which three are accepted and seven dropped. The expected pictures are taken
    // from this table, but the seven in the log check and the repaired list at the end are written
    // out by hand, so a new row may mean changing those too.
    const Line lines[] = {
        {"0.5 1.0 WindowLamp", "window/item_lamp.svg"},
        {"-1.0 2.0 window/item_bear.svg", "window/item_bear.svg"},  // an older save's form
        {"1.0 1.0 /etc/hostname", ""},
        {"1.0 1.0 /dev/zero", ""},
        {"1.0 1.0 window/../../../etc/passwd", ""},
        {"1.0 1.0 shop/desk.svg", ""},  // a picture of the game, but not one of the window's
        {"1.0 1.0 WindowLamp extra", ""},
        {"1.0 1e30 WindowLamp", ""},
        {"1.0 1.0 \x1b[2J\x07WindowLamp", ""},
        {"2.5 -3.0 WindowRingLight", "window/item_ring_light.svg"},
    };
    std::string stored;
    for (const Line& l : lines) stored += std::string(l.text) + "\n";
    {
        WindowRun run(file);
        run.w.settings().setString(ShopWindowDisplay::kKey, stored);
    }
    WindowRun restarted(file);
    std::vector<std::string> shown;
    for (Object* c : restarted.placed()) shown.push_back(WindowRun::picture(*c));
    std::vector<std::string> expected;
    // Keeps the table's order, because the accepted items must come back in the order they were
    // stored.
    for (const Line& l : lines)
        if (*l.shows) expected.push_back(l.shows);
    EXPECT_EQ(shown, expected);

    int said = 0;
    for (const auto& l : restarted.w.log().lines()) {
        // Other parts of the game log as well, so just the window's own messages are examined and
        // counted.
        if (l.text.find("Shop window:") == std::string::npos) continue;
        ++said;
        EXPECT_EQ(l.text.find("/etc"), std::string::npos) << "the log does not echo a stored path: " << l.text;
        EXPECT_EQ(l.text.find('\x1b'), std::string::npos);
        EXPECT_NE(l.text.find("dropped 7 stored items"), std::string::npos) << l.text;
    }
    EXPECT_EQ(said, 1) << "one line for all that was dropped";
    // The list is rewritten when it is loaded: the refused lines are gone, and the bear that was
    // stored by picture path now stands there by name, at the same place.
    EXPECT_EQ(restarted.w.settings().getString(ShopWindowDisplay::kKey),
              "0.5 1.0 WindowLamp\n-1.0 2.0 WindowBear\n2.5 -3.0 WindowRingLight\n")
        << "the repaired list is stored, by name";
}

// A locked item reads its own unlock when it starts, on its own: no offer beside it, no frame
// later. The name is the key; only a stored 1 opens it.
TEST(ShopWindowItem, ReadsItsOwnStoredUnlockWhenItStarts) {
    struct Case {
        const char* stored;  // nullptr: nothing stored under the name
        bool byDefault;
        bool open;
    };
    // Neither 0 nor 2 opens the item, so the test is for exactly 1 and not for any value but zero.
    // The last row shows that an item open by default needs no stored value.
    const Case cases[] = {
        {nullptr, false, false}, {"0", false, false}, {"1", false, true}, {"2", false, false}, {nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "nothing") + (c.byDefault ? ", open by default" : ""));
        TestWorld w;
        if (c.stored) w.settings().setInt("WindowStarSign", std::stoi(c.stored));
        FarmItem* item = nullptr;
        Object* lock = nullptr;
        w.loadFixture([&](Scene& s) {
            Object& o = s.create("WindowStarSign");
            lock = &o.addChild("Lock");
            item = &o.add<FarmItem>();
            // Assigned within the fixture, before the item starts, because its start is what
            // decides between locked and open and sets the lock icon to match.
            item->lockIcon = lock;
            item->ByDefaultUnlock = c.byDefault;
        });
        // One frame is all the item gets, so an unlock that arrived later would fail here.
        w.step();
        EXPECT_EQ(item->is_locked, !c.open);
        EXPECT_EQ(item->is_draggable, c.open);
        EXPECT_EQ(lock->visibleSelf(), !c.open);
    }
}

TEST_F(ShopWindow, TheWindowHoldsFortyItemsAndAFurtherDropMakesNoCopy) {
    const int full = ShopWindowDisplay::kMaxItems;
    // Each stored item ends its line with a newline, so counting newlines counts items. The stored
    // list is compared this way with what the window shows.
    auto storedLines = [](WindowRun& run) {
        std::string s = run.w.settings().getString(ShopWindowDisplay::kKey);
        return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    };
    {
        WindowRun run(file);
        FarmItem& plant = run.item("WindowPlant");
        Vec3 home = plant.object().position();
        for (int i = 0; i < full; ++i) {
            plant.onWorldPress();
            // Spreads the drops over rows of eight. The thirteenth index, 13, is column 5 of row
            // 1: 0.3 to the right of the slot and 0.9 above the line. The lowest row is 0.5 above
            // the line, so all the drops count as placed.
            plant.object().setPosition({home.x + static_cast<float>(i % 8) * 0.2f - 0.7f, run.lineY() + 0.5f + static_cast<float>(i / 8) * 0.4f, home.z});
            plant.onWorldRelease();
        }
        run.w.step(2);
        ASSERT_EQ(static_cast<int>(run.placed().size()), full);
        EXPECT_EQ(storedLines(run), full);

        // The player drags one more off the shelf: it goes back to its slot and nothing is added.
        run.dragTo(plant.object(), {home.x, run.lineY() + 2, home.z});
        EXPECT_EQ(static_cast<int>(run.placed().size()), full);
        EXPECT_EQ(storedLines(run), full);
        EXPECT_NEAR(plant.object().position().y, home.y, 1e-4);

        // One thrown away makes room for one more.
        run.w.runFor(0.5);
        run.dragTo(*run.placed().back(), run.w.object("wasteBin").position());
        // Checked before the next drag, so that the count returning to full proves a place was
        // freed and then used.
        ASSERT_EQ(static_cast<int>(run.placed().size()), full - 1);
        run.dragTo(plant.object(), {home.x, run.lineY() + 2, home.z});
        EXPECT_EQ(static_cast<int>(run.placed().size()), full);
        EXPECT_EQ(storedLines(run), full);
    }
    {
        WindowRun restarted(file);
        EXPECT_EQ(static_cast<int>(restarted.placed().size()), full) << "all forty come back";
        // A save that holds more lines than a window can (written by hand, or by an older game)
        // fills the window and no more.
        std::string many;
        // Five lines more than the window holds, each of them valid by itself, with x running from
        // -4 to 3. What stops the extra ones is the limit alone.
        for (int i = 0; i < full + 5; ++i) many += std::to_string(i % 8 - 4) + ".0 1.0 window/item_lamp.svg\n";
        restarted.w.settings().setString(ShopWindowDisplay::kKey, many);
    }
    WindowRun again(file);
    EXPECT_EQ(static_cast<int>(again.placed().size()), full);
}

// A thing let go in the window stands on what is under it: high up on the glass shelf, lower on
// the sill; never in mid-air.
TEST_F(ShopWindow, AThingLetGoInTheWindowStandsOnTheShelfOrTheSillUnderIt) {
    WindowRun run(file);
    const ShopWindowDisplay& d = run.display();
    ASSERT_EQ(d.surfaces.size(), 2u);
    // The lower surface is the sill and the higher one the glass shelf, found by height so that
    // the order of the list does not matter.
    const float sill = std::min(d.surfaces[0], d.surfaces[1]), shelf = std::max(d.surfaces[0], d.surfaces[1]);
    Object& display = run.w.object("Display");
    struct Case {
        const char* where;
        float footAbove;  // of the drop, in display units above the shelf's top
        float standsOn;
    };
    // Heights count from the top of the shelf, so negative ones lie below it. A foot 0.5 under the
    // shelf is still lifted onto it, while one half way down falls to the sill.
    const Case cases[] = {
        {"well above the glass shelf", 2.5f, shelf},
        {"just under the shelf's edge", -0.5f, shelf},
        {"half way down to the sill", (sill - shelf) / 2, sill},
        {"low in the window", sill - shelf + 0.3f, sill},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        Object& plant = run.w.object("WindowPlant");
        // From the foot's height to the middle's, because an object is placed by its middle. The
        // check below takes the half height off again.
        const float y = shelf + c.footAbove + d.halfHeight;
        Vec3 drop = display.localToWorld({-2, y, 0});
        // A low drop could fall on or under the line, where it would be refused instead of placed.
        // It is then raised to just above the line, still low enough for the sill.
        if (drop.y <= run.lineY()) drop.y = run.lineY() + 0.05f;
        run.dragTo(plant, drop);
        ASSERT_FALSE(run.placed().empty()) << c.where;
        // Copies from the earlier cases stay in the window, so the newest one is the one to look
        // at.
        Object& copy = *run.placed().back();
        EXPECT_NEAR(copy.localPosition().y - d.halfHeight, c.standsOn, 1e-3f) << c.where;
        EXPECT_TRUE(run.standsOnSomething(copy)) << c.where;
    }
}

TEST_F(ShopWindow, DraggingALockedThingSaysWhatOpensIt) {
    WindowRun run(file);
    Object& bunny = run.w.object("WindowBunny");
    Text& hint = *run.w.object("Hint").get<Text>();
    // Remembered before the drag, since the same text is replaced for a while and must then
    // return.
    const std::string usual = hint.text;
    ASSERT_TRUE(run.item("WindowBunny").is_locked);
    const Vec3 home = bunny.position();
    // Grabbed by its picture, which lies clear of the video badge, so the press reaches the item
    // and not the offer.
    run.w.drag(run.w.screenOf(*bunny.find("Icon")), run.w.screenOfWorld({home.x, run.lineY() + 2, 0}), 0.5);
    run.w.step(3);
    EXPECT_EQ(hint.text, "Watch the video to open this one!") << "the player is told what opens it";
    run.w.runFor(3);
    EXPECT_EQ(hint.text, usual) << "and the usual line comes back";
}

// A locked thing shows beside its video badge, not under it.
TEST_F(ShopWindow, ALockedThingsPictureIsClearOfItsVideoBadge) {
    WindowRun run(file);
    for (const content::WindowItem& item : content::kWindowItems) {
        // Items that are open from the start are passed over, as there is no video badge to keep
        // clear of.
        if (item.unlocked) continue;
        Object& o = run.w.object(item.name);
        Object* icon = o.find("Icon");
        // The badge is the direct child that bears the item's own name.
        Object* badge = nullptr;
        for (auto& c : o.children())
            if (c->name == item.name) badge = c.get();
        ASSERT_TRUE(icon && badge) << item.name;
        const Vec3 i = icon->localPosition(), b = badge->localPosition();
        const Vec2 is = icon->rectSize(), bs = badge->rectSize();
        // Positions are middles, so half the size gives an edge. The two are apart if one lies
        // wholly to one side of the other or above or below it, with an overlap of up to 2 units
        // allowed. A picture ending at x 0 passes beside a badge starting at -2, but not beside
        // one starting at -3 unless they are apart in height.
        const bool apart = i.x + is.x / 2 <= b.x - bs.x / 2 + 2 || b.x + bs.x / 2 <= i.x - is.x / 2 + 2 ||
                           i.y + is.y / 2 <= b.y - bs.y / 2 + 2 || b.y + bs.y / 2 <= i.y - is.y / 2 + 2;
        EXPECT_TRUE(apart) << item.name;
    }
}
