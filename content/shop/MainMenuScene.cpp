#include "content/shop/MainMenuScene.h"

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
#include "game/shop/UpgradeShop.h"

namespace cs::content {

namespace {

// The top row's buttons breathe a little, each on its own.
void breathe(Node button) { button->add<My_IdleBreath>().is_level_2 = true; }

void buildRoom(Node shop, UpgradeShop& upgrades) {
    Node walls = shop.group("Walls", 720, 760).at(0, 260).noRaycast();
    Node floors = shop.group("Floors", 720, 520).at(0, -380).noRaycast();
    for (int piece = 1; piece <= 3; ++piece) {
        float x = -240.f + 240.f * static_cast<float>(piece - 1);
        walls.image("Wall" + std::to_string(piece), shop::wallPiece(0, piece), 240, 760).at(x, 0).noRaycast();
        floors.image("Floor" + std::to_string(piece), shop::floorPiece(0, piece), 240, 520).at(x, 0).noRaycast();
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
        DailyRewards* calendar = DailyRewards::instance();
        if (dot) dot->setVisible(calendar && calendar->availableReward > 0);
    }
};

// The daily calendar under the shop button, the shop window on the wall below the more-games button.
void buildShopButtons(Node ui, MainMenu& menu) {
    MainMenu* m = &menu;
    Node daily = ui.button("DailyRewardButton", "ui/badge_gift.svg", 112, 112, [m] { m->OnClickOpenDailyReward(); })
                     .at(284, 410);
    daily->add<My_Popup>().time = 0.7f;
    {
        // On the room: a cream outline reads over any wall.
        Text& label = ui.text("DailyLabel", "Daily", 28, palette::ink).at(284, 326).size(140, 40).txt();
        label.outlineColor = palette::cream;
        label.outlineWidth = 4;
    }
    Node dot = daily.image("PrizeDot", "ui/dot.svg", 40, 40).at(40, 40).noRaycast().tint(palette::berry);
    daily->add<PrizeWaiting>().dot = &dot.object();
    ui.button("GalleryButton", "ui/badge_gallery.svg", 112, 112, [m] { m->OnClickOpenGallery(); }).at(-262, 4);
    {
        Text& label = ui.text("GalleryLabel", "Gallery", 28, palette::ink).at(-262, -80).size(160, 40).txt();
        label.outlineColor = palette::cream;
        label.outlineWidth = 4;
    }
    ui.button("ShopWindowButton", "ui/badge_star.svg", 112, 112, [m] { m->OnClickOpenShopWindow(); }).at(-262, 168);
    {
        // On the room: a cream outline reads over any wall.
        Text& label = ui.text("ShopWindowLabel", "Window", 28, palette::ink).at(-262, 86).size(160, 40).txt();
        label.outlineColor = palette::cream;
        label.outlineWidth = 4;
    }
}

Node coinCounter(Node parent, const char* name, float x, float y) {
    Node pill = parent.image(name, "ui/button_pill_sky.svg", 240, 84).at(x, y).noRaycast();
    pill.image("Coin", "ui/coin.svg", 64, 64).at(-80, 4).noRaycast();
    Node value = pill.text("Value", "0", 38, palette::white).at(24, 4).size(150, 60).outlined();
    return value;
}

void buildUpgradePanel(Node panels, UpgradeShop& upgrades, MainMenu& menu) {
    Node panel = panels.group("UpgradePanel").active(false);
    panel.solid("Dim", palette::ink.withAlpha(0.25f), 720, 1280);
    Node card = panel.image("Card", "ui/panel.svg", 600, 820).at(0, -60);
    card.text("Title", "Upgrade the Shop", 46, palette::white).at(-30, 350).size(440, 60).outlined();
    struct Row {
        const char* name;
        const char* label;
        const char* icon;
        Ref<Text>* price;
        void (UpgradeShop::*buy)();
    };
    Row rows[3] = {
        {"Floor", "New floor", "shop/thumb_floor.svg", &upgrades.floorPriceTxt, &UpgradeShop::BuyFloorUpgrade},
        {"Wall", "New walls", "shop/thumb_wall.svg", &upgrades.wallPriceTxt, &UpgradeShop::BuyWallUpgrade},
        {"Items", "Furniture", "shop/furniture_1.svg", &upgrades.itemPriceTxt, &UpgradeShop::BuyItemsUpgrade},
    };
    UpgradeShop* shop = &upgrades;
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        float y = 170.f - 190.f * static_cast<float>(i);
        Node row = card.image(std::string(r.name) + "Row", "ui/upgrade_row.svg", 540, 170).at(0, y).noRaycast();
        // The thumbnail sits in the row's well under a white mount that rounds its corners.
        Node icon = row.image("Icon", r.icon, 104, 104).at(-186, 4).noRaycast();
        icon.img().keepAspect = true;
        row.image("Mount", "ui/thumb_mount.svg", 124, 124).at(-186, 4).noRaycast();
        Node title = row.text("Name", r.label, 34, palette::ink).at(-12, 30).size(190, 50);
        title.txt().align = TextAlign::Left;
        row.image("Coin", "ui/coin.svg", 44, 44).at(-92, -26).noRaycast();
        Node price = row.text("Price", "0", 32, palette::ink).at(14, -26).size(146, 50);
        price.txt().align = TextAlign::Left;
        *r.price = &price.txt();
        auto buy = r.buy;
        row.pill(std::string("Buy") + r.name, "mint", "Buy", 170, 96, [shop, buy] { (shop->*buy)(); }).at(170, -4);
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
    panel.solid("Dim", palette::ink.withAlpha(0.45f), 720, 1280);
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
    buildRoom(room, upgrades);
    upgrades.floorPrices = shop::kFloorPrices;
    upgrades.wallPrices = shop::kWallPrices;
    upgrades.itemPrices = shop::kItemPrices;
    shopCanvas.image("Desk", "shop/desk.svg", 720, 330).at(0, -475).noRaycast();
    Node deskSpot = shopCanvas.group("CustomerInPos", 10, 10).at(kDeskSpotX, kDeskSpotY);

    MainMenu& menu = shopCanvas->add<MainMenu>();
    MainMenu* m = &menu;
    Node ui = shopCanvas.group("UI");
    Node coins = coinCounter(ui, "Coins", -222, 580);
    upgrades.mainUiCoinsValueTxt = &coins.txt();
    Node upgrade = ui.button("UpgradeButton", "ui/badge_upgrade.svg", 116, 116, [m] { m->OnClickOpenUpgrade(); }).at(284, 580);
    breathe(upgrade);
    // Labels on the room read over any wall and furniture: a cream outline.
    Node shopLabel = ui.text("UpgradeLabel", "Shop", 28, palette::ink).at(284, 494).size(140, 40);
    shopLabel.txt().outlineColor = palette::cream;
    shopLabel.txt().outlineWidth = 4;
    Node tap = ui.pill("TapToStart", "pink", "Take the order!", 420, 128, [m] { m->OnClickStart(); }).at(0, -452);
    // The thing to press pulses while the customer waits.
    tap->add<My_Popup>().time = 0.6f;
    tap.active(false);

    // The privacy button stays while the upgrade panel is open; the shop's interface does not.
    Node hud = canvas(scene, "HudCanvas", 2);
    Node privacy = hud.button("PrivacyButton", "ui/badge_privacy.svg", 92, 92, [m] { m->VisitPrivacy(); }).at(-36, 585).clicky();
    breathe(privacy);
    if (Engine::current().settings().getInt(TestAppOpen::kShowKey, 0) == 1) {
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
    breathe(ui.button("FreeCoinsButton", "ui/badge_video.svg", 92, 92, [d, video] { d->OpenDialogue(video); }).at(172, 585).clicky());
    breathe(ui.button("ExitButton", "ui/badge_exit.svg", 92, 92, [d, exitDialogue] { d->OpenDialogue(exitDialogue); })
                .at(68, 585)
                .clicky());
    Object& settings = addSettingsDialogue(dialogues);
    Object* settingsDialogue = &settings;
    ui.button("SettingsButton", "ui/badge_settings.svg", 96, 96, [d, settingsDialogue] { d->OpenDialogue(settingsDialogue); })
        .at(302, -468).clicky();
    // The back key in the shop asks whether to leave the game.
    shopCanvas->add<BackKeyCallback>().answer = [d, exitDialogue] {
        d->OpenDialogue(exitDialogue);
        return true;
    };
    // The publisher's other games, on the free wall below the coins.
    ui.button("MoreGamesButton", "ui/badge_more_games.svg", 96, 96, [d] { d->ClickMoreGames(); }).at(-262, 330);
    Node moreLabel = ui.text("MoreGamesLabel", "More games", 28, palette::ink).at(-262, 260).size(190, 40);
    moreLabel.txt().outlineColor = palette::cream;
    moreLabel.txt().outlineWidth = 4;

    for (int p = 0; p < shop::kPhones; ++p) menu.phoneSprites.emplace_back(shop::phonePicture(p));
    menu.customers = customerTemplates();
    menu.tapToStartBtn = &tap.object();
    menu.ui = &ui.object();
    menu.customerInPos = &deskSpot.object();
    menu.PrivacyBtn = &privacy.object();
    buildShopButtons(ui, menu);
    menu.shopWindowUi = &addShopWindow(panels, [m] { m->OnClickCloseShopWindow(); });
    menu.dailyRewardCanvas = &addDailyRewards(scene, weekOfPrizes());
    menu.loadingBar = &addLoadingOverlay(scene);
    addSceneSounds(panels);
}

}  // namespace cs::content
