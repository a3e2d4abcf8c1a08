#include "game/shell/Splash.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/ads/AdsController.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/Links.h"
#include "game/shell/SceneNames.h"

namespace cs {

void Splash::onStart() {
    if (engine().settings().hasKey("AcceptPrivacy")) {
        OnClickAccept();
        return;
    }
    PrivacyPopUp->setVisible(true);
    // The shop comes next whatever the answer: its pictures are made while the question is read.
    engine().scenes().announce(scenes::kMainMenu);
}

void Splash::OnClickAccept() {
    // The load happens after this frame, so the remaining steps still run in the splash.
    engine().scenes().load(scenes::kMainMenu);
    PrivacyPopUp->setVisible(false);
    engine().settings().setInt("AcceptPrivacy", 1);
    AdsObject->setVisible(true);
}

void Splash::VisitPrivacy() { links::open(engine(), links::address(engine(), links::kPrivacyKey, links::kPrivacyDefault)); }

void PrivacyPolicy_Vellim::onEnable() {
    bool accepted = engine().settings().getFlag("PrivacyPolicy_Accept");
    Set_01->setVisible(!accepted);
    Set_02->setVisible(accepted);
}

void BackButton::GoBack() {
    LoadingBar* bar = findFirst<LoadingBar>(engine());
    if (!bar) {
        engine().log().error("Back button: this scene has no loading bar");
        return;
    }
    bar->LoadScene(scenes::kMainMenu);
    AdsController::ShowInterstitial(engine());
}

}  // namespace cs
