#include "content/decor/DecorBase.h"

#include <string>

#include "content/common/Palette.h"
#include "content/common/Particles.h"
#include "content/common/VideoOffers.h"
#include "content/decor/Decoration.h"
#include "content/decor/GestureHint.h"
#include "content/modes/ModeTable.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PictureChoices.h"
#include "game/presentation/My_Popup.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/UiManager.h"
#include "game/tools/CanvasDrag.h"
#include "game/tools/Marker.h"
#include "game/tools/ToolController.h"
#include "sdk/stars/StarRating.h"

namespace cs::content {

namespace {

// One index ties together a colour here, the swatch that shows it and the pen picture
// marker_<index>.svg. Adding a colour therefore also means a new picture, a larger loop in
// addAddOnPanel and room for another swatch.
const Color kMarkerColors[6] = {Color::rgb(0x7B5CFF), Color::rgb(0xE8467C), Color::rgb(0x22B8A6),
                                Color::rgb(0x3D8BFF), Color::rgb(0xFFC02E), Color::rgb(0xFF6F61)};

// Makes one draggable sticker or charm. The slot holds the place in the row and the entry is its
// child, so the entry can be carried off to the drag layer while the slot stays put. The four drop
// markers are passed on as objects, not as numbers.
Node gridEntry(Node grid, const DecorLayout& layout, int i, const std::string& picture, bool keyChain, Canvas* canvas,
               Object& dragLayer, Object& templ) {
    // Six slots, 110 apart, are centred on the tray: slot 0 lies at -275 and slot 5 at -275 + 550
    // = 275.
    float x = -275.f + 110.f * static_cast<float>(i);
    Node slot = grid.group("Slot" + std::to_string(i), 100, 100).at(x, 0);
    Node entry = slot.image(keyChain ? "KeyChain" + std::to_string(i) : "Sticker" + std::to_string(i), picture,
                            keyChain ? 64 : 92, keyChain ? 100 : 92);
    entry.img().keepAspect = true;
    entry->add<FadeGroup>();
    CanvasDrag& drag = entry->add<CanvasDrag>();
    drag.is_draggable = true;
    drag.is_allowed_to_return = true;
    drag.isKeyChain = keyChain;
    drag.canvas = canvas;
    drag.temp_Parent = &dragLayer;
    drag.CloneTarget = &templ;
    drag.stickersLayer = layout.stickersLayer;
    drag.min_x = layout.dropMinX;
    drag.max_x = layout.dropMaxX;
    drag.min_y = layout.dropMinY;
    drag.max_y = layout.dropMaxY;
    return entry;
}

// A coin on its way from the reward to the balance.
std::shared_ptr<Prefab> flyingCoinTemplate() {
    static std::shared_ptr<Prefab> prefab = std::make_shared<Prefab>(Prefab{"FlyingCoin", [](Object& root) {
        root.rect().sizeOffset = {56, 56};
        Image& img = root.add<Image>();
        img.takesPointer = false;
        img.sprite = "ui/coin.svg";
    }});
    return prefab;
}

// A hand tool of the add-on panel (marker, eraser): a picture that follows the pointer with its
// tip a little above the finger, and a child that receives the select messages and paints.
struct HandTool {
    // The tool is the parent of the other two. The caller adds the painting component to the brush
    // and gives it the tip as its ToolTip.
    Node tool, brush, tip;
};

HandTool handTool(const DecorLayout& layout, const char* name, const char* picture, Vec2 size, float tipY) {
    Node tool = layout.canvas.image(name, picture, size.x, size.y).at(250, -260).noRaycast().active(false);
    ToolController& tc = tool->add<ToolController>();
    tc.sendMessageToChildren = true;
    tc.methodToTriggerOnSelected = "OnSelected";
    tc.methodToTriggerOnDeselected = "OnDeselected";
    tc.offset = {0, -tipY / 128.f + 40 / 128.f, 0};
    tc.pressArea = layout.inkLayer;  // drawing starts with a press on the case
    Node brush = tool.group(std::string(name) + "Brush", 10, 10);
    Node tip = tool.image("Tip", "tools/tool_tip.svg", 24, 24).at(0, tipY).noRaycast().active(false);
    tc.notifyObjectsOnInteraction = {&brush.object()};
    return {tool, brush, tip};
}

}  // namespace

void addChoiceMark(Node button, float side, bool square) {
    const float mark = side * 112.f / 96.f;
    button.image("Chosen", square ? "ui/choice_frame_on.svg" : "ui/choice_ring.svg", mark, mark).noRaycast().active(false);
}

// Sets are built for all rows of the mode table, not just the current one, so that an index into
// topBarSets is also a row number of the table. Skipping a row would shift the sets after it.
void addChecklists(PaintScene& scene, Node canvas, int mode) {
    Node bar = canvas.image("TopBar", "decor_ui/top_bar.svg", 720, 150).at(0, 565).noRaycast();
    std::span<const ModeRow> rows = modeRows();
    for (size_t m = 0; m < rows.size(); ++m) {
        const auto& icons = rows[m].checklist;
        Node set = bar.group("Checklist" + std::to_string(m), 720, 150);
        // Centres the row of steps on the bar. Three icons start at -170 and run -170, 0, 170;
        // four start at -255. Each box then sits 26 to the right of its step, which leaves room
        // for the icon on its left.
        float step = 170, first = -step * static_cast<float>(icons.size() - 1) / 2.f;
        for (size_t i = 0; i < icons.size(); ++i) {
            float x = first + step * static_cast<float>(i);
            Node box = set.image("Box" + std::to_string(i), "decor_ui/check_box.svg", 80, 80).at(x + 26, -4).noRaycast();
            box.image("Check", "decor_ui/check_mark.svg", 80, 80).noRaycast().active(false);
            // Each step's icon goes with its box (hidden with the checklist); the tick stays first.
            box.image("Icon", icons[i], 62, 62).at(-78, 0).noRaycast();
        }
        set.active(static_cast<int>(m) == mode);
        scene.topBarSets.emplace_back(&set.object());
    }
}

void addProgressAndHint(PaintScene& scene, Node canvas) {
    Node frame = canvas.image("ProgressFrame", "ui/progress_frame.svg", 400, 44).at(0, 452).noRaycast();
    Node fill = frame.image("Progress", "ui/progress_fill.svg", 390, 34).noRaycast().fill(FillMethod::Horizontal, 0);
    scene.progressBar = &fill.img();
    // Out all the time; it shows itself when the step's gesture can be made.
    Node hint = canvas.image("DragHint", "decor_ui/drag_hint.svg", 96, 128).noRaycast();
    hint->add<FadeGroup>().blocksPointer = false;
    hint->add<GestureHint>();
    scene.dragIndicator = &hint.object();
}

void addAddOnPanel(PaintScene& scene, const DecorLayout& layout) {
    Node panel = layout.canvas.group("AddOns").active(false);
    scene.allAddOns = &panel.object();
    Canvas* canvas = layout.canvas->get<Canvas>();
    PaintScene* s = &scene;

    Node tray = panel.image("Tray", "decor_ui/sticker_tray.svg", 700, 150).at(0, -350).noRaycast();

    // The decoration template the grid entries copy; it is never shown itself.
    Object& templ = clone(decorationTemplate(), panel.object());
    templ.name = "DecorationTemplate";
    templ.setVisible(false);

    struct GridSpec {
        const char* name;
        const char* icon;
    };
    const GridSpec grids[4] = {{"StickerGrid", "decor_ui/icon_stickers.svg"},
                               {"MoreStickerGrid", "decor_ui/icon_stickers2.svg"},
                               {"MarkerGrid", "decor_ui/icon_marker.svg"},
                               {"KeyChainGrid", "decor_ui/icon_keychain.svg"}};
    scene.selBtnSprite = "decor_ui/addon_btn_on.svg";
    scene.deSelBtnSprite = "decor_ui/addon_btn_off.svg";
    for (int g = 0; g < 4; ++g) {
        Node grid = tray.group(grids[g].name, 700, 150).active(g == 0);
        scene.addOnGrids.emplace_back(&grid.object());
        float x = -240.f + 160.f * static_cast<float>(g);
        Node button = panel.button(std::string("AddOn") + std::to_string(g), g == 0 ? scene.selBtnSprite : scene.deSelBtnSprite,
                                   100, 100, [s, g] { s->SelectAddOn(g); })
                          .at(x, -488);
        button.image("Icon", grids[g].icon, 72, 72).noRaycast();
        scene.addOnButtons.emplace_back(&button.object());
    }
    Object* stickerGrid = scene.addOnGrids[0].get();
    Object* moreGrid = scene.addOnGrids[1].get();
    Object* markerGrid = scene.addOnGrids[2].get();
    Object* keyGrid = scene.addOnGrids[3].get();
    // Entries are carried above everything while dragged.
    Object& dragLayer = layout.canvas.group("DragLayer").object();
    for (int i = 0; i < 6; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "stickers/sticker_%02d.svg", i + 1);
        gridEntry(*stickerGrid, layout, i, name, false, canvas, dragLayer, templ);
        std::snprintf(name, sizeof name, "stickers/sticker_%02d.svg", i + 7);
        gridEntry(*moreGrid, layout, i, name, false, canvas, dragLayer, templ);
        gridEntry(*keyGrid, layout, i, "keychains/keychain_" + std::to_string(i + 1) + ".svg", true, canvas, dragLayer, templ);
    }

