#include "game/shell/Splash.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/Links.h"
#include "game/shell/SceneNames.h"

namespace cs {

void Splash::Start() {
    if (Engine::current().settings().HasKey("AcceptPrivacy")) {
        OnClickAppect();
        return;
    }
    PrivacypopUp->SetActive(true);
}

void Splash::OnClickAppect() {
    // The load happens after this frame, so the remaining steps still run in the splash.
    Engine::current().scenes().LoadScene(scenes::kMainMenu);
    PrivacypopUp->SetActive(false);
    Engine::current().settings().SetInt("AcceptPrivacy", 1);
    AdsObject->SetActive(true);
}

void Splash::VisitPrivacy() { links::open(links::address(links::kPrivacyKey, links::kPrivacyDefault)); }

void PrivacyPolicy_Vellim::OnEnable() {
    bool accepted = Engine::current().settings().GetInt("PrivacyPolicy_Accept", 0) == 1;
    Set_01->SetActive(!accepted);
    Set_02->SetActive(accepted);
}

void BackButton::GoBack() {
    LoadingBar* bar = FindObjectOfType<LoadingBar>();
    if (!bar) {
        Engine::current().log().error("Back button: this scene has no loading bar");
        return;
    }
    bar->StartLoading([] { Engine::current().scenes().LoadScene(scenes::kMainMenu); }, false);
    AdsController::ShowInterstitial();
}

}  // namespace cs
