#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/tools/Drag.h"

namespace cs {

// An item on the shop window's shelf: dragged above the dividing line it leaves a copy in the
// display; a placed copy can be moved again or dropped on the waste bin. Locked items ignore
// the player until they are unlocked, which is remembered under the item's own name.
class FarmItem : public Drag {
public:
    static constexpr const char* kWasteBin = "wasteBin";

    std::shared_ptr<Prefab> cloneTarget;  // a placed copy; its child 1 carries the picture
    Ref<Object> canvasObj;
    Ref<ScrollView> _scrollrect;
    Vec3 scenePos{};
    Ref<Object> distinctionPos;
    Ref<Object> positionInGrid;
    bool hasPlaced = false;
    bool ByDefaultUnlock = false;
    bool is_locked = true;
    int32_t price = 5;
    Ref<Object> lockIcon;
    bool is_stay = false;

    FarmItem() {
        is_draggable = true;
        is_allowed_to_return = true;
    }

    void onStart() override;
    void onWorldPress() override;
    void onWorldDrag() override;
    void onWorldRelease() override;
    void onOverlapStay(Object& other) override;
    void onOverlapEnd(Object& other) override;

    void UnlockThisItem();

private:
    Object* heldPicture() const;  // child 0: the picture shown while a shelf item is held
    void backToShelf();
};

// One picture the shop window can show, under the name it is stored by.
struct WindowPicture {
    std::string name;
    std::string picture;  // the asset
};

// The display that keeps its placed copies: where each one stands and which of the window's
// own pictures it shows (stored by name, never by file), written after every change and laid
// out again when the shop opens.
class ShopWindowDisplay : public Component {
public:
    static constexpr const char* kKey = "ShopWindowItems";
    static constexpr int kMaxItems = 40;  // a full window; a further drop makes no copy
    std::shared_ptr<Prefab> placedTemplate;
    std::vector<WindowPicture> pictures;  // the only pictures a stored line may name
    // The tops of what the things stand on (the sill, a shelf), in the display's units, and
    // half a placed thing's height: a thing let go stands on the surface below its foot.
    std::vector<float> surfaces;
    float halfHeight = 0;

    void onStart() override;
    void Settle(Object& copy) const;
    // What the stored window holds, as far as it reads (no log: the display's start reports the
    // rest): where each thing stands in the display's units and its picture. For a view of the
    // window elsewhere (the shop front's).
    struct StoredThing {
        Vec2 at;
        std::string picture;
    };
    std::vector<StoredThing> stored() const;
    void Save();
    int placedCount() const;

private:
    // The stored line's picture: a name of the set (or, from older saves, the set's own asset).
    const WindowPicture* pictureNamed(const std::string& stored) const;
    const WindowPicture* pictureShowing(const std::string& asset) const;
};

}  // namespace cs
