#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/headless/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiHitTest.h"

namespace cs::testing {

// What a player can reach on the screen as it is now: the visible buttons, and which of them
// are in each other's way.
struct ButtonLayout {
    TestWorld& w;

    std::vector<Object*> visibleButtons() {
        std::vector<Object*> out;
        for (Object* canvas : canvasesInDrawOrder(w.engine())) collect(*canvas, out);
        return out;
    }

    // "A over B" for every visible button whose centre another one covers (a tap there would
    // not reach it), and "A and B" for pairs whose pictures' inner parts overlap. Badge and
    // pill pictures keep a margin, so the outer tenth on each side may touch.
    std::vector<std::string> collisions() {
        std::vector<std::string> out;
        std::vector<Object*> buttons = visibleButtons();
        for (Object* b : buttons) {
            Object* hit = raycastUI(w.engine(), w.screenOf(*b));
            while (hit && !hit->get<Button>()) hit = hit->parent();
            if (hit && hit != b) out.push_back(hit->name + " over " + b->name);
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                if (overlap(inner(*buttons[i]), inner(*buttons[j])))
                    out.push_back(buttons[i]->name + " and " + buttons[j]->name);
        return out;
    }

    // The button's rectangle in screen pixels, without the outer tenth on each side.
    Rect inner(Object& b) {
        Rect local = b.localRect();
        Vec2 a = w.screenOfWorld(b.localToWorld({local.x + local.w * 0.1f, local.y + local.h * 0.1f, 0}));
        Vec2 c = w.screenOfWorld(b.localToWorld({local.x + local.w * 0.9f, local.y + local.h * 0.9f, 0}));
        return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
    }

private:
    static bool overlap(Rect a, Rect b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static void collect(Object& o, std::vector<Object*>& out) {
        if (!o.visibleSelf()) return;
        if (Button* b = o.get<Button>()) {
            Image* img = o.get<Image>();
            if (b->isInteractable() && img && img->takesPointer && img->color.a > 0) out.push_back(&o);
        }
        for (int i = 0; i < o.childCount(); ++i) collect(o.child(i), out);
    }
};

}  // namespace cs::testing
