#include "content/shop/MainMenuScene.h"

#include <algorithm>

#include "content/PictureVariants.h"
#include "content/common/Dialogues.h"
#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/shop/Customers.h"
#include "content/shop/DailyCalendar.h"
#include "content/shop/SettingsDialogue.h"
#include "content/shop/ShopMotion.h"
#include "content/shop/ShopWindow.h"
#include "content/shop/ShopData.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BackKey.h"
#include "game/ads/RewardedVideoPanel.h"
#include "game/ads/TestAppOpen.h"
#include "game/presentation/My_IdleBreath.h"
#include "game/presentation/My_Popup.h"
#include "game/shell/UiManager.h"
#include "game/shop/MainMenu.h"
#include "game/shop/DailyRewardsInterface.h"
#include "game/shell/SceneNames.h"
#include "game/shop/UpgradeShop.h"

namespace cs::content {

namespace {

// The top row's buttons breathe a little, each on its own.
void breathe(Node button) { button->add<My_IdleBreath>().is_level_2 = true; }

// The room is built at the stored levels, so that its first frame already shows them (and
// draws only pictures of the groups loaded for them).
void buildRoom(Node shop, UpgradeShop& upgrades, int floorLevel, int wallLevel) {
    Node walls = shop.group("Walls", 720, 760).at(0, 260).noRaycast();
    Node floors = shop.group("Floors", 720, 520).at(0, -380).noRaycast();
    for (int piece = 1; piece <= 3; ++piece) {
        float x = -240.f + 240.f * static_cast<float>(piece - 1);
        walls.image("Wall" + std::to_string(piece), shop::wallPiece(wallLevel, piece), 240, 760).at(x, 0).noRaycast().toScreenEdges().img().backdrop = true;
        floors.image("Floor" + std::to_string(piece), shop::floorPiece(floorLevel, piece), 240, 520).at(x, 0).noRaycast().toScreenEdges().img().backdrop = true;
    }
    for (int level = 0; level < shop::kLevels; ++level) {
        upgrades.floorP1.emplace_back(shop::floorPiece(level, 1));
        upgrades.floorP2.emplace_back(shop::floorPiece(level, 2));
        upgrades.floorP3.emplace_back(shop::floorPiece(level, 3));
        upgrades.wallP1.emplace_back(shop::wallPiece(level, 1));
        upgrades.wallP2.emplace_back(shop::wallPiece(level, 2));
        upgrades.wallP3.emplace_back(shop::wallPiece(level, 3));
    }
    upgrades.floorParent = &floors.object();
    upgrades.wallParent = &walls.object();

    // Furniture: drawn rug first so everything stands on it; revealed in list order.
    Node furniture = shop.group("Furniture");
    static const int kDrawOrder[9] = {4, 0, 1, 2, 3, 5, 6, 7, 8};
    std::vector<Ref<Object>> byLevel(9);
    for (int i : kDrawOrder) {
        const shop::Furniture& f = shop::kFurniture[i];
        Node item = furniture.image("Furniture" + std::to_string(i + 1), f.picture, f.w, f.h).at(f.x, f.y).noRaycast();
        item.active(false);
        byLevel[static_cast<size_t>(i)] = &item.object();
    }
    upgrades.items = byLevel;
}

// A dot on the daily button while a prize waits to be claimed.
class PrizeWaiting : public Component {
public:
    Ref<Object> dot;
    void onUpdate() override {
        DailyRewards* calendar = DailyRewards::instance(engine());
        if (dot) dot->setVisible(calendar && calendar->availableReward > 0);
    }
};

// A label under a button on the shop's bars: ink on the bar's cream.
void buttonLabel(Node parent, const std::string& name, const std::string& text, float x, float y, float w) {
    parent.text(name, text, 28, palette::ink).at(x, y).size(w, 40);
}

// The shop's side column: one row per button, top to bottom, each a badge with its label under
// it, on a rail of their own that no furniture enters. A new button is a new row.
struct ColumnRow {
    const char* button;
    const char* picture;
    const char* labelName;
    const char* label;
    std::function<void()> onClick;
};
constexpr float kColumnX = -282, kColumnTop = 408, kColumnStep = 150;
constexpr int kColumnRows = 5;  // room on the rail for one more row than today's

Node buildColumn(Node ui, const std::vector<ColumnRow>& rows) {
    // The rail: a cream board down the left wall, from under the top bar.
    const float railTop = 482, railBottom = kColumnTop - kColumnStep * (kColumnRows - 1) - 78;
    Node rail = ui.image("ButtonRail", "daily/day_cell.svg", 150, railTop - railBottom)
                    .at(kColumnX, (railTop + railBottom) / 2)
                    .noRaycast();
    rail.img().backdrop = true;
    float y = kColumnTop;
    for (const ColumnRow& r : rows) {
        ui.button(r.button, r.picture, 100, 100, r.onClick).at(kColumnX, y);
        buttonLabel(ui, r.labelName, r.label, kColumnX, y - 72, 140);
        y -= kColumnStep;
    }
    return rail;
}

// Returns the number's text node, not the pill around it, because callers hand that text on as the
// place to write the balance.
Node coinCounter(Node parent, const char* name, float x, float y) {
    Node pill = parent.image(name, "ui/button_pill_sky.svg", 240, 84).at(x, y).noRaycast();
    pill.image("Coin", "ui/coin.svg", 64, 64).at(-80, 4).noRaycast();
    Node value = pill.text("Value", "0", 38, palette::white).at(24, 4).size(150, 60).outlined();
    return value;
}

void buildUpgradePanel(Node panels, UpgradeShop& upgrades, MainMenu& menu) {
    Node panel = panels.group("UpgradePanel").active(false);
    panel.solid("Dim", palette::ink.withAlpha(0.25f), 720, 1280).toScreenEdges();
    Node card = panel.image("Card", "ui/panel.svg", 600, 820).at(0, -60);
    card->add<PopIn>();
    card.text("Title", "Upgrade the Shop", 40, palette::white).at(-24, 350).size(470, 56).outlined();
    struct Row {
        const char* name;
        const char* label;
        Ref<Text>* price;
        Ref<Button>* buyButton;
        Ref<Image>* preview;
        void (UpgradeShop::*buy)();
    };
    Row rows[3] = {
        {"Floor", "New floor", &upgrades.floorPriceTxt, &upgrades.floorBuyBtn, &upgrades.floorPreview, &UpgradeShop::BuyFloorUpgrade},
        {"Wall", "New walls", &upgrades.wallPriceTxt, &upgrades.wallBuyBtn, &upgrades.wallPreview, &UpgradeShop::BuyWallUpgrade},
        {"Items", "Furniture", &upgrades.itemPriceTxt, &upgrades.itemBuyBtn, &upgrades.itemPreview, &UpgradeShop::BuyItemsUpgrade},
    };
    UpgradeShop* shop = &upgrades;
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        float y = 170.f - 190.f * static_cast<float>(i);
        Node row = card.image(std::string(r.name) + "Row", "ui/upgrade_row.svg", 540, 170).at(0, y).noRaycast();
        // The thumbnail shows what the next level brings, in the row's well under a white mount
        // that rounds its corners.
        Node icon = row.image("Icon", "shop/thumb_floor.svg", 104, 104).at(-186, 4).noRaycast();
        icon.img().keepAspect = i == 2;
        *r.preview = &icon.img();
        row.image("Mount", "ui/thumb_mount.svg", 124, 124).at(-186, 4).noRaycast();
        Node title = row.text("Name", r.label, 34, palette::ink).at(-12, 30).size(190, 50);
        title.txt().align = TextAlign::Left;
        row.image("Coin", "ui/coin.svg", 44, 44).at(-92, -26).noRaycast();
        // Wide enough for "MAX REACHED" on one line where the Buy button was.
        Node price = row.text("Price", "0", 32, palette::ink).at(64, -26).size(246, 50);
        price.txt().align = TextAlign::Left;
        price.txt().wrap = false;
        *r.price = &price.txt();
        auto buy = r.buy;
        Node button = row.pill(std::string("Buy") + r.name, "mint", "Buy", 170, 96, [shop, buy] { (shop->*buy)(); }).at(170, -4);
        *r.buyButton = &button.btn();
    }
    for (int level = 0; level < shop::kLevels; ++level) {
        upgrades.floorThumbs.emplace_back(shop::floorPiece(level, 2));
        upgrades.wallThumbs.emplace_back(shop::wallPiece(level, 2));
        // Level n shows the first n pieces of furniture: the next level adds piece n + 1.
        upgrades.itemThumbs.emplace_back(shop::kFurniture[std::clamp(level - 1, 0, 8)].picture);
    }
    // What the player has to spend, under the prices.
    upgrades.panelCoinsValueTxt = &coinCounter(card, "Balance", 0, -350).txt();
    MainMenu* m = &menu;
    card.button("CloseUpgrade", "ui/badge_close.svg", 100, 100, [m] { m->OnClickCloseUpgrade(); }).at(260, 380);
    panel->add<BackKeyCallback>().answer = [m] {
        m->OnClickCloseUpgrade();
        return true;
    };
    menu.upgradeUi = &panel.object();
}

Node buildRewardedPanel(Node panels) {
    Node panel = panels.group("RewardedVideoPanel").active(false);
    panel.solid("Dim", palette::ink.withAlpha(0.45f), 720, 1280).toScreenEdges();
    // Over the upgrade panel, with its close button where that panel's is: one place to close.
    Node card = panel.image("Card", "ui/panel_small.svg", 600, 460).at(0, 130);
    RewardedVideoPanel& offer = panel->add<RewardedVideoPanel>();
    RewardedVideoPanel* o = &offer;
    card.text("Title", "Need more coins?", 42, palette::white).at(0, 178).outlined();
    Node body = card.text("Body", "Watch a short video and get 200 coins!", 32, palette::ink).at(40, 60).size(380, 110);
    body.txt().bold = false;
    card.image("Coins", "ui/coins_pile.svg", 150, 110).at(-200, 50).noRaycast();
    Node watch = card.pill("WatchVideoButton", "gold", "Watch", 260, 104, [o] { o->WatchVideo(); }).at(0, -120).clicky();
    watch->add<My_Popup>().time = 0.6f;
    card.button("CloseRewarded", "ui/badge_close.svg", 100, 100, [o] { o->CloseBtn(); }).at(260, 190).clicky();
    panel->add<BackKeyCallback>().answer = [o] {
        o->CloseBtn();
        return true;
    };
    return panel;
}

}  // namespace

