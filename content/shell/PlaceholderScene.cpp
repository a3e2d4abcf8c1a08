/*
 * Builds two plain shell scenes, the named placeholder and the ad-choices page, from the same
 * parts: a cream background, some text, a pill button and the loading overlay. One BackButton on
 * each canvas serves both ways out, since the pill calls its GoBack directly and backKeyGoesBack
 * ties the back key to the same component. That component therefore has to exist before either is
 * hooked up.
 */
#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/shell/ShellScenes.h"
#include "game/shell/Splash.h"

namespace cs::content {

void buildPlaceholder(Scene& scene, const char* title) {
    Node root = canvas(scene, "Canvas");
    root.solid("Background", palette::cream, 720, 1280).noRaycast().toScreenEdges();
    root.image("Card", "ui/panel_small.svg", 600, 460).at(0, 120).noRaycast();
    root.text("Title", title, 56, palette::ink).at(0, 200);
    root.text("Soon", "This corner of the shop is being set up.", 30, palette::violet).at(0, 110).size(520, 100);
    BackButton& back = root->add<BackButton>();
    // The click handler keeps a raw pointer; the pill sits under the canvas that carries the
    // component, so both belong to one object tree.
    BackButton* b = &back;
    root.pill("BackButton", "pink", "Back to the shop", 440, 128, [b] { b->GoBack(); }).at(0, -260).clicky();
    backKeyGoesBack(root, back);
    addSceneSounds(root);
    addLoadingOverlay(scene);
}

void buildConsent(Scene& scene) {
    Node root = canvas(scene, "Canvas");
    root.solid("Background", palette::cream, 720, 1280).noRaycast().toScreenEdges();
    root.text("Title", "Ad choices", 56, palette::ink).at(0, 300);
    Node body = root.text("Body",
                          "Our ads help keep Case Studio free. The ads you see here are sample ads; "
                          "no personal data leaves this device.",
                          32, palette::ink)
                    .at(0, 120)
                    .size(600, 220);
    body.txt().bold = false;
    BackButton& back = root->add<BackButton>();
    BackButton* b = &back;
    root.pill("BackButton", "mint", "Continue", 400, 128, [b] { b->GoBack(); }).at(0, -200).clicky();
    backKeyGoesBack(root, back);
    addLoadingOverlay(scene);
}

}  // namespace cs::content
