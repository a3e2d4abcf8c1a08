/*
 * Runs the acrylic case as a chain of button presses and timed routines. onStart dresses the
 * layers for the chosen phone and introduces the brush; a paint press starts the dip, which hands
 * the brush to the player. When ToolCompleted hears that the brush is finished the glitter grid
 * opens, and the done button leads on to the add-ons. The two brush routines share dipping_ and
 * the brush's isDraggable flag, so the introduction can't free a brush that is still dipping.
 */
#include "game/scenes/AcrylicScene.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"
#include "game/tools/Marker.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs {

void AcrylicScene::onStart() {
    StartMusic();
    PaintScene::onStart();
    listenForFinishedTools();
    InitializeItems();
    enterStep(steps::kPaintPick);
    IntroduceBrushTool();
}

// The paint tool sits on the brush's first child, while the ToolController is on the brush object
// itself. Callers must allow for nullptr.
PaintTool* AcrylicScene::brushPaintTool() const {
    if (!brushTool || brushTool->childCount() == 0) return nullptr;
    return brushTool->child(0).get<PaintTool>();
}

void AcrylicScene::InitializeItems() {
    // Phone numbers outside the ten phones take the first phone's pictures.
    const size_t p = selPhone >= 0 && selPhone < static_cast<int>(phoneSprites.size()) ? static_cast<size_t>(selPhone) : 0;
    // p is checked against phoneSprites alone, so phoneTextures needs an entry for the same phone,
    // and entry 0 must exist in both for the fallback.
    mobileLayer->get<Image>()->sprite = phoneSprites[p];
    if (Image* img = paintLayer->get<Image>()) img->sprite = phoneSprites[p];
    if (TextureImage* raw = phoneCase->get<TextureImage>()) raw->texture = Sprite(phoneTextures[p]);
    stickersLayer->get<Image>()->sprite = phoneSprites[p];
    GlitterLayer->get<Image>()->sprite = phoneSprites[p];
    phoneCaseColors = selPhone >= 0 && selPhone < 10 ? &phone_CaseColors[static_cast<size_t>(selPhone)] : &phone_CaseColors[0];
    // The brush begins with the phone's first paint, so it has a texture to draw even before a
    // colour is pressed.
    if (PaintTool* brush = brushPaintTool(); brush && !phoneCaseColors->empty()) brush->targetDrawTexture = (*phoneCaseColors)[0];
    if (SpaSalonController* salon = object().get<SpaSalonController>()) salon->ChangeTexture(phoneTextures[p]);
    // The bottle holds the glitter of colour number 3 until the player picks one.
    if (glitterColors_1.size() > 3 && glitterColors_2.size() > 3 && glitterColors_3.size() > 3) {
        glitterColor = glitterColors_1[3];
        lightColor = glitterColors_2[3];
        darkColor = glitterColors_3[3];
    } else {
        engine().log().error("The acrylic scene needs at least four glitter colours");
    }
}

void AcrylicScene::IntroduceBrushTool() {
    ResetProgress();
    run(BrushIntroduction());
}

Routine AcrylicScene::BrushIntroduction() {
    Object& brush = *brushTool;
    co_await tween::scale(brush, {1.2f, 1.2f, 1}, 0.25f);
    // The target is the size already reached, so this only holds the brush at 1.2 for another
    // quarter second: about half a second passes before it can be dragged.
    co_await tween::scale(brush, {1.2f, 1.2f, 1}, 0.25f);
    // A colour pressed in the meantime has started the dip, which arms the brush itself.
    if (dipping_) co_return;
    if (ToolController* tc = brush.get<ToolController>()) tc->isDraggable = true;
}

