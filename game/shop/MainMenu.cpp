#include "game/shop/MainMenu.h"

#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/Links.h"
#include "game/shell/SceneNames.h"

namespace cs {

void MainMenu::Start() {
    SoundManager::play(&SoundManager::bgMainMenu);
    SendMyCustomer();
    // Real time: the banner comes even while the game's clock is stopped.
    Engine::current().delayedCall(0.3, true, [] { AdsController::RequestBanner(); }, token());
}

void MainMenu::SendMyCustomer() {
    Random& rnd = Engine::current().random();
    rnd_customer = rnd.range(0, static_cast<int32_t>(customers.size()));
    rnd_phone = rnd.range(0, static_cast<int32_t>(phoneSprites.size()));
    GameManager::Instance().selectedPhone = rnd_phone;

    Object* parent = ui->parent();
    Customer& c = Instantiate(customers[static_cast<size_t>(rnd_customer)], parent);
    CurrentCustomer = &c;
    c.TaptoStart = tapToStartBtn;
    Ref<MainMenu> self(this);
    c.CallBack.push_back([self] {
        if (self) self->SendMyCustomer();
    });
    c.customerInPos = customerInPos;
    if (c.phone && !phoneSprites.empty()) c.phone->sprite = phoneSprites[static_cast<size_t>(rnd_phone)];
    c.gameObject().SetActive(true);
}

void MainMenu::OnClickStart() {
    logger().info("Click To Start");
    StartCoroutine(TakeOrder());
}

Routine MainMenu::TakeOrder() {
    if (CurrentCustomer) CurrentCustomer->hasEntertained = true;
    tapToStartBtn->SetActive(false);
    SoundManager::play(&SoundManager::customerHappySound);
    if (CurrentCustomer && CurrentCustomer->CutomerAnim) CurrentCustomer->CutomerAnim->SetInteger("Happy", 1);
    co_await wait_seconds(1);
    loadingBar->StartLoading([] { Engine::current().scenes().LoadScene(scenes::kModeSelection); }, false);
}

void MainMenu::OnClickOpenUpgrade() {
    SoundManager::call(&SoundManager::PlayClickSound);
    PrivacyBtn->SetActive(false);
    Ref<MainMenu> self(this);
    loadingBar->StartLoading([self] {
        if (!self || !self->CurrentCustomer) return;
        Destroy(self->CurrentCustomer->gameObject());
        SoundManager::stop(&SoundManager::customerArriveSound);
        SoundManager::stop(&SoundManager::customerHappySound);
        SoundManager::stop(&SoundManager::customerMadSound);
        self->tapToStartBtn->SetActive(false);
        self->ui->SetActive(false);
        self->upgradeUi->SetActive(true);
    }, true);
}

void MainMenu::OnClickCloseUpgrade() {
    SoundManager::call(&SoundManager::PlayClickSound);
    PrivacyBtn->SetActive(true);
    AdsController::ShowInterstitial();
    Ref<MainMenu> self(this);
    loadingBar->StartLoading([self] {
        if (!self) return;
        self->ui->SetActive(true);
        self->upgradeUi->SetActive(false);
        self->SendMyCustomer();
    }, true);
}

void MainMenu::OnClickOpenDailyReward() {
    SoundManager::call(&SoundManager::PlayClickSound);
    if (dailyRewardCanvas) dailyRewardCanvas->SetActive(true);
}

void MainMenu::VisitPrivacy() { links::open(links::address(links::kPrivacyKey, links::kPrivacyDefault)); }

void ModeSelection::Start() { SoundManager::play(&SoundManager::bgSelection); }

void ModeSelection::OnSelectMode(int n) {
    GameManager::Instance().selectedMode = n;
    static const char* const kScenes[] = {scenes::kSpray, scenes::kAcrylic, scenes::kPopit, scenes::kFillUp,
                                          scenes::kMarble};
    if (n < 0 || n >= 5) {
        // No scene belongs to this number; starting the overlay would leave the player stuck behind it.
        logger().error("Mode " + std::to_string(n) + " has no decorating scene");
        return;
    }
    _sceneName = kScenes[n];
    Ref<ModeSelection> self(this);
    loadingBar->StartLoading([self] {
        if (self && !self->_sceneName.empty()) Engine::current().scenes().LoadScene(self->_sceneName);
    }, false);
}

}  // namespace cs
