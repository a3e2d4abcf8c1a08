#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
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
    // What the panel shows of each track (each may be none): the Buy button, greyed while the
    // balance is short and gone at the last level, and a picture of what the next level brings.
    Ref<Button> floorBuyBtn, wallBuyBtn, itemBuyBtn;
    Ref<Image> floorPreview, wallPreview, itemPreview;
    std::vector<Sprite> floorThumbs, wallThumbs, itemThumbs;  // by level: what that level looks like
    Ref<Object> affordableMark;  // on the shop's button: an upgrade is within the balance

    void onStart() override;
    void RefreshShop();
    void BuyFloorUpgrade();
    void BuyWallUpgrade();
    void BuyItemsUpgrade();

    static constexpr const char* floorPlayerPref = "foorPlayerPref";
    static constexpr const char* wallPlayerPref = "wallPlayerPref";
    static constexpr const char* itemsPlayerPref = "itemsPlayerPref";
    static constexpr int kMaxShownLevel = 9;  // from here on the label says "MAX REACHED"

    bool affordable() const;  // some track's next level costs no more than the balance

private:
    struct Track;
    void showTrack(const Track& track) const;
    void Buy(const char* key, const std::vector<int>& prices);
    void showPieces(Object& parent, const std::vector<Sprite>* lists[3], int level);
};

}  // namespace cs