void buildMainMenu(Scene& scene) {
    Node shopCanvas = canvas(scene, "ShopCanvas", 0);
    Node room = shopCanvas.group("Room");
    UpgradeShop& upgrades = shopCanvas->add<UpgradeShop>();
    const PictureVariants levels = currentPictureVariants(scene.engine(), scenes::kMainMenu);
    buildRoom(room, upgrades, levels.at("floor"), levels.at("wall"));
    upgrades.floorPrices = shop::kFloorPrices;
    upgrades.wallPrices = shop::kWallPrices;
    upgrades.itemPrices = shop::kItemPrices;
    // The counter is the room too: the order button and the settings stand on it.
    shopCanvas.image("Desk", "shop/desk.svg", 720, 330).at(0, -475).noRaycast().img().backdrop = true;
    Node deskSpot = shopCanvas.group("CustomerInPos", 10, 10).at(kDeskSpotX, kDeskSpotY);

    MainMenu& menu = shopCanvas->add<MainMenu>();
    MainMenu* m = &menu;
    Node ui = shopCanvas.group("UI");
    // The top bar: the balance and the round buttons, each with its word, on a cream strip that
    // the room's furniture stays behind.
    Node bar = ui.solid("TopBar", palette::cream, 720, 150).at(0, 565).noRaycast();
    bar.img().backdrop = true;
    ui.solid("TopBarShadow", palette::ink.withAlpha(0.2f), 720, 8).at(0, 486).noRaycast();
    Node coins = coinCounter(ui, "Coins", -222, 572);
    upgrades.mainUiCoinsValueTxt = &coins.txt();
    Node upgrade = ui.button("UpgradeButton", "ui/badge_upgrade.svg", 100, 100, [m] { m->OnClickOpenUpgrade(); }).at(290, 586);
    breathe(upgrade);
    buttonLabel(ui, "UpgradeLabel", "Shop", 290, 512, 120);
    // A dot on the shop button while an upgrade is within the balance.
    Node affordable = upgrade.image("UpgradeDot", "ui/dot.svg", 36, 36).at(38, 38).noRaycast().tint(palette::berry);
    upgrades.affordableMark = &affordable.object();
    Node tap = ui.pill("TapToStart", "pink", "Take the order!", 420, 128, [m] { m->OnClickStart(); }).at(0, -452);
    // The thing to press pulses while the customer waits.
    tap->add<My_Popup>().time = 0.6f;
    tap.active(false);

    // The privacy button stays while the upgrade panel is open; the shop's interface does not.
    Node hud = canvas(scene, "HudCanvas", 2);
    Node privacyGroup = hud.group("Privacy");
    Node privacy = privacyGroup.button("PrivacyButton", "ui/badge_privacy.svg", 88, 88, [m] { m->VisitPrivacy(); }).at(-46, 590).clicky();
    breathe(privacy);
    buttonLabel(privacyGroup, "PrivacyLabel", "Privacy", -46, 516, 110);
    if (scene.engine().settings().getInt(TestAppOpen::kShowKey, 0) == 1) {
        // A developer's read-out of the ad pause flag, under the coin counter.
        Node flag = hud.text("AdPauseFlag", "False", 26, palette::ink).at(-222, 515).size(200, 40);
        flag->add<TestAppOpen>().Txt = &flag.txt();
    }

    Node panels = canvas(scene, "PanelCanvas", 5);
    buildUpgradePanel(panels, upgrades, menu);
    upgrades.RewardedPanel = &buildRewardedPanel(panels).object();
    UiManager& dialogues = addDialogues(panels);
    UiManager* d = &dialogues;
    Object* video = dialogues.watchVideoDialogue.get();
    Object* exitDialogue = dialogues.exit_dialogue.get();
    breathe(ui.button("ExitButton", "ui/badge_exit.svg", 88, 88, [d, exitDialogue] { d->OpenDialogue(exitDialogue); })
                .at(64, 590)
                .clicky());
    buttonLabel(ui, "ExitLabel", "Quit", 64, 516, 100);
    breathe(ui.button("FreeCoinsButton", "ui/badge_video.svg", 88, 88, [d, video] { d->OpenDialogue(video); }).at(174, 590).clicky());
    buttonLabel(ui, "FreeCoinsLabel", "+100", 174, 516, 100);
    Object& settings = addSettingsDialogue(dialogues);
    Object* settingsDialogue = &settings;
    ui.button("SettingsButton", "ui/badge_settings.svg", 96, 96, [d, settingsDialogue] { d->OpenDialogue(settingsDialogue); })
        .at(302, -468).clicky();
    // The back key in the shop asks whether to leave the game.
    shopCanvas->add<BackKeyCallback>().answer = [d, exitDialogue] {
        d->OpenDialogue(exitDialogue);
        return true;
    };

    buildColumn(ui, {
        {"DailyRewardButton", "ui/badge_gift.svg", "DailyLabel", "Daily", [m] { m->OnClickOpenDailyReward(); }},
        {"ShopWindowButton", "ui/badge_star.svg", "ShopWindowLabel", "Window", [m] { m->OnClickOpenShopWindow(); }},
        {"GalleryButton", "ui/badge_gallery.svg", "GalleryLabel", "Gallery", [m] { m->OnClickOpenGallery(); }},
        {"MoreGamesButton", "ui/badge_more_games.svg", "MoreGamesLabel", "Games", [d] { d->ClickMoreGames(); }},
    });
    Object* daily = ui->findDeep("DailyRewardButton");
    daily->add<My_Popup>().time = 0.7f;
    Node dot = Node(*daily).image("PrizeDot", "ui/dot.svg", 36, 36).at(38, 38).noRaycast().tint(palette::berry);
    daily->add<PrizeWaiting>().dot = &dot.object();

    for (int p = 0; p < shop::kPhones; ++p) menu.phoneSprites.emplace_back(shop::phonePicture(p));
    menu.customers = customerTemplates();
    menu.tapToStartBtn = &tap.object();
    menu.ui = &ui.object();
    menu.customerInPos = &deskSpot.object();
    menu.PrivacyBtn = &privacyGroup.object();  // with its label
    menu.shopWindowUi = &addShopWindow(panels, [m] { m->OnClickCloseShopWindow(); });
    // The furnished window, in small, is the window button's picture.
    if (Object* windowButton = ui->findDeep("ShopWindowButton")) {
        windowButton->get<Image>()->sprite = Sprite{};
        windowButton->get<Image>()->color = Color{1, 1, 1, 0};
        addWindowPreview(Node(*windowButton), *menu.shopWindowUi);
    }
    menu.dailyRewardCanvas = &addDailyRewards(scene, weekOfPrizes());
    menu.loadingBar = &addLoadingOverlay(scene);
    addSceneSounds(panels);
}

}  // namespace cs::content
