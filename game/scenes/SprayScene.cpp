/*
 * Leads the player through three tools in a fixed order: glue, spray, dryer. Each is introduced by
 * the same short animation that ends by making it draggable. The finished-tool listener calls
 * ToolCompleted, which brings in the next tool after the glue and the spray, while DryerCompleted
 * closes the sequence and opens the add-ons. The colour buttons and the per-frame check both act
 * on the current step, so the move from picking a can to spraying happens once.
 */
#include "game/scenes/SprayScene.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/Marker.h"
#include "game/tools/ToolController.h"

namespace cs {

// The base start sets selPhone, so it comes before InitializeItems, which also gives the glue its
// texture before the tool is introduced.
void SprayScene::onStart() {
    StartMusic();
    PaintScene::onStart();
    listenForFinishedTools();
    InitializeItems();
    enterStep(steps::kGlue);
    IntroduceGlueTool();
}

// Polled each frame, but it does something only during the pick step. Choosing a colour can leave
// that step first, and then this check has nothing to do.
void SprayScene::onUpdate() {
    // Picking the can up (with the colour it holds) is the start of the spray itself.
    if (step() != steps::kSprayPick || !sprayTool) return;
    if (ToolController* tc = sprayTool->get<ToolController>(); tc && tc->selected) enterStep(steps::kSpray);
}

PaintTool* SprayScene::paintToolOf(const Ref<Object>& tool) const {
    if (!tool || tool->childCount() == 0) return nullptr;
    return tool->child(0).get<PaintTool>();
}

// One index serves all the per-phone lists, so each needs an entry for every phone in
// phoneSprites. With ten sprites, phone 12 or -1 gives index 0.
void SprayScene::InitializeItems() {
    // Phone numbers outside the ten phones take the first phone's pictures.
    size_t p = selPhone >= 0 && selPhone < static_cast<int>(phoneSprites.size()) ? static_cast<size_t>(selPhone) : 0;
    mobileLayer->get<Image>()->sprite = phoneSprites[p];
    if (Image* img = paintLayer->get<Image>()) img->sprite = phoneSprites[p];
    if (TextureImage* raw = phoneCase->get<TextureImage>()) raw->texture = Sprite(phoneTextures[p]);
    shineLayer->get<Image>()->sprite = shineLayers[p];
    stickersLayer->get<Image>()->sprite = phoneSprites[p];
    if (PaintTool* glue = paintToolOf(glueTool)) glue->targetDrawTexture = glueTextures[p];
    phoneCaseColors = selPhone >= 0 && selPhone < 10 ? &phone_CaseColors[static_cast<size_t>(selPhone)] : &phone_CaseColors[0];
    if (SpaSalonController* salon = object().get<SpaSalonController>()) salon->ChangeTexture(phoneTextures[p]);
    // The can starts with colour 0, the same one IntroduceSprayTool marks in the grid.
    if (PaintTool* spray = paintToolOf(sprayTool); spray && !phoneCaseColors->empty())
        spray->targetDrawTexture = (*phoneCaseColors)[0];
}

// The second tween goes to the size already reached, so it works as a pause: the tool becomes
// draggable about half a second after it is introduced, not while it is still growing.
void SprayScene::introduce(Object& tool) {
    ResetProgress();
    Object* t = &tool;
    tween::scale(tool, {1.2f, 1.2f, 1}, 0.25f).onComplete([t] {
        tween::scale(*t, {1.2f, 1.2f, 1}, 0.25f).onComplete([t] {
            if (ToolController* tc = t->get<ToolController>()) tc->isDraggable = true;
        });
    });
}

void SprayScene::IntroduceGlueTool() { introduce(*glueTool); }

void SprayScene::IntroduceSprayTool() {
    sprayColorsGrid->setVisible(true);
    // The can comes holding the first colour; the grid says so.
    if (sprayColorsGrid->childCount() > 0) markChoice(*sprayColorsGrid, &sprayColorsGrid->child(0));
    sprayTool->setVisible(true);
    introduce(*sprayTool);
}

void SprayScene::IntroduceDryerTool() {
    dryerTool->setVisible(true);
    introduce(*dryerTool);
}

// The new step is entered before its tool is introduced, so the prompt already matches when the
// tool comes in. The colour grid is hidden once the spray is done, as a colour no longer matters.
void SprayScene::ToolCompleted(PaintTool::toolType t) {
    ToolCheckMarkOnTopUI();
    if (t == PaintTool::toolType::glue) {
        enterStep(steps::kSprayPick);
        IntroduceSprayTool();
    } else if (t == PaintTool::toolType::spray) {
        sprayColorsGrid->setVisible(false);
        enterStep(steps::kDry);
        IntroduceDryerTool();
    }
}

// A colour needs a bottle, a particle colour and a case texture. With 8 bottles, 8 colours and 6
// textures, n = 6 is refused, which keeps the lookups below in range. A refused click still makes
// its sound but leaves the can as it was.
void SprayScene::OnClickSelectSprayColor(int n) {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    if (n < 0 || n >= static_cast<int>(sprayBottles.size()) || n >= static_cast<int>(sprayColorlist.size()) ||
        !phoneCaseColors || n >= static_cast<int>(phoneCaseColors->size())) {
        engine().log().error("Spray colour " + std::to_string(n) + " does not exist");
        return;
    }
    size_t i = static_cast<size_t>(n);
    sprayTool->get<Image>()->sprite = sprayBottles[i];
    markChoice(*sprayColorsGrid, &sprayColorsGrid->child(n < sprayColorsGrid->childCount() ? n : 0));
    PaintTool* spray = paintToolOf(sprayTool);
    if (spray) spray->targetDrawTexture = (*phoneCaseColors)[i];
    // The particle system and its first child are tinted alike, so the whole spray shows one
    // colour.
    if (sprayPar) {
        sprayPar->particleColor = sprayColorlist[i];
        if (sprayPar->object().childCount() > 0)
            if (ParticleSystem* mist = sprayPar->object().child(0).get<ParticleSystem>())
                mist->particleColor = sprayColorlist[i];
    }
    // A can in the hand is armed again with the new colour; one at home only holds it until
    // it is picked up.
    if (spray && spray->isSelected) spray->OnSelected();
    // Choosing a colour counts as the pick even if the can is still at home. In any other step the
    // step stays as it is.
    if (step() == steps::kSprayPick) enterStep(steps::kSpray);
}

// Does for the dryer what ToolCompleted does for the other tools, but no tool follows: the bar's
// frame is hidden instead of being reset, and OpenAddOns enters the stickers step.
void SprayScene::DryerCompleted() {
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
    ToolCheckMarkOnTopUI();
    OpenAddOns();
}

}  // namespace cs
