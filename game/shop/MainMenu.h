#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/shell/LoadingBar.h"
#include "game/shop/Customer.h"

namespace cs {

// The shop front: sends one customer at a time to the desk, takes orders, and switches to the
// upgrade panel, the calendar and the shop window over it.
class MainMenu : public Component {
public:
    std::vector<PrefabOf<Customer>> customers;
    std::vector<Sprite> phoneSprites;
    Ref<Object> tapToStartBtn;
    Ref<Object> ui;
    Ref<Object> upgradeUi;
    Ref<Object> dailyRewardCanvas;
    Ref<Object> shopWindowUi;
    Ref<Object> customerInPos;
    Ref<LoadingBar> loadingBar;
    Ref<Object> PrivacyBtn;

    Ref<Customer> CurrentCustomer;
    int32_t rnd_customer = 0;
    int32_t rnd_phone = 0;

    void onStart() override;

    void OnClickStart();
    void OnClickOpenUpgrade();
    void OnClickCloseUpgrade();
    void OnClickOpenDailyReward();
    void OnClickOpenShopWindow();
    void OnClickCloseShopWindow();
    void OnClickOpenGallery();  // the player's finished cases, behind the loading overlay
    void VisitPrivacy();
    // A screen covers the shop (the calendar, a dialogue): the customer's visit waits.
    bool shopCovered() const;

private:
    void SendMyCustomer();
    void ClearDesk();
    Routine TakeOrder();
};

// The mode selection: stores the chosen decorating mode and loads its scene.
class ModeSelection : public Component {
public:
    Ref<LoadingBar> loadingBar;
    std::vector<std::string> modeScenes;  // the scene of each mode number
    void onStart() override;
    void OnSelectMode(int n);
    const std::string& sceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

}  // namespace cs
