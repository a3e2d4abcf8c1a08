// The window's place from one run to the next, and a place that no display shows any more.
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/WindowPlace.h"

using namespace cs;
using namespace cs::sdl;

namespace {

TEST(WindowPlaceStore, NothingUntilSavedThenTheSamePlaceBack) {
    auto store = SettingsStore::openInMemory();
    EXPECT_FALSE(loadWindowPlace(*store));
    // The fields run x, y, width, height, full screen; the portrait size keeps width and height
    // from being swapped unnoticed.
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
    // Written straight to the key the loader reads. The other values are still good, so this shows
    // that one bad number discards the whole place.
    store->setInt("window.height", -5);  // a damaged value
    EXPECT_FALSE(loadWindowPlace(*store));
}

TEST(WindowPlaceStore, ARememberedPlaceIsUsedUnlessNoDisplayShowsIt) {
    // SDL's video side has to be up before it can report display bounds.
    ASSERT_TRUE(ensureInitialised());
    SDL_Rect d{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &d), 0);
    // Places are given relative to the display's own corner, since a display's bounds need not
    // start at 0, 0.
    EXPECT_TRUE(SdlApp::placeIsOnScreen({d.x + 10, d.y + 10, 360, 640, false}));
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x + d.w + 4000, d.y, 360, 640, false})) << "a display unplugged since";
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x, d.y - 5000, 360, 640, false}));
    EXPECT_FALSE(SdlApp::placeIsOnScreen({d.x, d.y, 20, 30, false})) << "too small to use";

    {
        // The inner scope destroys this app and its window before the next one is made.
        SdlApp kept(SdlAppOptions{.vsync = false, .hidden = true, .place = WindowPlace{d.x + 30, d.y + 40, 400, 700, false}});
        ASSERT_TRUE(kept.ok());
        WindowPlace p = kept.place();
        EXPECT_EQ(p.x, d.x + 30);
        EXPECT_EQ(p.y, d.y + 40);
        EXPECT_EQ(p.width, 400);
        EXPECT_EQ(p.height, 700);
    }
    // On a display less than 4000 wide this x lies past the right edge, so the check below passes
    // only if the remembered position was dropped.
    SdlApp app(SdlAppOptions{.vsync = false, .hidden = true, .place = WindowPlace{d.x + 4000, d.y + 4000, 400, 700, false}});
    ASSERT_TRUE(app.ok());
    int x = 0, y = 0;
    SDL_GetWindowPosition(app.window(), &x, &y);
    EXPECT_LT(x, d.x + d.w) << "placed where it can be seen instead";
}

}  // namespace