    // The marker: its colour buttons, and the pen that follows the pointer once chosen.
    HandTool marker = handTool(layout, "Marker", "tools/marker_0.svg", {56, 200}, -96);
    Marker& pen = marker.brush->add<Marker>();
    pen.ToolTip = &marker.tip.object();
    pen.targetObject = layout.inkLayer;
    scene.marker = &marker.tool.object();
    for (int c = 0; c < 6; ++c) {
        pen.markerColors.push_back(kMarkerColors[c]);
        scene.markerSprites.emplace_back("tools/marker_" + std::to_string(c) + ".svg");
        float x = -285.f + 96.f * static_cast<float>(c);
        Node swatch = Node(*markerGrid).button("MarkerColour" + std::to_string(c), "tools/colour_swatch.svg", 80, 80,
                                              [s, c] { s->SelectMarker(c); }).at(x, 0);
        swatch.img().color = kMarkerColors[c];
        addChoiceMark(swatch, 80);
    }
    marker.tool->add<PictureChoices>().pictures = scene.markerSprites;

    // The eraser wipes the marker's lines; the mode's own paint lies under the ink, out of reach.
    HandTool eraser = handTool(layout, "Eraser", "tools/eraser.svg", {80, 134}, -60);
    RemovePaintTool& rubber = eraser.brush->add<RemovePaintTool>();
    rubber.ToolTip = &eraser.tip.object();
    rubber.targetObject = layout.inkLayer;
    scene.eraser = &eraser.tool.object();
    Node rubberButton = Node(*markerGrid).button("EraserButton", "tools/eraser.svg", 56, 94, [s] { s->SelectEraser(); }).at(292, 0).clicky();
    addChoiceMark(rubberButton, 86);

