#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphics.h"

namespace cs {

// The shop's three upgrade tracks (floor, wall, furniture): their stored levels choose the
// pictures and the furniture shown, and the buy buttons spend coins on the next level.
class UpgradeShop : public Component {
public:
    Ref<Text> floorPriceTxt, wallPriceTxt, itemPriceTxt;
    Ref<Text> mainUiCoinsValueTxt;
    Ref<Text> panelCoinsValueTxt;  // the balance shown on the upgrade panel itself (may be none)
    Ref<Object> floorParent, wallParent;
    std::vector<Ref<Object>> items;
    std::vector<Sprite> floorP1, floorP2, floorP3;
    std::vector<Sprite> wallP1, wallP2, wallP3;
    std::vector<int> floorPrices, wallPrices, itemPrices;
    Ref<Object> RewardedPanel;

    void onStart() override;
    void RefreshShop();
    void BuyFloorUpgrade();
    void BuyWallUpgrade();
    void BuyItemsUpgrade();

    static constexpr const char* floorPlayerPref = "foorPlayerPref";
    static constexpr const char* wallPlayerPref = "wallPlayerPref";
    static constexpr const char* itemsPlayerPref = "itemsPlayerPref";
    static constexpr int kMaxShownLevel = 9;  // from here on the label says "MAX REACHED"

private:
    void Buy(const char* key, const std::vector<int>& prices);
    void showPieces(Object& parent, const std::vector<Sprite>* lists[3], int level);
};

}  // namespace cs
