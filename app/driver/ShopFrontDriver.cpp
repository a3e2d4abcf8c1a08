/*
 * Plays the screens around the shop through the pointer: the calendar, the shop window and the
 * gallery. Each routine runs from opening or finding its screen to closing it, with real-time
 * waits between taps so that the screen can change before it is looked at again. The shop window
 * takes its choices from the count of finished cases, not from a random draw.
 */
#include "app/driver/ShopFrontDriver.h"

#include <vector>

#include "app/driver/Autoplay.h"
#include "content/shop/ShopWindow.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs::app {

Routine playDailyCalendar(Autoplay& a) {
    if (a.shown("ClaimButton")) {
        a.log("claims the daily prize");
        co_await a.Tap("ClaimButton");
        co_await waitRealtime(1.0);
    }
    // Looked up after the claim's wait, so one run can both claim and collect.
    if (a.shown("CollectButton")) {
        co_await a.Tap("CollectButton");
        co_await waitRealtime(0.5);
    }
    co_await a.Tap("CloseCalendar");
}

Routine furnishShopWindow(Autoplay& a) {
    a.log("furnishes the shop window");
    co_await a.Tap("ShopWindowButton");
    co_await waitRealtime(0.6);
    // One of the open items that stand on screen, a different one each case.
    std::vector<Ref<Object>> open;
    Camera& cam = a.engine().camera();
    for (const content::WindowItem& w : content::kWindowItems) {
        Object* o = a.find(w.name);
        if (!w.unlocked || !o || !o->visibleInTree()) continue;
        Vec2 s = a.screenOf(*o);
        // Leaves out items within 60 px of either side; on a 720 px wide screen x must lie between
        // 60 and 660.
        if (s.x > 60 && s.x < cam.screenSize.x - 60) open.push_back(o);
    }
    Object* display = a.find("Display");
    // The empty test also keeps the remainder from dividing by zero. With 3 open items and 7
    // finished cases, the item at index 1 is taken.
    Ref<Object> item = open.empty() ? nullptr : open[static_cast<size_t>(a.casesFinished) % open.size()];
    if (item && display) {
        // Spots run through 4 columns and 3 rows, repeating after 12 cases: 5 finished cases give
        // x = -0.7 and y = 0.4 from the display's centre position.
        float x = -2.f + 1.3f * static_cast<float>(a.casesFinished % 4);
        float y = -1.2f + 0.8f * static_cast<float>(a.casesFinished % 3);
        Vec3 spot = display->position() + Vec3{x, y, 0};
        co_await a.Drag(a.screenOf(*item), cam.worldToScreen(spot).xy(), 0.6);
        co_await waitRealtime(0.8);
    }
    co_await a.Tap("CloseShopWindow");
    co_await waitRealtime(0.5);
}

Routine lookAtGallery(Autoplay& a) {
    a.log("looks at the gallery");
    co_await waitRealtime(1.0);
    Object* grid = a.find("GalleryGrid");
    if (grid && grid->childCount() > 0 && grid->child(0).visibleInTree()) {
        co_await a.Tap(grid->child(0));
        co_await waitRealtime(1.5);
        if (a.shown("CloseLarge")) {
            co_await a.Tap(*a.find("CloseLarge"));
            co_await waitRealtime(0.6);
        }
    }
    if (a.shown("CloseGallery")) co_await a.Tap(*a.find("CloseGallery"));
    co_await waitRealtime(3.6);
}

}  // namespace cs::app