    Node tick = panel.button("TickButton", "decor_ui/tick_button.svg", 130, 130, [s] { s->ClickOnTickButton(); }).at(290, 110);
    scene.tickButton = &tick.object();
}

// The reward dialogue, top to bottom: the title ribbon, the stars, the finished case large
// enough to admire (over a third of the screen's width for every phone), the reward and the
// next-surprise bar side by side, the double-coins video offer and the decline. The balance
// waits top left, where the shop shows it; the coins fly there when they are paid.
void addWinDialogue(PaintScene& scene, UiManager& dialogues) {
    Node win(*dialogues.winDialogue);
    win->setLocalScale({1, 1, 1});
    win.image("Panel", "ui/panel.svg", 660, 1030).at(0, -15).noRaycast();
    Node ribbon = win.image("Ribbon", "decor_ui/win_ribbon.svg", 560, 130).at(0, 466).noRaycast();
    ribbon.text("Title", "Case done!", 48, palette::white).at(0, 12).outlined();

    Node starRow = win.group("Stars", 400, 100).at(0, 380);
    stars::StarRating& rating = starRow->add<stars::StarRating>();
    // The reward routine restarts the reveal with the coin burst half a second in: no star may
    // be lit before then, or it would go out and come back.
    rating.revealInterval = 0.55f;
    for (int i = 0; i < 3; ++i) {
        const float x = -124.f + 124.f * static_cast<float>(i);
        const float y = i == 1 ? 4.f : -2.f;
        starRow.image("Slot" + std::to_string(i), "decor_ui/star_empty.svg", 96, 96).at(x, y).noRaycast();
        Node star = starRow.image("Star" + std::to_string(i), "decor_ui/star_full.svg", 96, 96).at(x, y).noRaycast();
        rating.stars[static_cast<size_t>(i)] = &star.object();
    }
    scene.starParticles = &starRow.object();

    // The finished case, with a warm glow and sparkles round it.
    constexpr float kCaseAt = 36;
    Node glow = win.image("Glow", "ui/dot.svg", 470, 470).at(0, kCaseAt).noRaycast();
    glow.img().color = palette::butter.withAlpha(0.7f);
    win.image("SparkleLeft", "ui/sparkle.svg", 56, 56).at(-200, kCaseAt + 170).noRaycast();
    win.image("SparkleRight", "ui/sparkle.svg", 44, 44).at(196, kCaseAt - 150).noRaycast();
    Node spot = win.group("PhoneSpot", 10, 10).at(0, kCaseAt);
    scene.phonePosInWinDialogue = &spot.object();
    scene.phoneScaleInWinDialogue = kWinCaseScale;

    // This case's reward, and the next surprise beside it.
    Node earned = win.group("Reward", 240, 60).at(-160, -296);
    Node earnedCoin = earned.image("Coin", "ui/coin.svg", 58, 58).at(-62, 0).noRaycast();
    Node earnedText = earned.text("Value", "0", 46, palette::gold).at(34, 0).size(130, 60).outlined();
    scene.earnedCoinsTxt = &earnedText.txt();
    win.text("UnlockLabel", "Next surprise", 28, palette::ink).at(130, -280).size(270, 34);
    Node unlock = win.image("UnlockFrame", "ui/progress_frame.svg", 250, 28).at(130, -314).noRaycast();
    Node unlockFill = unlock.image("UnlockFill", "ui/progress_fill.svg", 242, 22).noRaycast().fill(FillMethod::Horizontal, 0);
    dialogues.NextUnlockBar = &unlockFill.img();

    // The player's balance where the shop shows it, top left; it counts up when paid.
    Node total = win.image("Balance", "ui/button_pill_sky.svg", 240, 84).at(-222, 580).noRaycast();
    Node totalCoin = total.image("Coin", "ui/coin.svg", 64, 64).at(-80, 4).noRaycast();
    Node totalText = total.text("Value", "0", 38, palette::white).at(24, 4).size(150, 60).outlined();
    scene.totalCoinsTxt = &totalText.txt();

    PaintScene* s = &scene;
    // The double-coins claim is a video offer; "ClaimDoubleButton" holds it in place.
    AdsUiManager& offers = numberVideoOffers(win, "DoubleCoinsOffer");
    Node claim = videoOfferPill(win.group("ClaimDoubleButton", 440, 96).at(0, -378), offers, 440, 96);
    claim->add<My_Popup>().time = 0.6f;
    claim.image("Video", "ui/badge_video.svg", 76, 76).at(-164, 4).noRaycast();
    claim.text("Label", "Double", 32, palette::white).at(-34, 4).size(150, 50).outlined();
    Node doubleText = claim.text("Double", "0", 40, palette::white).at(112, 4).size(120, 56).outlined();
    scene.doubleCoinsTxt = &doubleText.txt();

    Node decline = win.text("NoThanksButton", "No, thanks", 32, palette::ink).at(0, -472).size(300, 88).active(false);
    decline.txt().takesPointer = true;
    decline->add<Button>().addListener([s] { s->OnClickNoNeedDoubleButton(); });
    decline.clicky();
    scene.thanksNoNeedBtn = &decline.object();

    // A burst of coins at the reward; when paid, coins fly from it to the balance.
    ParticleSystem& coins = addShower(win, "CoinBurst", "ui/coin.svg", 24, {-222, -300});
    scene.cashCoinPar = &coins;
    Object& flying = clone(flyingCoinTemplate(), win.object());
    flying.setVisible(false);
    scene.flyingCoin = &flying;
    scene.coinsFrom = &earnedCoin.object();
    scene.coinsTo = &totalCoin.object();
}

}  // namespace cs::content
