#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/shop/MainMenuScene.h"
#include "game/shell/Splash.h"
#include "game/shop/MainMenu.h"

namespace cs::content {

namespace {
struct ModeCard {
    const char* object;
    const char* picture;
    const char* label;
    float x, y;
};
const ModeCard kModes[5] = {
    {"ModeSpray", "modes/mode_spray.svg", "Spray", -165, 352},
    {"ModeAcrylic", "modes/mode_acrylic.svg", "Acrylic", 165, 352},
    {"ModePopit", "modes/mode_popit.svg", "Pop-it", -165, 2},
    {"ModeFillUp", "modes/mode_fillup.svg", "Fill-up", 165, 2},
    {"ModeMarble", "modes/mode_marble.svg", "Marble", 0, -348},
};
}  // namespace

void buildModeSelection(Scene& scene) {
    Node root = canvas(scene, "SelectionCanvas");
    root.image("Background", "modes/selection_bg.svg", 720, 1280).noRaycast();
    Node title = root.text("Title", "Pick a style!", 60, palette::ink).at(0, 575);
    title.txt().outlineColor = palette::white;
    title.txt().outlineWidth = 5;
    ModeSelection& selection = root->add<ModeSelection>();
    ModeSelection* sel = &selection;
    for (int n = 0; n < 5; ++n) {
        const ModeCard& m = kModes[n];
        Node card = root.button(m.object, "modes/mode_card.svg", 290, 340, [sel, n] { sel->OnSelectMode(n); }).at(m.x, m.y).clicky();
        card.image("Picture", m.picture, 220, 220).at(0, 38).noRaycast();
        card.text("Name", m.label, 40, palette::ink).at(0, -120).size(250, 60);
    }
    BackButton& back = root->add<BackButton>();
    BackButton* b = &back;
    root.button("BackButton", "ui/badge_back.svg", 100, 100, [b] { b->GoBack(); }).at(-290, 560).clicky();
    selection.loadingBar = &addLoadingOverlay(scene);
    addSceneSounds(root);
}

}  // namespace cs::content
