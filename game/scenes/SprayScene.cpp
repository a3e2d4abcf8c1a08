#include "game/scenes/SprayScene.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/Marker.h"
#include "game/tools/ToolController.h"

namespace cs {

void SprayScene::onStart() {
    StartMusic();
    PaintScene::onStart();
    Ref<SprayScene> self(this);
    doneSubscription_ = PaintTool::toolWorkDoneEvent.add([self](PaintTool::toolType t) {
        if (self) self->ToolCompleted(t);
    });
    InitializeItems();
    IntroduceGlueTool();
}

void SprayScene::onDestroy() { PaintTool::toolWorkDoneEvent.remove(doneSubscription_); }

PaintTool* SprayScene::paintToolOf(const Ref<Object>& tool) const {
    if (!tool || tool->childCount() == 0) return nullptr;
    return tool->child(0).get<PaintTool>();
}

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
    if (PaintTool* spray = paintToolOf(sprayTool); spray && !phoneCaseColors->empty())
        spray->targetDrawTexture = (*phoneCaseColors)[0];
}

void SprayScene::introduce(Object& tool) {
    ResetProgress();
    Object* t = &tool;
    Ref<SprayScene> self(this);
    tween::scale(tool, {1.2f, 1.2f, 1}, 0.25f).onComplete([t, self] {
        tween::scale(*t, {1.2f, 1.2f, 1}, 0.25f).onComplete([t, self] {
            if (ToolController* tc = t->get<ToolController>()) tc->isDraggable = true;
            if (self && self->dragIndicator) self->dragIndicator->setVisible(true);
        });
    });
}

void SprayScene::IntroduceGlueTool() { introduce(*glueTool); }

void SprayScene::IntroduceSprayTool() {
    sprayColorsGrid->setVisible(true);
    sprayTool->setVisible(true);
    introduce(*sprayTool);
}

void SprayScene::IntroduceDryerTool() {
    dryerTool->setVisible(true);
    introduce(*dryerTool);
}

void SprayScene::ToolCompleted(PaintTool::toolType t) {
    ToolCheckMarkOnTopUI();
    if (t == PaintTool::toolType::glue) {
        IntroduceSprayTool();
    } else if (t == PaintTool::toolType::spray) {
        sprayColorsGrid->setVisible(false);
        IntroduceDryerTool();
    }
}

void SprayScene::OnClickSelectSprayColor(int n) {
    SoundManager::call(&SoundManager::PlayClickSound);
    if (n < 0 || n >= static_cast<int>(sprayBottles.size()) || n >= static_cast<int>(sprayColorlist.size()) ||
        !phoneCaseColors || n >= static_cast<int>(phoneCaseColors->size())) {
        engine().log().error("Spray colour " + std::to_string(n) + " does not exist");
        return;
    }
    size_t i = static_cast<size_t>(n);
    sprayTool->get<Image>()->sprite = sprayBottles[i];
    PaintTool* spray = paintToolOf(sprayTool);
    if (spray) spray->targetDrawTexture = (*phoneCaseColors)[i];
    if (sprayPar) {
        sprayPar->particleColor = sprayColorlist[i];
        if (sprayPar->object().childCount() > 0)
            if (ParticleSystem* mist = sprayPar->object().child(0).get<ParticleSystem>())
                mist->particleColor = sprayColorlist[i];
    }
    if (spray) spray->OnSelected();
}

void SprayScene::DryerCompleted() {
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
    ToolCheckMarkOnTopUI();
    if (dragIndicator) dragIndicator->setVisible(false);
    allAddOns->setVisible(true);
}

}  // namespace cs
