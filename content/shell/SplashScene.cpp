/*
 * Builds the opening screen: an animated logo and title, with a Splash component on the canvas.
 * The privacy pop-up and the ad object are both created switched off and handed to Splash as
 * references. The pop-up's buttons call back into Splash, so that component is added before them.
 */
#include "content/shell/ShellScenes.h"

#include "content/shop/ShopMotion.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/shell/AdsObject.h"
#include "engine/tween/Tween.h"
#include "game/shell/Splash.h"

namespace cs::content {

namespace {

// The logo drops in with a pop, then breathes gently.
class LogoIntro : public Component {
public:
    void onStart() override {
        Object& o = object();
        o.setLocalScale({0.2f, 0.2f, 1});
        // After 0.7 s of growing past full size and settling (0.2 to 1.08, then 1), the last step
        // swings between 1 and 1.03 without end. The endless loop has to stay last, as a step
        // after it would not be reached.
        tween::sequence(engine())
            .then(tween::scale(o, {1.08f, 1.08f, 1}, 0.45f).ease(Ease::OutBack))
            .then(tween::scale(o, {1, 1, 1}, 0.25f))
            .then(tween::scale(o, {1.03f, 1.03f, 1}, 1.6f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo));
    }
};

}  // namespace

void buildSplash(Scene& scene) {
    Node root = canvas(scene, "SplashCanvas");
    root.image("Background", "splash/splash_bg.svg", 720, 1280).noRaycast();
    Node logo = root.image("Logo", "splash/logo.svg", 440, 330).at(0, 400).noRaycast();
    logo->add<LogoIntro>();
    Node title = root.text("GameName", "Case Studio", 84, palette::ink).at(0, 168);
    title.txt().outlineColor = palette::white;
    title.txt().outlineWidth = 6;
    root.text("Tagline", "Decorate. Delight. Repeat.", 34, palette::violet).at(0, 92);

    Splash& splash = root->add<Splash>();

    // The privacy pop-up: hidden until the first start needs it.
    Node popup = root.group("PrivacyPopUp").active(false);
    popup.solid("Dim", palette::ink.withAlpha(0.3f), 720, 1280);
    Node card = popup.image("Card", "splash/privacy_card.svg", 600, 680).at(0, -292);
    card->add<PopIn>();
    card.text("Title", "Your privacy", 48, palette::ink).at(0, 52);
    Node body = card.text("Body",
                          "We use your data to show ads and to improve the game. "
                          "Tap Accept to agree to our Privacy Policy.",
                          32, palette::ink)
                    .at(0, -62)
                    .size(540, 150);
    body.txt().bold = false;
    Splash* s = &splash;
    card.pill("AcceptButton", "mint", "Accept", 400, 104, [s] { s->OnClickAccept(); }).at(0, -192).clicky();
    Node link = card.text("PrivacyLinkButton", "Read our Privacy Policy", 30, palette::ink).at(0, -294).size(460, 88);
    // A text is not a button by itself: it has to take the pointer and carry a Button for the tap
    // to arrive. The 88-unit height gives the small lettering a larger target.
    link.txt().takesPointer = true;
    link->add<Button>().addListener([s] { s->VisitPrivacy(); });
    link.clicky();

    splash.PrivacyPopUp = &popup.object();
    splash.AdsObject = &addAdsObject(scene);
    addSceneSounds(root);
}

}  // namespace cs::content
