// The window's place from one run to the next, and a place that no display shows any more.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/WindowPlace.h"

using namespace cs;
using namespace cs::sdl;

namespace {

// The store lives in memory, so no settings file is touched. The result of loadWindowPlace has to
// be tested before it is read, because it is empty until a first save.
TEST(WindowPlaceStore, NothingUntilSavedThenTheSamePlaceBack) {
    auto store = SettingsStore::openInMemory();
    EXPECT_FALSE(loadWindowPlace(*store));
    saveWindowPlace(*store, {40, 60, 450, 800, true});
    auto p = loadWindowPlace(*store);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 40);
    EXPECT_EQ(p->y, 60);
    EXPECT_EQ(p->width, 450);
    EXPECT_EQ(p->height, 800);
    EXPECT_TRUE(p->fullScreen);

    saveWindowPlace(*store, {0, 0, 0, 0, false});  // a window never seen keeps the old place
    EXPECT_EQ(loadWindowPlace(*store)->width, 450);
}

// Each case saves a good place and then spoils one key, so only that field may come back different
// from 40, 60, 450, 800. A value out of range returns as the limit on its side: a height of -5 as
// kMinHeight, a width of 16385 as kMaxSide.
TEST(WindowPlaceStore, AStoredValueBeyondWhatAWindowCanBeIsRepairedWhenRead) {
    struct Case {
        const char* key;
        int stored;
        int x, y, width, height;  // what is read back
    };
    const Case cases[] = {
        {"window.width", 16385, 40, 60, kMaxSide, 800},
        {"window.height", 2147483647, 40, 60, 450, kMaxSide},
        {"window.height", -5, 40, 60, 450, kMinHeight},
        {"window.width", 0, 40, 60, kMinWidth, 800},
        {"window.x", 2147483647, kFarthest, 60, 450, 800},
        {"window.y", -2147483647 - 1, 40, -kFarthest, 450, 800},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps one case's spoilt or repaired key out of the next.
        auto store = SettingsStore::openInMemory();
        saveWindowPlace(*store, {40, 60, 450, 800, false});
        // Written straight to the key and after the save, which would otherwise overwrite the
        // spoilt value.
        store->setInt(c.key, c.stored);
        auto p = loadWindowPlace(*store);
        ASSERT_TRUE(p) << c.key;
        EXPECT_EQ(p->x, c.x) << c.key << " " << c.stored;
        EXPECT_EQ(p->y, c.y) << c.key << " " << c.stored;
        EXPECT_EQ(p->width, c.width) << c.key << " " << c.stored;
        EXPECT_EQ(p->height, c.height) << c.key << " " << c.stored;
        // Reads the raw key to show that loading also wrote to the store. Only the bad value's
        // absence is checked here, as the limits were checked above.
        auto again = store->stored(c.key);
        ASSERT_TRUE(again);
        EXPECT_NE(again->i, c.stored) << "the repair is stored";
    }
}

TEST(WindowPlaceStore, ARememberedPlaceIsUsedUnlessNoDisplayShowsIt) {
    ASSERT_TRUE(ensureInitialised());
    SDL_Rect d{};
    // Positions below are offsets from these bounds, since a display's origin need not be 0, 0.
    ASSERT_EQ(SDL_GetDisplayBounds(0, &d), 0);
    EXPECT_TRUE(SdlApp::placeIsOnScreen({d.x + 10, d.y + 10, 360, 640, false}));
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x + d.w + 4000, d.y, 360, 640, false})) << "a display unplugged since";
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x, d.y - 5000, 360, 640, false}));
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x, d.y, 20, 30, false})) << "too small to use";
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x + 10, d.y + 10, 16385, 640, false})) << "wider than any window";
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x + 10, d.y + 10, 360, d.h + 200, false})) << "taller than the display";
    // The right edge would be 2147483547 + 360, which is past the largest 32-bit int.
    EXPECT_FALSE(SdlApp::placeIsOnScreen({2147483647 - 100, d.y, 360, 640, false})) << "no overflow at the far edge";

    {
        // A remembered size too large for every display opens the window at its usual size.
        SdlApp tooLarge(SdlAppOptions{.vsync = false, .hidden = true, .place = WindowPlace{d.x, d.y, 16385, 16385, false}});
        ASSERT_TRUE(tooLarge.ok()) << "the game starts";
        int w = 0, h = 0;
        SDL_GetWindowSize(tooLarge.window(), &w, &h);
        EXPECT_LE(w, d.w);
        EXPECT_LE(h, d.h);
    }

    {
        SdlApp kept(SdlAppOptions{.vsync = false, .hidden = true, .place = WindowPlace{d.x + 30, d.y + 40, 400, 700, false}});
        ASSERT_TRUE(kept.ok());
        WindowPlace p = kept.place();
        EXPECT_EQ(p.x, d.x + 30);
        EXPECT_EQ(p.y, d.y + 40);
        EXPECT_EQ(p.width, 400);
        EXPECT_EQ(p.height, 700);
    }
    // On a display 1920 wide this x lies 2080 beyond the right edge, so the last check fails if
    // the place is used as given.
    SdlApp app(SdlAppOptions{.vsync = false, .hidden = true, .place = WindowPlace{d.x + 4000, d.y + 4000, 400, 700, false}});
    ASSERT_TRUE(app.ok());
    int x = 0, y = 0;
    SDL_GetWindowPosition(app.window(), &x, &y);
    EXPECT_LT(x, d.x + d.w) << "placed where it can be seen instead";
}

}  // namespace