void AcrylicScene::OnClickSelectAcrylicColor(int n) {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    // A paint needs both a dip sprite and a texture in this phone's list; with 8 sprites and 6
    // textures, number 6 is refused. acrylicColorList may be shorter, in which case the bristles
    // just keep their colour.
    if (n < 0 || n >= static_cast<int>(colorDipSprites.size()) || !phoneCaseColors ||
        n >= static_cast<int>(phoneCaseColors->size())) {
        engine().log().error("Acrylic colour " + std::to_string(n) + " does not exist");
        return;
    }
    const size_t i = static_cast<size_t>(n);
    acrylicColorsGrid->setVisible(false);
    // The dip moves the brush: it cannot be picked up until it waits over the case.
    dipping_ = true;
    if (ToolController* tc = brushTool->get<ToolController>()) tc->isDraggable = false;
    if (PaintTool* brush = brushPaintTool()) brush->targetDrawTexture = (*phoneCaseColors)[i];
    if (brushPaint && i < acrylicColorList.size()) brushPaint->color = acrylicColorList[i];
    selectedColorDip->get<Image>()->sprite = colorDipSprites[i];
    selectedColorDip->setVisible(true);
    enterStep(steps::kPaint);  // the hint waits until the brush is ready for the player

    run(DipSequence());
}

// The brush stays locked for about 2.5 s: half a second while the pot grows and holds, one second
// to the pot and one to the case. The tween results are not tested, so a motion stopped from
// outside moves on to the next step and the brush is still released at the end.
Routine AcrylicScene::DipSequence() {
    Object& pot = *selectedColorDip;
    Object& brush = *brushTool;
    co_await tween::scale(pot, {1.2f, 1.2f, 1}, 0.25f);
    co_await tween::scale(pot, {1.2f, 1.2f, 1}, 0.25f);
    brush.setVisible(true);
    co_await tween::move(brush, brushToolDipPos->position(), 1);
    // The bristles come out of the pot wet with the colour.
    if (brushPaint) brushPaint->object().setVisible(true);
    co_await tween::move(brush, brushToolPhonePos->position(), 1);
    dipping_ = false;
    if (ToolController* tc = brush.get<ToolController>()) tc->isDraggable = true;
}

// Each finished tool ticks a box, but only the brush moves the scene on to glitter.
void AcrylicScene::ToolCompleted(PaintTool::toolType t) {
    ToolCheckMarkOnTopUI();
    if (t != PaintTool::toolType::brush) return;
    // The bar's parent is hidden rather than the fill image alone, so whatever else sits under
    // that parent disappears with it.
    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->setVisible(false);
    selectedColorDip->setVisible(false);
    glitterGrid->setVisible(true);
    glitterGrid->setLocalScale({0.85f, 0.85f, 1});
    tween::scale(*glitterGrid, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
    enterStep(steps::kGlitterPick);
}

void AcrylicScene::OnClickGlitterColor(int n) {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    // The number must exist in all four lists, because the bottle picture and the three colours
    // are read with the same index further down.
    if (n < 0 || n >= static_cast<int>(glitterBottleSprites.size()) || n >= static_cast<int>(glitterColors_1.size()) ||
        n >= static_cast<int>(glitterColors_2.size()) || n >= static_cast<int>(glitterColors_3.size())) {
        engine().log().error("Glitter colour " + std::to_string(n) + " does not exist");
        return;
    }
    const size_t i = static_cast<size_t>(n);
    glitterTool->get<Image>()->sprite = glitterBottleSprites[i];
    markChoice(*glitterGrid, glitterGrid->find("GlitterColour" + std::to_string(n)));
    // Only the first pick brings the bottle in and enters the glitter step. Later picks find it
    // visible and change just its picture, the marked choice and the colours, so the player can
    // switch colours without restarting the step.
    if (!glitterTool->visibleSelf()) {
        glitterTool->setVisible(true);
        glitterTool->setLocalScale({0.6f, 0.6f, 1});
        tween::scale(*glitterTool, {1, 1, 1}, 0.25f).ease(Ease::OutBack);
        enterStep(steps::kGlitter);
    }
    glitterColor = glitterColors_1[i];
    lightColor = glitterColors_2[i];
    darkColor = glitterColors_3[i];
}

void AcrylicScene::GlittersDoneBtn() {
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    glitterGrid->setVisible(false);
    glitterTool->setVisible(false);
    OpenAddOns();
    ToolCheckMarkOnTopUI();
}

}  // namespace cs
