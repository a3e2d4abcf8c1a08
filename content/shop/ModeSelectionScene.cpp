#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/modes/ModeTable.h"
#include "content/shell/ShellScenes.h"
#include "content/shop/MainMenuScene.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/My_IdleBreath.h"
#include "game/shell/GameManager.h"
#include "game/shell/Splash.h"
#include "game/shop/MainMenu.h"

namespace cs::content {

namespace {
// Cards sit two to a row, a last single card in the middle.
Vec2 cardPlace(int n, int count) {
    int row = n / 2;
    bool alone = n == count - 1 && n % 2 == 0;
    float x = alone ? 0.f : (n % 2 == 0 ? -165.f : 165.f);
    return {x, 296.f - 330.f * static_cast<float>(row)};
}
}  // namespace

void buildModeSelection(Scene& scene) {
    Node root = canvas(scene, "SelectionCanvas");
    root.image("Background", "modes/selection_bg.svg", 720, 1280).noRaycast().toScreenEdges();
    Node title = root.text("Title", "Pick a style!", 60, palette::ink).at(0, 505);
    title.txt().outlineColor = palette::white;
    title.txt().outlineWidth = 5;
    ModeSelection& selection = root->add<ModeSelection>();
    ModeSelection* sel = &selection;
    std::span<const ModeRow> modes = modeRows();
    for (const ModeRow& m : modes) {
        int n = modeNumber(m);
        selection.modeScenes.emplace_back(m.scene);
        Vec2 at = cardPlace(n, static_cast<int>(modes.size()));
        Node card = root.button(modeCardName(m), "modes/mode_card.svg", 290, 320, [sel, n] {
            sel->OnSelectMode(n);
            // The overlay waits its 3 s: time to make the customer's case looks off the frames.
            // Without a screen no frame waits for them: a headless run makes what the scene asks
            // for when it asks (the marble scene paints only the patterns that are picked).
            Engine& engine = sel->engine();
            if (engine.renderer()) prepareMode(engine, n, GameManager::Instance(engine).selectedPhone);
        }).at(at.x, at.y).clicky();
        card->add<My_IdleBreath>().is_level_1 = true;
        card.image("Picture", m.cardPicture, 200, 200).at(0, 36).noRaycast();
        card.text("Name", m.label, 40, palette::ink).at(0, -110).size(250, 60);
    }
    BackButton& back = root->add<BackButton>();
    BackButton* b = &back;
    root.button("BackButton", "ui/badge_back.svg", 100, 100, [b] { b->GoBack(); }).at(-290, 560).clicky();
    backKeyGoesBack(root, back);
    selection.loadingBar = &addLoadingOverlay(scene);
    addSceneSounds(root);
}

}  // namespace cs::content
