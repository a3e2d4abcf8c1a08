#include "game/shop/UpgradeShop.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"

namespace cs {

namespace {
int level(const char* key) { return Engine::current().settings().getInt(key, 0); }

// A label for a stored level that lies beyond the price list (only possible with a list
// shorter than the stored data); shown instead of reading past the list's end.
std::string priceLabel(const std::vector<int>& prices, int lvl) {
    if (lvl < 0 || lvl >= static_cast<int>(prices.size())) return "MAX REACHED";
    return std::to_string(prices[static_cast<size_t>(lvl)]);
}
}  // namespace

void UpgradeShop::onStart() { RefreshShop(); }

void UpgradeShop::showPieces(Object& parent, const std::vector<Sprite>* lists[3], int lvl) {
    for (int i = 0; i < 3 && i < parent.childCount(); ++i) {
        const std::vector<Sprite>& pictures = *lists[i];
        if (lvl < 0 || lvl >= static_cast<int>(pictures.size())) continue;
        if (Image* img = parent.child(i).get<Image>()) img->sprite = pictures[static_cast<size_t>(lvl)];
    }
}

void UpgradeShop::RefreshShop() {
    mainUiCoinsValueTxt->text = std::to_string(GameManager::Instance().GetCoinsValue());
    floorPriceTxt->text = priceLabel(floorPrices, level(floorPlayerPref));
    wallPriceTxt->text = priceLabel(wallPrices, level(wallPlayerPref));
    itemPriceTxt->text = priceLabel(itemPrices, level(itemsPlayerPref));
    if (level(floorPlayerPref) > kMaxShownLevel - 1) floorPriceTxt->text = "MAX REACHED";
    if (level(wallPlayerPref) > kMaxShownLevel - 1) wallPriceTxt->text = "MAX REACHED";
    if (level(itemsPlayerPref) > kMaxShownLevel - 1) itemPriceTxt->text = "MAX REACHED";

    const std::vector<Sprite>* floors[3] = {&floorP1, &floorP2, &floorP3};
    const std::vector<Sprite>* walls[3] = {&wallP1, &wallP2, &wallP3};
    showPieces(*floorParent, floors, level(floorPlayerPref));
    showPieces(*wallParent, walls, level(wallPlayerPref));

    int shown = std::min(level(itemsPlayerPref), static_cast<int>(items.size()));
    for (int i = 0; i < shown; ++i)
        if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->setVisible(true);
}

void UpgradeShop::Buy(const char* key, const std::vector<int>& prices) {
    SoundManager::call(&SoundManager::PlayClickSound);
    int lvl = level(key);
    if (lvl >= static_cast<int>(prices.size()) - 1) return;
    int price = prices[static_cast<size_t>(lvl)];
    if (GameManager::Instance().GetCoinsValue() < price) {
        if (RewardedPanel) RewardedPanel->setVisible(true);
        return;
    }
    GameManager::Instance().AddCoins(-price);
    Engine::current().settings().setInt(key, lvl + 1);
    SoundManager::call(&SoundManager::PlayConfetti_Par);
    SoundManager::call(&SoundManager::PlayParticleSound);
    RefreshShop();
}

void UpgradeShop::BuyFloorUpgrade() { Buy(floorPlayerPref, floorPrices); }
void UpgradeShop::BuyWallUpgrade() { Buy(wallPlayerPref, wallPrices); }
void UpgradeShop::BuyItemsUpgrade() { Buy(itemsPlayerPref, itemPrices); }

}  // namespace cs
