/*
 * Sells the next level of floor, wall and furniture and redraws the shop from what is stored.
 * Levels and balance are read afresh on every call, so no copy here can go stale. Each price list
 * is indexed by the current level: at level 3, prices[3] buys level 4, and the last entry only
 * marks the end. A sale writes coins and level in one transaction, then RefreshShop sets labels,
 * pictures and buttons anew.
 */
#include "game/shop/UpgradeShop.h"

#include <algorithm>

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/analytics/GameEvents.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"

namespace cs {

namespace {

// A track's stored level, held within its price list: 0 up to the last price.
int level(Engine& engine, const char* key, const std::vector<int>& prices) {
    // The cast comes before the subtraction because size() - 1 on an empty list would wrap round.
    // Ten prices give levels 0 to 9, an empty list only level 0.
    int last = std::max(0, static_cast<int>(prices.size()) - 1);
    return engine.settings().getIntWithin(key, 0, 0, last);
}

// A label for a stored level that lies beyond the price list (only possible with a list
// shorter than the stored data); shown instead of reading past the list's end.
std::string priceLabel(const std::vector<int>& prices, int lvl) {
    if (lvl < 0 || lvl >= static_cast<int>(prices.size())) return "MAX REACHED";
    return std::to_string(prices[static_cast<size_t>(lvl)]);
}
}  // namespace

// One upgrade track as the panel shows it.
struct UpgradeShop::Track {
    const char* key;
    // A reference into the panel's own lists: a Track is built for a single showTrack call and
    // must not outlive them.
    const std::vector<int>& prices;
    Ref<Button> buy;
    Ref<Image> preview;
    const std::vector<Sprite>& thumbs;
};

void UpgradeShop::onStart() { RefreshShop(); }

bool UpgradeShop::affordable() const {
    int coins = GameManager::Instance(engine()).GetCoinsValue();
    for (auto [key, prices] : {std::pair{floorPlayerPref, &floorPrices}, {wallPlayerPref, &wallPrices}, {itemsPlayerPref, &itemPrices}}) {
        int lvl = level(engine(), key, *prices);
        // The limits are tested before the price, so at() stays in range; with ten prices, level 8
        // is the last that can count.
        if (lvl < kMaxShownLevel && lvl < static_cast<int>(prices->size()) - 1 && prices->at(static_cast<size_t>(lvl)) <= coins)
            return true;
    }
    return false;
}

void UpgradeShop::showTrack(const Track& t) const {
    int lvl = level(engine(), t.key, t.prices);
    // True for an empty list too (0 >= -1), which keeps the price lookup for the button from
    // reading a missing entry.
    bool last = lvl >= kMaxShownLevel || lvl >= static_cast<int>(t.prices.size()) - 1;
    if (t.buy) {
        // At the last level there is nothing to buy; short of coins the button is greyed but still
        // answers (it offers a video for coins).
        t.buy->object().setVisible(!last);
        bool short_ = !last && t.prices[static_cast<size_t>(lvl)] > GameManager::Instance(engine()).GetCoinsValue();
        if (Image* look = t.buy->object().get<Image>()) look->color = short_ ? Color{0.62f, 0.6f, 0.68f, 1} : Color{1, 1, 1, 1};
    }
    if (t.preview) {
        // At the last level the preview shows the current level instead. A thumbnail list too
        // short for it leaves the picture unchanged.
        int next = last ? lvl : lvl + 1;
        if (next >= 0 && next < static_cast<int>(t.thumbs.size())) t.preview->sprite = t.thumbs[static_cast<size_t>(next)];
    }
}

// Child i takes its picture from list i at the given level: at level 2 the second child gets
// lists[1][2]. A list without that level leaves its child as it was.
void UpgradeShop::showPieces(Object& parent, const std::vector<Sprite>* lists[3], int lvl) {
    for (int i = 0; i < 3 && i < parent.childCount(); ++i) {
        const std::vector<Sprite>& pictures = *lists[i];
        if (lvl < 0 || lvl >= static_cast<int>(pictures.size())) continue;
        if (Image* img = parent.child(i).get<Image>()) img->sprite = pictures[static_cast<size_t>(lvl)];
    }
}

// The main balance text, the three price texts and both parents must be set, as they are used
// unchecked.
void UpgradeShop::RefreshShop() {
    mainUiCoinsValueTxt->text = std::to_string(GameManager::Instance(engine()).GetCoinsValue());
    if (panelCoinsValueTxt) panelCoinsValueTxt->text = mainUiCoinsValueTxt->text;
    int floor = level(engine(), floorPlayerPref, floorPrices);
    int wall = level(engine(), wallPlayerPref, wallPrices);
    int furniture = level(engine(), itemsPlayerPref, itemPrices);
    floorPriceTxt->text = priceLabel(floorPrices, floor);
    wallPriceTxt->text = priceLabel(wallPrices, wall);
    itemPriceTxt->text = priceLabel(itemPrices, furniture);
    // Level 9 may still have an entry in the list; with ten prices, prices[9] would show here
    // although Buy never charges it.
    if (floor > kMaxShownLevel - 1) floorPriceTxt->text = "MAX REACHED";
    if (wall > kMaxShownLevel - 1) wallPriceTxt->text = "MAX REACHED";
    if (furniture > kMaxShownLevel - 1) itemPriceTxt->text = "MAX REACHED";

    const std::vector<Sprite>* floors[3] = {&floorP1, &floorP2, &floorP3};
    const std::vector<Sprite>* walls[3] = {&wallP1, &wallP2, &wallP3};
    showPieces(*floorParent, floors, floor);
    showPieces(*wallParent, walls, wall);

    // The level is the number of pieces shown: level 3 turns on items 0 to 2. Nothing is hidden
    // here, so later pieces keep their visibility.
    int shown = std::min(furniture, static_cast<int>(items.size()));
    for (int i = 0; i < shown; ++i)
        if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->setVisible(true);

    showTrack({floorPlayerPref, floorPrices, floorBuyBtn, floorPreview, floorThumbs});
    showTrack({wallPlayerPref, wallPrices, wallBuyBtn, wallPreview, wallThumbs});
    showTrack({itemsPlayerPref, itemPrices, itemBuyBtn, itemPreview, itemThumbs});
    if (affordableMark) affordableMark->setVisible(affordable());
}

void UpgradeShop::Buy(const char* key, const std::vector<int>& prices) {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    int lvl = level(engine(), key, prices);
    if (lvl >= static_cast<int>(prices.size()) - 1) return;
    int price = prices[static_cast<size_t>(lvl)];
    if (GameManager::Instance(engine()).GetCoinsValue() < price) {
        if (RewardedPanel) RewardedPanel->setVisible(true);
        return;
    }
    // The price and the new level are stored together, or the purchase did not happen.
    auto purchase = engine().settings().transaction();
    // Both writes must stay between opening the transaction and commit(), or one could be kept
    // without the other.
    GameManager::Instance(engine()).AddCoins(-price);
    engine().settings().setInt(key, lvl + 1);
    if (!purchase.commit()) {
        // Nothing was bought, so the panel is only redrawn; the event and the celebration below
        // are for a stored purchase.
        RefreshShop();
        return;
    }
    events::purchased(engine(), key, price);
    SoundManager::call(engine(), &SoundManager::PlayConfetti_Par);
    SoundManager::call(engine(), &SoundManager::PlayParticleSound);
    RefreshShop();
}

void UpgradeShop::BuyFloorUpgrade() { Buy(floorPlayerPref, floorPrices); }
void UpgradeShop::BuyWallUpgrade() { Buy(wallPlayerPref, wallPrices); }
void UpgradeShop::BuyItemsUpgrade() { Buy(itemsPlayerPref, itemPrices); }

}  // namespace cs
