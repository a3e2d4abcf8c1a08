/*
 * Builds the daily prize calendar as one object tree: a holder with the DailyRewards data and the
 * DailyRewardsInterface, and under it the calendar canvas and a canvas for flying coins. The code
 * lays out the widgets and stores references to them in the interface; buttons with an empty click
 * handler are left to it through those references. Day cells are handed over as a prefab, to be
 * made later. At run time FadeOutsideView watches the scrolled cells, and the back key deals with
 * the prize panel before the calendar.
 */
#include "content/shop/DailyCalendar.h"

#include "content/common/Palette.h"
#include "content/common/Particles.h"
#include "content/common/Ui.h"
#include "content/shop/ShopMotion.h"
#include <algorithm>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/My_Popup.h"
#include "game/presentation/My_IdleBreath.h"
#include "game/shop/DailyRewardsInterface.h"

namespace cs::content {

namespace {

constexpr float kCellW = 176, kCellH = 180, kGap = 14;
// Width is 3 x 176 + 2 x 14 = 556, height 3 x 180 + 2 x 14 + 16 = 584. The spare 16 covers the
// grid's top padding of 12, so three rows (580) fit without scrolling.
constexpr float kViewW = 3 * kCellW + 2 * kGap, kViewH = 3 * kCellH + 2 * kGap + 16;  // a week in three rows; longer lists scroll

struct Prize {
    int coins;
    const char* unit;
    const char* picture;
};
// A developer switches the clock controls on with this stored flag.
constexpr const char* kDebugKey = "DailyRewardsDebug";

// In day order, adding up to 1100 coins for a full week. The amount stands before the unit here,
// while Reward takes the unit first; weekOfPrizes swaps them.
const Prize kWeek[] = {
    {25, "coins", "daily/prize_coins_1.svg"},  {50, "coins", "daily/prize_coins_1.svg"},
    {75, "coins", "daily/prize_coins_2.svg"},  {100, "coins", "daily/prize_coins_2.svg"},
    {150, "coins", "daily/prize_coins_3.svg"}, {200, "coins", "daily/prize_bag.svg"},
    {500, "coins", "daily/prize_chest.svg"},
};

// Cells fade out as they leave the scroll view's window, so scrolled-out days never spill over
// the card.
class FadeOutsideView : public Component {
public:
    Ref<Object> view, content;
    // Runs each frame because scrolling moves the cells. Sizes are multiplied by the world scale
    // to match the positions they are added to, so the fade looks the same at any canvas scale.
    void onUpdate() override {
        if (!view || !content) return;
        float top = view->position().y + view->rectSize().y / 2 * view->worldScale().y;
        float bottom = view->position().y - view->rectSize().y / 2 * view->worldScale().y;
        for (auto& c : content->children()) {
            FadeGroup* g = c->get<FadeGroup>();
            if (!g) continue;
            float half = c->rectSize().y / 2 * c->worldScale().y, y = c->position().y;
            // Sums how far the cell sticks out above and below the view. With a half height of 90
            // the fade spans 72 units: 36 outside gives alpha 0.5, and 72 gives 0 while 108 units
            // of the cell are still inside.
            float outside = std::max(0.f, (y + half) - top) + std::max(0.f, bottom - (y - half));
            g->alpha = std::clamp(1.f - outside / (0.8f * half), 0.f, 1.f);
        }
    }
};

// Fills the DailyRewardUI fields with references to the widgets of the same cell. The FadeGroup on
// the root is what FadeOutsideView looks for; a cell without one is skipped and would not fade.
std::shared_ptr<Prefab> dayCellTemplate() {
    return std::make_shared<Prefab>(Prefab{"DayCell", [](Object& root) {
        Node cell(root);
        root.rect().sizeOffset = {kCellW, kCellH};
        root.add<FadeGroup>();
        DailyRewardUI& ui = root.add<DailyRewardUI>();
        // Added before the background so that it lies behind it; being 20 wider and 22 taller, it
        // shows as a rim around the cell.
        Node today = cell.image("Today", "daily/day_today.svg", kCellW + 20, kCellH + 22).noRaycast();
        today->add<My_IdleBreath>();
        ui.todayMark = &today.object();
        Node bg = cell.image("Background", "daily/day_cell.svg", kCellW, kCellH).noRaycast();
        ui.imageRewardBackground = &bg.img();
        ui.colorClaim = Color::rgb(0xFFE9A6);
        Node day = bg.text("Day", "Day 1", 30, palette::ink).at(0, 62).size(160, 40);
        ui.textDay = &day.txt();
        Node prize = bg.image("Prize", "daily/prize_coins_1.svg", 84, 84).at(0, 2).noRaycast();
        ui.imageReward = &prize.img();
        Node amount = bg.text("Amount", "25", 32, palette::ink).at(0, -60).size(160, 44);
        ui.textReward = &amount.txt();
        Node tick = bg.image("Claimed", "ui/badge_tick.svg", 52, 52).at(64, -16).noRaycast();
        ui.claimedMark = &tick.object();
    }});
}

// The claim's confetti: thrown up from below the prize, in front of the calendar.
ParticleSystem& calendarConfetti(Node parent) {
    return addConfetti(parent.object(), "Confetti", {0, -200},
                       {.count = 80, .speedMin = 4, .speedMax = 8, .angle = 90, .spread = 70, .width = 2.4f});
}

void buildPrizePanel(Node canvas, DailyRewardsInterface& ui) {
    Node panel = canvas.group("RewardPanel").active(false);
    panel.solid("Dim", palette::ink.withAlpha(0.35f), 720, 1280).toScreenEdges();
    Node card = panel.image("Card", "ui/panel_small.svg", 600, 520).at(0, 0);
    card->add<PopIn>();
    card.text("Title", "Daily prize!", 44, palette::white).at(0, 204).size(460, 60).outlined();
    Node picture = card.image("PrizePicture", "daily/prize_coins_1.svg", 160, 160).at(0, 66).noRaycast();
    ui.imageReward = &picture.img();
    Node text = card.text("PrizeText", "You got 25 coins!", 38, palette::ink).at(0, -52).size(520, 60);
    ui.textReward = &text.txt();
    // Inside the card, clear of its lower edge.
    Node collect = card.pill("CollectButton", "mint", "Collect", 280, 100, [] {}).at(0, -150).clicky();
    ui.buttonCloseReward = &collect.btn();
    ui.panelReward = &panel.object();
    // Drawn after the card: the celebration is in front of what it celebrates.
    ui.confetti = &calendarConfetti(panel);
}

void buildDebugPanel(Node canvas, DailyRewardsInterface& ui) {
    Node panel = canvas.group("DebugPanel", 720, 120).at(0, -590);
    struct Row {
        const char* name;
        const char* label;
        Ref<Button> DailyRewardsInterface::*button;
    };
    const Row rows[] = {
        {"AdvanceDay", "+1 day", &DailyRewardsInterface::buttonAdvanceDay},
        {"AdvanceHour", "+1 hour", &DailyRewardsInterface::buttonAdvanceHour},
        {"ResetCalendar", "Reset", &DailyRewardsInterface::buttonReset},
        {"ReloadScene", "Reload", &DailyRewardsInterface::buttonReloadScene},
    };
    // Four buttons 168 wide at a step of 176 leave gaps of 8, and centres at -264, -88, 88 and 264
    // keep the row symmetric. A fifth button needs a new start value.
    float x = -264;
    for (const Row& r : rows) {
        Node b = panel.pill(r.name, "sky", r.label, 168, 88, [] {}).at(x, 0).clicky();
        ui.*r.button = &b.btn();
        x += 176;
    }
    ui.panelDebug = &panel.object();
}

}  // namespace

std::vector<Reward> weekOfPrizes() {
    std::vector<Reward> out;
    for (const Prize& p : kWeek) out.push_back({p.unit, p.coins, p.picture});
    return out;
}

// Both canvases are parented to the holder, so they stay together with the interface whose raw
// pointer their handlers capture.
Object& addDailyRewards(Scene& scene, std::vector<Reward> prizes) {
    Object& holder = scene.create("DailyRewards");
    DailyRewards& calendar = holder.add<DailyRewards>();
    calendar.rewards = std::move(prizes);
    calendar.keepOpen = false;  // it opens by itself only when a prize waits
    DailyRewardsInterface& ui = holder.add<DailyRewardsInterface>();
    holder.add<IntegrationDailyRewards>();
    ui.isDebug = scene.engine().settings().getFlag(kDebugKey);

    // Layer 6 lies above the main menu's panels at 5 and below the coin flight at 7.
    Node root = canvas(scene, "DailyRewardCanvas", 6);
    root->setParent(&holder, false);
    ui.canvas = &root.object();
    DailyRewardsInterface* u = &ui;

    // A full-screen button added before the card, so it lies underneath and takes the taps that
    // miss the card.
    Node dim = root.button("CloseWindow", "ui/dim.svg", 720, 1280, [] {});
    dim.toScreenEdges();
    dim.img().color = palette::ink.withAlpha(0.45f);
    ui.buttonCloseWindow = &dim.btn();
    Node card = root.image("Card", "ui/panel.svg", 640, 1050).at(0, -14);
    card->add<PopIn>();
    card.text("Title", "Daily Rewards", 46, palette::white).at(0, 452).size(520, 64).outlined();
    Node close = card.button("CloseCalendar", "ui/badge_close.svg", 100, 100, [] {}).at(276, 482).clicky();
    ui.buttonClose = &close.btn();

    Node view = card.group("DaysView", kViewW, kViewH).at(0, 80);
    ScrollView& scroll = view->add<ScrollView>();
    scroll.horizontal = false;
    Node days = view.group("DaysGrid", kViewW, kViewH);
    // Anchored and pivoted at the top centre, so when fitHeight makes the grid taller it grows
    // downwards and the first row keeps its place.
    days->rect().anchorMin = {0.5f, 1};
    days->rect().anchorMax = {0.5f, 1};
    days->rect().pivot = {0.5f, 1};
    days->setAnchorOffset({0, 0});
    GridLayout& grid = days->add<GridLayout>();
    grid.cellSize = {kCellW, kCellH};
    grid.spacing = {kGap, kGap};
    // The today mark reaches 11 units above its cell; 12 keeps it inside the view on the first
    // row.
    grid.padding.top = 12;
    grid.columnCount = 3;
    grid.alignment = {0.5f, 1};
    grid.fitHeight = true;
    grid.centreLastRow = true;  // the week's last day, the chest, in the middle of its row
    scroll.content = &days.object();
    // The whole window takes drags, between the cells too.
    Image& catcher = view->add<Image>();
    catcher.color = palette::white.withAlpha(0);
    FadeOutsideView& fade = view->add<FadeOutsideView>();
    fade.view = &view.object();
    fade.content = &days.object();
    ui.dailyRewardsGroup = &days.object();
    ui.scrollRect = &scroll;
    ui.dailyRewardPrefab = dayCellTemplate();

    Node due = card.text("TimeDue", "", 30, palette::ink).at(0, -250).size(580, 80);
    due.txt().bold = false;
    ui.textTimeDue = &due.txt();
    Node claim = card.pill("ClaimButton", "gold", "Claim", 290, 104, [] {}).at(0, -344).clicky();
    claim->add<My_Popup>().time = 0.7f;
    ui.buttonClaim = &claim.btn();
    Node video = card.pill("CalendarVideoButton", "violet", "Video  +200", 320, 92, [u] { u->WatchVideoAndEarn(); })
                     .at(0, -458)
                     .clicky();
    video.image("VideoIcon", "ui/badge_video.svg", 68, 68).at(-140, 4).noRaycast();

    buildPrizePanel(root, ui);
    buildDebugPanel(root, ui);
    root->add<BackKeyCallback>().answer = [u] {
        // While the calendar is hidden the key is declined. With the prize panel up, the key calls
        // CollectPrize instead of hiding the canvas, so a prize on show is not shut away
        // uncollected.
        if (!u->canvas || !u->canvas->visibleInTree()) return false;
        if (u->panelReward && u->panelReward->visibleSelf()) u->CollectPrize();
        else u->canvas->setVisible(false);
        return true;
    };
    // The coins of a claim fly over everything to the shop's balance, the calendar closed or not.
    Node flight = canvas(scene, "CoinFlightCanvas", 7);
    flight->setParent(&holder, false);
    ui.coinFlight = &flight.object();
    ui.coinPicture = Sprite("ui/coin.svg");
    return root.object();
}

}  // namespace cs::content
