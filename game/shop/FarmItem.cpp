/*
 * Runs the shop window: shelf items are dragged into a display, and the display is stored and
 * rebuilt. A FarmItem is either a shelf item, which leaves a copy and returns to its slot, or a
 * placed copy (hasPlaced), which is moved or thrown away. On release it asks the ShopWindowDisplay
 * on its canvas or parent to settle the thing on a surface and then to save. The display keeps no
 * list of its own: its children are the state, which Save writes as text lines and onStart turns
 * back into copies.
 */
#include "game/shop/FarmItem.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <algorithm>
#include <sstream>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"

namespace cs {

namespace {


// Child 1 of a placed copy carries its picture; an object with fewer children is left as it is.
void setPicture(Object& copy, const Sprite& sprite) {
    if (copy.childCount() < 2) return;
    if (Image* img = copy.child(1).get<Image>()) img->sprite = sprite;
}

// A full window takes no further copy: what the player sees is what is kept.
bool displayIsFull(Object* canvas) {
    // A canvas without a display component never counts as full.
    ShopWindowDisplay* display = canvas ? canvas->get<ShopWindowDisplay>() : nullptr;
    return display && display->placedCount() >= ShopWindowDisplay::kMaxItems;
}

void settleOn(Object* canvas, Object& copy) {
    if (ShopWindowDisplay* display = canvas ? canvas->get<ShopWindowDisplay>() : nullptr) display->Settle(copy);
}

void saveDisplayOf(Object* canvas) {
    if (!canvas) return;
    if (ShopWindowDisplay* display = canvas->get<ShopWindowDisplay>()) display->Save();
}

}  // namespace

void FarmItem::onStart() {
    // The object's name is the settings key of the unlock, so renaming an item in the scene loses
    // what the player unlocked.
    if (engine().settings().getFlag(object().name) || ByDefaultUnlock) {
        is_draggable = true;
        is_locked = false;
        if (lockIcon) lockIcon->setVisible(false);
    } else {
        is_locked = true;
        is_draggable = false;
    }
}

// Stores the flag that onStart reads and applies the same changes at once, so no reload is needed.
void FarmItem::UnlockThisItem() {
    engine().settings().setInt(object().name, 1);
    if (lockIcon) lockIcon->setVisible(false);
    is_locked = false;
    is_draggable = true;
}

Object* FarmItem::heldPicture() const { return object().childCount() > 0 ? &object().child(0) : nullptr; }

void FarmItem::onWorldPress() {
    if (!is_draggable) return;
    Drag::onWorldPress();
    // A placed copy remembers where it stood, for a drop below the line. A shelf item stops the
    // list from scrolling under the drag and shows its held picture; backToShelf undoes both.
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

// Three outcomes: a shelf item above the dividing line leaves a copy, a shelf item elsewhere just
// goes back, and a placed copy is binned, put back or settled where it was let go.
void FarmItem::onWorldRelease() {
    if (!is_draggable) return;
    float y = object().position().y;
    // Without a dividing object the line lies at height 0. A drop exactly on it sends a shelf item
    // back but lets a placed copy stay.
    float d = distinctionPos ? distinctionPos->position().y : 0.f;
    if (!hasPlaced) {
        if (y > d) {
            engine().log().info("case 1");
            // Counted before a copy is made and kept for the shake below; counting again there
            // would include the new copy.
            const bool full = displayIsFull(canvasObj.get());
            if (full) {
                engine().log().info("Shop window: full with " + std::to_string(ShopWindowDisplay::kMaxItems) + " items; no copy made");
                SoundManager::call(engine(), &SoundManager::PlayWrongDragSound);
            } else if (cloneTarget && canvasObj) {
                Object& copy = clone(cloneTarget, *canvasObj);
                copy.setPosition(object().position());
                copy.setLocalRotation(0);
                copy.setLocalScale({0.02f, 0.02f, 1});
                if (Object* pic = heldPicture())
                    if (Image* img = pic->get<Image>()) setPicture(copy, img->sprite);
                // Settling comes before saving so that the stored position is the one on the
                // surface.
                settleOn(canvasObj.get(), copy);
                saveDisplayOf(canvasObj.get());
            }
            backToShelf();
            // Back in its slot, the item shakes its head: the window takes no more.
            if (full) {
                // Stops a shake still running from an earlier drop before a new one starts.
                tween::kill(object());
                tween::shakeRotation(object(), 0.35f, 12);
            }
        } else {
            engine().log().info("case 2");
            backToShelf();
        }
        return;
    }
    engine().log().info("case 3");
    // Save passes over children with destroyQueued set, which is how a binned copy leaves the
    // stored window.
    if (is_stay) destroy(object());
    // Below the line the copy returns to where onWorldPress found it.
    if (y < d) object().setPosition(scenePos);
    else settleOn(object().parent(), object());
    saveDisplayOf(object().parent());
}

// Remembers that the item lies over the bin until an overlap ends. Only a placed copy acts on it,
// since a shelf item's release returns earlier.
void FarmItem::onOverlapStay(Object& other) {
    if (other.name == kWasteBin) is_stay = true;
}

void FarmItem::onOverlapEnd(Object&) { is_stay = false; }

// ---- the display ----

int ShopWindowDisplay::placedCount() const {
    // A binned copy stops counting as soon as it is queued for destruction, so its place is free
    // at once.
    int n = 0;
    for (auto& c : object().children())
        if (FarmItem* item = c->get<FarmItem>(); item && item->hasPlaced && !c->destroyQueued) ++n;
    return n;
}

// Accepts the stored name or the asset; a null result makes the callers leave the line out.
const WindowPicture* ShopWindowDisplay::pictureNamed(const std::string& stored) const {
    for (const WindowPicture& p : pictures)
        if (stored == p.name || stored == p.picture) return &p;
    return nullptr;
}

// The way back for Save: from the asset a copy shows to the name it is stored by.
const WindowPicture* ShopWindowDisplay::pictureShowing(const std::string& asset) const {
    for (const WindowPicture& p : pictures)
        if (asset == p.picture) return &p;
    return nullptr;
}

// Stands a copy on a surface, changing only its height. With halfHeight 10 and surfaces at 0, 50
// and 100, a copy let go at 57 has its foot at 47; 50 is within the allowed 47 + 5, so the copy
// ends at 60. Without surfaces it stays where it was dropped.
void ShopWindowDisplay::Settle(Object& copy) const {
    if (surfaces.empty()) return;
    Vec3 at = copy.localPosition();
    const float foot = at.y - halfHeight;
    // The highest surface not above the foot (a little below it counts: a drop on the shelf's
    // edge), else the lowest one.
    float top = *std::min_element(surfaces.begin(), surfaces.end());
    for (float s : surfaces)
        if (s <= foot + halfHeight * 0.5f && s > top) top = s;
    copy.setLocalPosition({at.x, top + halfHeight, at.z});
}

void ShopWindowDisplay::Save() {
    // One line per copy: its position in the display and the name of its picture.
    std::ostringstream out;
    int kept = 0;
    for (auto& c : object().children()) {
        FarmItem* item = c->get<FarmItem>();
        // Only placed copies with a picture child are written; other children of the display are
        // passed over.
        if (!item || !item->hasPlaced || c->destroyQueued || c->childCount() < 2) continue;
        Image* img = c->child(1).get<Image>();
        const WindowPicture* picture = img ? pictureShowing(img->sprite.path) : nullptr;
        // A picture outside the window's own set has no name to store, so that copy is not kept.
        if (!picture) continue;
        if (++kept > kMaxItems) break;
        char pos[64];
        // One decimal is kept: 12.34 and -5 become "12.3 -5.0 ".
        std::snprintf(pos, sizeof pos, "%.1f %.1f ", c->localPosition().x, c->localPosition().y);
        out << pos << picture->name << '\n';
    }
    // Replaces the whole stored window; an empty display stores an empty text, which reads back as
    // no items.
    engine().settings().setString(kKey, out.str());
}

namespace {

// "x y name": two finite numbers within the display's reach and a word, nothing more.
struct StoredItem {
    float x = 0, y = 0;
    std::string picture;
};

// The whole word must be a number, so "12.5x" is refused. strtof also accepts "nan" and "inf",
// hence the test for a finite value.
std::optional<float> number(const std::string& word, float reach) {
    if (word.empty() || word.size() > 16) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > reach) return std::nullopt;
    return v;
}

std::optional<StoredItem> readItem(const std::string& line, Vec2 reach) {
    std::istringstream in(line);
    std::string x, y, picture, more;
    // Exactly three words are accepted. Since they are split at white space, a picture's name must
    // not contain any, or its line could not be read back.
    if (!(in >> x >> y >> picture) || in >> more) return std::nullopt;
    std::optional<float> px = number(x, reach.x), py = number(y, reach.y);
    if (!px || !py) return std::nullopt;
    return StoredItem{*px, *py, picture};
}

}  // namespace

std::vector<ShopWindowDisplay::StoredThing> ShopWindowDisplay::stored() const {
    // Limits each coordinate to the display's own size: a width of 300 admits x from -300 to 300.
    // The reach is at least 1, even for a display without size.
    const Vec2 reach{std::max(1.f, object().rectSize().x), std::max(1.f, object().rectSize().y)};
    std::istringstream in(engine().settings().getString(kKey, ""));
    std::vector<StoredThing> out;
    std::string line;
    // Only lines that read well count towards the limit; the others are passed over, and the
    // stored text is left untouched.
    while (std::getline(in, line) && static_cast<int>(out.size()) < kMaxItems) {
        std::optional<StoredItem> item = readItem(line, reach);
        if (const WindowPicture* picture = item ? pictureNamed(item->picture) : nullptr)
            out.push_back({{item->x, item->y}, picture->picture});
    }
    return out;
}

void ShopWindowDisplay::onStart() {
    // Returns before reading, so without a template the stored window stays as it is.
    if (!placedTemplate) return;
    // A stored copy stands somewhere over the display (its own size either way from the middle).
    const Vec2 reach{std::max(1.f, object().rectSize().x), std::max(1.f, object().rectSize().y)};
    std::istringstream in(engine().settings().getString(kKey, ""));
    std::string line, dropped;
    int made = 0, lineNo = 0, droppedCount = 0;
    bool rewrite = false;
    while (std::getline(in, line)) {
        ++lineNo;
        std::optional<StoredItem> item = readItem(line, reach);
        const WindowPicture* picture = item ? pictureNamed(item->picture) : nullptr;
        // Only a picture of the window's own set is shown; a line naming anything else (a file,
        // another picture, damage) is dropped, and never opened.
        if (!picture || made >= kMaxItems) {
            // The log names at most the first five dropped lines; later ones are only counted.
            if (++droppedCount <= 5) dropped += (dropped.empty() ? "" : ", ") + std::to_string(lineNo);
            continue;
        }
        rewrite |= item->picture != picture->name;  // an older save's form, stored by name from now on
        Object& copy = clone(placedTemplate, object());
        // The depth comes from the template, as only x and y are stored.
        copy.setLocalPosition({item->x, item->y, copy.localPosition().z});
        setPicture(copy, Sprite(picture->picture));
        ++made;
    }
    if (droppedCount > 0) {
        engine().log().error("Shop window: dropped " + std::to_string(droppedCount) + " stored item" +
                       (droppedCount == 1 ? "" : "s") + " that name no picture of the window's own or no place in it (line" +
                       (droppedCount == 1 ? " " : "s ") + dropped + (droppedCount > 5 ? ", ..." : "") + ")");
        rewrite = true;
    }
    // Waits until the loop is done, because Save writes from the display's children. The template
    // must therefore carry a FarmItem with hasPlaced set and an Image on child 1, or the rewrite
    // would lose the copies just made.
    if (rewrite) Save();
}

}  // namespace cs
