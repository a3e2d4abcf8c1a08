/*
 * Runs the main menu, where one customer at a time stands in the shop, and the mode selection
 * screen. SendMyCustomer creates the customer and hands it a callback that brings the next one.
 * Opening the upgrade or shop window panel goes through ClearDesk, which removes the customer, and
 * closing it calls SendMyCustomer again. Starting a game, choosing a mode and opening the gallery
 * leave through the loading bar.
 */
#include "game/shop/MainMenu.h"

#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/Links.h"
#include "game/shell/SceneNames.h"
#include "game/shell/UiManager.h"
#include "game/shop/DailyRewardsInterface.h"

namespace cs {

void MainMenu::onStart() {
    // The calendar outlives the scene: on a later visit the canvas built with this scene leaves
    // with its own calendar, and the button opens the one that stayed.
    if (DailyRewards* calendar = DailyRewards::instance(engine()))
        if (DailyRewardsInterface* face = calendar->object().get<DailyRewardsInterface>()) dailyRewardCanvas = face->canvas;
    SoundManager::play(engine(), &SoundManager::bgMainMenu);
    SendMyCustomer();
    // Real time: the banner comes even while the game's clock is stopped.
    engine().delayedCall(0.3, true, [&engine = engine()] { AdsController::RequestBanner(engine); }, token());
}

// Picks a customer and a phone at random and makes the new copy the CurrentCustomer. The phone's
// number also goes to GameManager, so it is known outside this menu.
void MainMenu::SendMyCustomer() {
    Random& rnd = engine().random();
    rnd_customer = rnd.range(0, static_cast<int32_t>(customers.size()));
    rnd_phone = rnd.range(0, static_cast<int32_t>(phoneSprites.size()));
    GameManager::Instance(engine()).selectedPhone = rnd_phone;

    const auto& customer = customers[static_cast<size_t>(rnd_customer)];
    // Placed beside the ui object and not under it; with no parent there, the active scene takes
    // the copy.
    Customer& c = ui->parent() ? clone(customer, *ui->parent()) : clone(customer, engine().scenes().active());
    CurrentCustomer = &c;
    c.TapToStart = tapToStartBtn;
    Ref<MainMenu> self(this);
    // Both callbacks may be called after the menu is gone, so they test self first; shopCovered
    // then answers false.
    c.CallBack.push_back([self] {
        if (self) self->SendMyCustomer();
    });
    c.customerInPos = customerInPos;
    c.shopCovered = [self] { return self && self->shopCovered(); };
    if (c.phone && !phoneSprites.empty()) c.phone->sprite = phoneSprites[static_cast<size_t>(rnd_phone)];
    // Shown last, once its callbacks, position and phone picture are in place.
    c.object().setVisible(true);
}

// True while the calendar or the dialogues are really on screen; visibleInTree is asked because a
// hidden parent hides them as well.
bool MainMenu::shopCovered() const {
    if (dailyRewardCanvas && dailyRewardCanvas->visibleInTree()) return true;
    UiManager* dialogues = findFirst<UiManager>(engine());
    return dialogues && dialogues->dialogues && dialogues->dialogues->visibleInTree();
}

void MainMenu::OnClickStart() {
    engine().log().info("Click To Start");
    run(TakeOrder());
}

Routine MainMenu::TakeOrder() {
    if (CurrentCustomer) CurrentCustomer->hasEntertained = true;
    // Hidden before the wait, so a second tap cannot start the order again.
    tapToStartBtn->setVisible(false);
    SoundManager::play(engine(), &SoundManager::customerHappySound);
    if (CurrentCustomer && CurrentCustomer->CustomerAnim) CurrentCustomer->CustomerAnim->setInteger("Happy", 1);
    // Gives the happy sound and animation a second before the loading screen comes.
    co_await waitSeconds(1);
    loadingBar->LoadScene(scenes::kModeSelection);
}

// A panel needs no loading screen: it pops in over the shop at once.
void MainMenu::OnClickOpenUpgrade() {
    // A repeated press while the panel is open must not clear the desk a second time.
    if (!upgradeUi || upgradeUi->visibleSelf()) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    PrivacyBtn->setVisible(false);
    ClearDesk();
    upgradeUi->setVisible(true);
}

void MainMenu::OnClickCloseUpgrade() {
    if (!upgradeUi || !upgradeUi->visibleSelf()) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    PrivacyBtn->setVisible(true);
    ui->setVisible(true);
    upgradeUi->setVisible(false);
    // ClearDesk destroyed the last customer on opening, so a new one is needed. The advert follows
    // once the shop is back in place.
    SendMyCustomer();
    AdsController::ShowInterstitial(engine());
}

// Unlike the other panels this one leaves the customer at the desk; shopCovered() reports the
// calendar while it is open.
void MainMenu::OnClickOpenDailyReward() {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    if (dailyRewardCanvas) dailyRewardCanvas->setVisible(true);
}

// The customer leaves and the shop's buttons go while another panel has the screen.
void MainMenu::ClearDesk() {
    if (CurrentCustomer) destroy(CurrentCustomer->object());
    // The customer's sounds belong to SoundManager and are stopped separately from the customer.
    SoundManager::stop(engine(), &SoundManager::customerArriveSound);
    SoundManager::stop(engine(), &SoundManager::customerHappySound);
    SoundManager::stop(engine(), &SoundManager::customerMadSound);
    tapToStartBtn->setVisible(false);
    ui->setVisible(false);
}

void MainMenu::OnClickOpenShopWindow() {
    if (!shopWindowUi || shopWindowUi->visibleSelf()) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    ClearDesk();
    if (PrivacyBtn) PrivacyBtn->setVisible(false);
    shopWindowUi->setVisible(true);
}

// Reverses the opening step by step and brings a new customer; no advert is asked for here.
void MainMenu::OnClickCloseShopWindow() {
    if (!shopWindowUi || !shopWindowUi->visibleSelf()) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    shopWindowUi->setVisible(false);
    if (PrivacyBtn) PrivacyBtn->setVisible(true);
    ui->setVisible(true);
    SendMyCustomer();
}

void MainMenu::VisitPrivacy() { links::open(engine(), links::address(engine(), links::kPrivacyKey, links::kPrivacyDefault)); }

void ModeSelection::onStart() { SoundManager::play(engine(), &SoundManager::bgSelection); }

// The number is an index into modeScenes, counted from 0. An entry with an empty name is accepted
// but loads nothing.
void ModeSelection::OnSelectMode(int n) {
    GameManager::Instance(engine()).selectedMode = n;
    if (n < 0 || n >= static_cast<int>(modeScenes.size())) {
        // No scene belongs to this number; starting the overlay would leave the player stuck behind it.
        engine().log().error("Mode " + std::to_string(n) + " has no decorating scene");
        return;
    }
    _sceneName = modeScenes[static_cast<size_t>(n)];
    if (!_sceneName.empty()) loadingBar->LoadScene(_sceneName);
}

}  // namespace cs

namespace cs {

void MainMenu::OnClickOpenGallery() {
    // A press while the loading screen is already up is ignored, so a second load cannot start
    // over the first.
    if (loadingBar->shown()) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    loadingBar->LoadScene(scenes::kGallery);
}

}  // namespace cs
