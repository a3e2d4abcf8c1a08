#include "game/shop/FarmItem.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"

namespace cs {

namespace {

SettingsStore& store() { return Engine::current().settings(); }

void setPicture(Object& copy, const Sprite& sprite) {
    if (copy.childCount() < 2) return;
    if (Image* img = copy.child(1).get<Image>()) img->sprite = sprite;
}

// A full window takes no further copy: what the player sees is what is kept.
bool displayIsFull(Object* canvas) {
    ShopWindowDisplay* display = canvas ? canvas->get<ShopWindowDisplay>() : nullptr;
    return display && display->placedCount() >= ShopWindowDisplay::kMaxItems;
}

void saveDisplayOf(Object* canvas) {
    if (!canvas) return;
    if (ShopWindowDisplay* display = canvas->get<ShopWindowDisplay>()) display->Save();
}

}  // namespace

void FarmItem::onStart() {
    if (store().getFlag(object().name) || ByDefaultUnlock) {
        is_draggable = true;
        is_locked = false;
        if (lockIcon) lockIcon->setVisible(false);
    } else {
        is_locked = true;
        is_draggable = false;
    }
}

void FarmItem::UnlockThisItem() {
    store().setInt(object().name, 1);
    if (lockIcon) lockIcon->setVisible(false);
    is_locked = false;
    is_draggable = true;
}

Object* FarmItem::heldPicture() const { return object().childCount() > 0 ? &object().child(0) : nullptr; }

void FarmItem::onWorldPress() {
    if (!is_draggable) return;
    Drag::onWorldPress();
    if (hasPlaced) {
        scenePos = object().position();
    } else {
        if (_scrollrect) _scrollrect->setEnabled(false);
        if (Object* pic = heldPicture()) pic->setVisible(true);
    }
}

void FarmItem::onWorldDrag() {
    if (is_draggable) Drag::onWorldDrag();
}

void FarmItem::backToShelf() {
    if (Object* pic = heldPicture()) pic->setVisible(false);
    if (positionInGrid) object().setPosition(positionInGrid->position());
    if (_scrollrect) _scrollrect->setEnabled(true);
}

void FarmItem::onWorldRelease() {
    if (!is_draggable) return;
    float y = object().position().y;
    float d = distinctionPos ? distinctionPos->position().y : 0.f;
    if (!hasPlaced) {
        if (y > d) {
            logger().info("case 1");
            if (displayIsFull(canvasObj.get())) {
                logger().info("Shop window: full with " + std::to_string(ShopWindowDisplay::kMaxItems) + " items; no copy made");
                SoundManager::call(&SoundManager::PlayWrongDragSound);
            } else if (cloneTarget && canvasObj) {
                Object& copy = clone(cloneTarget, canvasObj.get());
                copy.setPosition(object().position());
                copy.setLocalRotation(0);
                copy.setLocalScale({0.02f, 0.02f, 1});
                if (Object* pic = heldPicture())
                    if (Image* img = pic->get<Image>()) setPicture(copy, img->sprite);
                saveDisplayOf(canvasObj.get());
            }
            backToShelf();
        } else {
            logger().info("case 2");
            backToShelf();
        }
        return;
    }
    logger().info("case 3");
    if (is_stay) destroy(object());
    if (y < d) object().setPosition(scenePos);
    saveDisplayOf(object().parent());
}

void FarmItem::onOverlapStay(Object& other) {
    if (other.name == kWasteBin) is_stay = true;
}

void FarmItem::onOverlapEnd(Object&) { is_stay = false; }

// ---- the display ----

int ShopWindowDisplay::placedCount() const {
    int n = 0;
    for (auto& c : object().children())
        if (FarmItem* item = c->get<FarmItem>(); item && item->hasPlaced && !c->destroyQueued) ++n;
    return n;
}

void ShopWindowDisplay::Save() {
    // One line per copy: its position in the display and its picture.
    std::ostringstream out;
    int kept = 0;
    for (auto& c : object().children()) {
        FarmItem* item = c->get<FarmItem>();
        if (!item || !item->hasPlaced || c->destroyQueued || c->childCount() < 2) continue;
        Image* img = c->child(1).get<Image>();
        if (!img || img->sprite.path.empty()) continue;
        if (++kept > kMaxItems) break;
        char pos[64];
        std::snprintf(pos, sizeof pos, "%.1f %.1f ", c->localPosition().x, c->localPosition().y);
        out << pos << img->sprite.path << '\n';
    }
    store().setString(kKey, out.str());
}

void ShopWindowDisplay::onStart() {
    if (!placedTemplate) return;
    std::istringstream in(store().getString(kKey, ""));
    std::string line;
    int made = 0;
    while (std::getline(in, line) && made < kMaxItems) {
        float x = 0, y = 0;
        char picture[256] = {0};
        // A line that does not read as a position and a picture is skipped, not guessed at.
        if (std::sscanf(line.c_str(), "%f %f %255s", &x, &y, picture) != 3 || !std::isfinite(x) || !std::isfinite(y)) {
            logger().error("Shop window: skipped a stored item that does not read back: \"" + line + "\"");
            continue;
        }
        Object& copy = clone(placedTemplate, &object());
        copy.setLocalPosition({x, y, copy.localPosition().z});
        setPicture(copy, std::string(picture));
        ++made;
    }
}

}  // namespace cs
