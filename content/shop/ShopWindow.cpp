#include "content/shop/ShopWindow.h"

#include "content/common/Palette.h"
#include "content/shop/ShopMotion.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/My_Popup.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/presentation/SoundManager.h"
#include "game/shop/FarmItem.h"

namespace cs::content {

// The first eight items start unlocked; the last seven get a lock and a video offer in buildShelf.
// Table order is shelf order. A name is also the key of the stored unlock, so renaming an entry
// parts it from what a player has already unlocked.
const WindowItem kWindowItems[15] = {
    {"WindowPlant", "window/item_plant.svg", true},         {"WindowCactus", "window/item_cactus.svg", true},
    {"WindowLamp", "window/item_lamp.svg", true},           {"WindowPhoneStand", "window/item_phone_stand.svg", true},
    {"WindowBear", "window/item_bear.svg", true},           {"WindowHeartSign", "window/item_heart_sign.svg", true},
    {"WindowCandle", "window/item_candle.svg", true},       {"WindowBalloons", "window/item_balloons.svg", true},
    {"WindowBunny", "window/item_bunny.svg", false},        {"WindowStarSign", "window/item_star_sign.svg", false},
    {"WindowCaseRack", "window/item_case_rack.svg", false}, {"WindowCupcake", "window/item_cupcake.svg", false},
    {"WindowSnowGlobe", "window/item_snow_globe.svg", false}, {"WindowMirror", "window/item_mirror.svg", false},
    {"WindowRingLight", "window/item_ring_light.svg", false},
};

namespace {

constexpr float kSlot = 170;        // shelf slot, canvas units
constexpr float kIcon = 120;        // an item's picture on the shelf
constexpr float kLockedIcon = 80;   // a locked item's, beside its video badge
constexpr float kPlaced = 180;      // and in the window
constexpr float kDisplayScale = 50; // the display holds its copies at 1/50 (they are made at 0.02)
constexpr float kLineY = -150;      // the window's lower edge: above it is the display
constexpr float kShelfY = -380;
// What placed things stand on, in canvas units from the display's middle (170): the sill's top
// and the glass shelf's.
constexpr float kDisplayY = 170, kSillTop = -41, kGlassShelfTop = 200;
constexpr const char* kDragHint = "Drag things up into your window!";

// While a shelf item is held its large picture (child 0) shows and the shelf icon hides.
class HeldLook : public Component {
public:
    Ref<Object> held, icon;
    void onUpdate() override {
        if (held && icon) icon->setVisible(!held->visibleSelf());
    }
};

// A locked item answers a press with a shake, a buzz, a word under the window and a nudge of
// its video badge; it opens once its video offer is gone.
class LockedItem : public Component {
public:
    Ref<FarmItem> item;
    Ref<RewardedVideoAdCaller> offer;
    Ref<Image> icon;  // greyed while locked
    Ref<Text> hint;
    bool hadOffer = false;
    void onStart() override { hadOffer = static_cast<bool>(offer); }
    void onUpdate() override {
        if (item && item->is_locked && hadOffer && !offer) item->UnlockThisItem();
        if (icon) icon->color = item && item->is_locked ? Color{0.78f, 0.75f, 0.85f, 1} : Color{1, 1, 1, 1};
    }
    void onWorldPress() override {
        if (!item || !item->is_locked) return;
        SoundManager::call(engine(), &SoundManager::PlayWrongDragSound);
        tween::kill(object());
        tween::shakeRotation(object(), 0.35f, 12);
        if (offer) {
            Object& badge = offer->object();
            tween::kill(badge);
            tween::sequence(engine()).then(tween::scale(badge, {1.25f, 1.25f, 1}, 0.15f)).then(tween::scale(badge, {1, 1, 1}, 0.2f));
        }
        if (hint) {
            hint->text = "Watch the video to open this one!";
            Ref<Text> h = hint;
            engine().delayedCall(2.5, false, [h] {
                if (h) h->text = kDragHint;
            }, token());
        }
    }
};

// The furnished window in small, on the shop front's window button: what the player put in it,
// as it stands, brought up to date whenever the window changes.
class WindowPreview : public Component {
public:
    Ref<ShopWindowDisplay> display;
    Ref<Object> glass;  // the window's pane in small, display units across its width
    void onUpdate() override {
        if (!display || !glass) return;
        std::string now = engine().settings().getString(ShopWindowDisplay::kKey, "");
        if (shown_ && now == last_) return;
        shown_ = true;
        last_ = std::move(now);
        for (auto& c : glass->children()) destroy(*c);
        const Vec2 units = display->object().rectSize();  // the display's own size, in its units
        const Vec2 pane = glass->rectSize();
        const float k = std::min(pane.x / units.x, pane.y / units.y);
        for (const ShopWindowDisplay::StoredThing& t : display->stored()) {
            Object& o = glass->addChild("PreviewThing");
            o.rect().sizeOffset = {display->halfHeight * 2 * k, display->halfHeight * 2 * k};
            o.setLocalPosition({t.at.x * k, t.at.y * k, 0});
            Image& img = o.add<Image>();
            img.sprite = Sprite(t.picture);
            img.takesPointer = false;
        }
    }

private:
    std::string last_;
    bool shown_ = false;
};

// The prefab's build function captures this by value, since it runs after addShopWindow's locals
// are gone.
struct DisplayRefs {
    Ref<Object> display, line;
};

std::shared_ptr<Prefab> placedTemplate(const DisplayRefs& refs) {
    return std::make_shared<Prefab>(Prefab{"PlacedItem", [refs](Object& root) {
        root.name = "PlacedItem";
        Node n(root);
        root.rect().sizeOffset = {kPlaced, kPlaced};
        // Set the scale before PopIn is added below: PopIn takes its rest scale in onCreate, and a
        // copy then grows from 0.6 x 0.02 = 0.012 to 0.02.
        root.setLocalScale({0.02f, 0.02f, 1});
        root.setLocalPosition({0, 0, -1});
        Node shadow = n.image("Shadow", "customers/customer_shadow.svg", kPlaced * 0.7f, 24).at(0, -kPlaced / 2 + 6);
        shadow.noRaycast();
        n.image("Picture", "window/item_plant.svg", kPlaced, kPlaced).noRaycast();
        SolidBox& box = root.add<SolidBox>();
        box.size = {kPlaced * 0.8f, kPlaced * 0.8f, 4};
        box.isTrigger = true;
        FarmItem& item = root.add<FarmItem>();
        item.hasPlaced = true;
        item.ByDefaultUnlock = true;
        item.is_allowed_to_return = false;
        item.canvasObj = refs.display;
        item.distinctionPos = refs.line;
        root.add<PopIn>();
    }});
}

void buildShelf(Node panel, const DisplayRefs& refs, const std::shared_ptr<Prefab>& placed, Text& hint) {
    Node shelf = panel.group("Shelf", 720, 170).at(0, kShelfY);
    shelf.image("ShelfBoard", "window/shelf.svg", 760, 170).noRaycast().img().backdrop = true;  // what the items stand on
    ScrollView& scroll = shelf->add<ScrollView>();
    scroll.vertical = false;
    // The shelf slides when the player drags its board's front edge; the items take their own drags.
    Node rail = shelf.solid("ShelfRail", palette::white.withAlpha(0), 760, 60).at(0, -56);
    (void)rail;
    Node row = shelf.group("ShelfRow", 720, 170);
    row->rect().anchorMin = {0, 0.5f};
    row->rect().anchorMax = {0, 0.5f};
    row->rect().pivot = {0, 0.5f};
    row->setAnchorOffset({0, 0});
    GridLayout& grid = row->add<GridLayout>();
    grid.cellSize = {kSlot, 170};
    grid.spacing = {30, 0};  // a locked thing and its badge read as a pair, apart from the next
    grid.columnCount = static_cast<int>(std::size(kWindowItems));
    grid.padding.left = 20;
    grid.padding.right = 20;
    grid.alignment = {0, 0.5f};
    grid.fitWidth = true;
    scroll.content = &row.object();

    for (const WindowItem& w : kWindowItems) {
        Node slot = row.group(std::string(w.name) + "Slot", kSlot, 170);
        if (!w.unlocked) {
            // A plate holds a locked thing and its video badge together.
            Node plate = slot.image("LockedPlate", "daily/day_cell.svg", 180, 116).at(2, 2).noRaycast();
            plate.img().backdrop = true;
            plate.img().color = Color{1, 1, 1, 0.75f};
        }
        Node itemNode = slot.group(w.name, kIcon, kIcon);
        itemNode->setLocalPosition({itemNode->localPosition().x, itemNode->localPosition().y, -1});
        Node held = itemNode.image("Held", w.picture, kPlaced, kPlaced).noRaycast().active(false);
        Node icon = itemNode.image("Icon", w.picture, kIcon, kIcon).noRaycast();
        SolidBox& box = itemNode->add<SolidBox>();
        box.size = {kIcon, kIcon, 4};
        FarmItem& item = itemNode->add<FarmItem>();
        item.cloneTarget = placed;
        item.canvasObj = refs.display;
        item._scrollrect = &scroll;
        item.distinctionPos = refs.line;
        item.positionInGrid = &slot.object();
        item.ByDefaultUnlock = w.unlocked;
        HeldLook& look = itemNode->add<HeldLook>();
        look.held = &held.object();
        look.icon = &icon.object();
        if (w.unlocked) continue;
        // Locked: a smaller picture with its lock, and the video badge beside it, not over it.
        icon->setLocalPosition({-40, 0, 0});
        icon->rect().sizeOffset = {kLockedIcon, kLockedIcon};
        Node lockIcon = itemNode.image("Lock", "window/lock.svg", 38, 44).at(-60, 30).noRaycast();
        item.lockIcon = &lockIcon.object();
        // The unlock offer carries the item's name, so both remember the same unlock.
        Node offerNode = itemNode.button(w.name, "ui/badge_video.svg", 88, 88, [] {}).at(44, 0).clicky();
        RewardedVideoAdCaller& offer = offerNode->add<RewardedVideoAdCaller>();
        offer.isUnlock = true;
        offerNode->add<My_Popup>().time = 0.6f;
        LockedItem& locked = itemNode->add<LockedItem>();
        locked.item = &item;
        locked.offer = &offer;
        locked.hint = &hint;
        locked.icon = &icon.img();
    }
}

}  // namespace

void addWindowPreview(Node button, Object& shopWindow) {
    // The window picture in small over the button, its pane holding the things.
    button.image("PreviewFrame", "window/shop_window.svg", 124, 88).noRaycast();
    Node glass = button.group("PreviewPane", 110, 64).at(0, -6);
    WindowPreview& preview = button->add<WindowPreview>();
    preview.glass = &glass.object();
    if (Object* display = shopWindow.findDeep("Display")) preview.display = display->get<ShopWindowDisplay>();
}

Object& addShopWindow(Node panels, std::function<void()> onClose) {
    Node panel = panels.group("ShopWindowPanel").active(false);
    panel.image("Backdrop", "shop/wall_2_2.svg", 720, 1280).noRaycast().toScreenEdges();
    Node body = panel.group("WindowBody");
    body->add<PopIn>();
    body.image("Window", "window/shop_window.svg", 700, 620).at(0, kDisplayY).noRaycast();
    // A glass shelf half way up: things stand on it or on the sill, never in mid-air.
    body.solid("GlassShelf", Color::rgb(0xE3A77C), 620, 16).at(0, kGlassShelfTop - 8).noRaycast();
    body.solid("GlassShelfEdge", palette::ink.withAlpha(0.5f), 620, 4).at(0, kGlassShelfTop - 18).noRaycast();
    Node ribbon = body.image("TitleRibbon", "ui/ribbon.svg", 500, 110).at(-36, 560).noRaycast();
    // White on the pink ribbon reads with a full ink outline.
    ribbon.text("Title", "My Shop Window", 32, palette::white).at(0, 8).size(380, 52).outlined();
    Object* p = &panel.object();
    body.button("CloseShopWindow", "ui/badge_close.svg", 100, 100, onClose).at(290, 562).clicky();

    Node display = body.group("Display", 680 / kDisplayScale, 600 / kDisplayScale).at(0, 170).scale(kDisplayScale);
    Node line = body.group("DisplayLine", 10, 10).at(0, kLineY);
    DisplayRefs refs{&display.object(), &line.object()};
    auto placed = placedTemplate(refs);
    ShopWindowDisplay& shown = display->add<ShopWindowDisplay>();
    shown.placedTemplate = placed;
    for (const WindowItem& w : kWindowItems) shown.pictures.push_back({w.name, w.picture});
    shown.surfaces = {(kSillTop - kDisplayY) / kDisplayScale, (kGlassShelfTop - kDisplayY) / kDisplayScale};
    shown.halfHeight = kPlaced / 2 / kDisplayScale;

    Node hint = body.text("Hint", kDragHint, 30, palette::ink).at(-50, -206).size(520, 48);
    hint.txt().bold = false;
    Node bin = body.image(FarmItem::kWasteBin, "window/waste_bin.svg", 100, 116).at(296, -200).noRaycast();
    SolidBox& binBox = bin->add<SolidBox>();
    binBox.size = {100, 116, 40};
    binBox.isTrigger = true;
    buildShelf(body, refs, placed, hint.txt());
    Node slide = body.text("SlideHint", "\u25C0  Slide the shelf for more  \u25B6", 28, palette::ink).at(0, -520).size(600, 48);
    slide.txt().bold = false;

    panel->add<BackKeyCallback>().answer = [p, onClose] {
        if (!p->visibleInTree()) return false;
        onClose();
        return true;
    };
    return panel.object();
}

}  // namespace cs::content
