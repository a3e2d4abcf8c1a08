#include "content/decor/DecorScene.h"

#include <string>

#include "content/cases/CaseTextures.h"
#include "content/common/Dialogues.h"
#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/GestureHint.h"
#include "content/decor/PromptLine.h"
#include "content/modes/ModeTable.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs::content {

namespace {

// The mat pictures (tools/artgen/decor.py): the face centred in the picture.
constexpr float kMatWidth = 580, kMatHeight = 568;

CaseParts buildCase(PaintScene& mode, Node canvas, DecorLayout& layout) {
    Node phone = canvas.group("CompletePhone", kCanvasWidth, kCanvasHeight).at(0, kCaseY).scale(kCaseScale);
    mode.completePhone = &phone.object();
    phone.image("Shadow", casePicture(0, "_shadow"), kCanvasWidth, kCanvasHeight).noRaycast();
    Node mobile = phone.image("MobileLayer", casePicture(0), kCanvasWidth, kCanvasHeight).noRaycast();
    Node paintImage = phone.image("PaintLayer", casePicture(0), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    Node paint = phone.group("PhoneCase", kCanvasWidth, kCanvasHeight);
    TextureImage& raw = paint->add<TextureImage>();
    raw.takesPointer = false;
    paint->add<paint::PaintCanvas>(kCanvasWidth, kCanvasHeight);
    SolidBox& box = paint->add<SolidBox>();
    box.size = {static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight), 4};
    Node shine = phone.image("ShineLayer", casePicture(0, "_gloss"), kCanvasWidth, kCanvasHeight).noRaycast();
    Node stickers = phone.image("StickersLayer", casePicture(0), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    layout.paintLayer = &paint.object();
    layout.stickersLayer = &stickers.object();

    // Drops count on the case, edges excluded.
    float halfW = kCanvasWidth * kCaseScale / 2, halfH = kCanvasHeight * kCaseScale / 2;
    layout.dropMinX = &canvas.group("DropMinX", 4, 4).at(-halfW, kCaseY).object();
    layout.dropMaxX = &canvas.group("DropMaxX", 4, 4).at(halfW, kCaseY).object();
    layout.dropMinY = &canvas.group("DropMinY", 4, 4).at(0, kCaseY - halfH).object();
    layout.dropMaxY = &canvas.group("DropMaxY", 4, 4).at(0, kCaseY + halfH).object();
    return {mobile, paintImage, paint, shine, stickers};
}

// Under the progress bar, clear of the home button.
void addStepPrompt(PaintScene& mode, Node canvas, const std::vector<const char*>& prompts) {
    if (prompts.empty()) return;
    Node line = canvas.text("StepPrompt", prompts.front(), 40, palette::ink).at(0, 394).size(460, 56).active(false);
    line.txt().outlineColor = palette::white;
    line.txt().outlineWidth = 5;
    PromptLine& prompt = canvas->add<PromptLine>();
    prompt.prompts.assign(prompts.begin(), prompts.end());
    prompt.scene = &mode;
    prompt.label = &line.txt();
}

// The hint hand learns the tools it presses on and the case it drags them over, and is drawn
// above them.
void showDragsWith(PaintScene& mode, Node root, const std::vector<const char*>& names, Object& caseHolder) {
    GestureHint* hint = mode.dragIndicator ? mode.dragIndicator->get<GestureHint>() : nullptr;
    if (!hint) return;
    for (const char* name : names) {
        Object* tool = name && *name ? root->findDeep(name) : nullptr;
        if (name && *name && !tool) engine().log().error(std::string("The hint hand has no tool named ") + name);
        hint->tools.emplace_back(tool);
    }
    hint->over = &caseHolder;
    mode.dragIndicator->moveToFront();
}

}  // namespace

Object& dressCase(CaseParts& c, int phone) {
    Object& holder = *c.mobile->parent();
    holder.child(0).get<Image>()->sprite = casePicture(phone, "_shadow");
    c.mobile.img().sprite = casePicture(phone);
    c.paintImage.img().sprite = casePicture(phone);
    c.shine.img().sprite = casePicture(phone, "_gloss");
    c.stickers.img().sprite = casePicture(phone);
    return holder;
}

void raiseCaseTop(CaseParts& c) {
    c.phoneCase->moveToFront();
    c.shine->moveToFront();
    c.stickers->moveToFront();
}

Node otherCaseHolder(Node canvas, int phone) {
    Node holder = canvas.group("Case" + std::to_string(phone), kCanvasWidth, kCanvasHeight).at(0, kCaseY).scale(kCaseScale);
    holder.image("Shadow", casePicture(phone, "_shadow"), kCanvasWidth, kCanvasHeight).noRaycast();
    holder.image("MobileLayer", casePicture(phone), kCanvasWidth, kCanvasHeight).noRaycast();
    return holder;
}

Node finishOtherCase(Node holder, int phone) {
    holder.image("ShineLayer", casePicture(phone, "_gloss"), kCanvasWidth, kCanvasHeight).noRaycast();
    return holder.image("StickersLayer", casePicture(phone), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
}

void buildDecorScene(Scene& scene, const ModeRow& row, const DecorLook& look,
                     const std::function<PaintScene&(Node canvas)>& addComponent,
                     const std::function<void(PaintScene&, DecorParts&)>& addSteps) {
    Node root = canvas(scene, "DecorCanvas");
    root.image("Background", look.background, 720, 1280).noRaycast();
    root.image("Mat", look.mat, kMatWidth, kMatHeight).at(0, kCaseY).noRaycast();
    PaintScene& mode = addComponent(root);
    // The case and its images are chosen from the game state when the scene starts; the builder
    // prepares the pictures and the generated images for the customer's phone.
    mode.selPhone = GameManager::Instance().selectedPhone;
    mode.backgroundMusic = row.music;

    DecorLayout layout{root, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    CaseParts phone = buildCase(mode, root, layout);
    DecorParts parts{root, phone, layout};
    addChecklists(mode, root, modeNumber(row));
    addProgressAndHint(mode, root);
    addStepPrompt(mode, root, look.prompts);
    addSteps(mode, parts);
    showDragsWith(mode, root, look.dragTools, *phone.mobile->parent());
    addAddOnPanel(mode, parts.layout);

    Node panels = canvas(scene, "DialogueCanvas", 5);
    UiManager& dialogues = addDialogues(panels);
    mode.ui_manager = &dialogues;
    addLeaveCaseBackKey(root, dialogues);
    // The way home from every decorating mode; like the back key, it asks first, as the case
    // is lost.
    UiManager* d = &dialogues;
    root.button("HomeButton", "ui/badge_home.svg", 96, 96, [d] { d->AskLeaveCase(); }).at(-300, 430);
    addWinDialogue(mode, dialogues);
    mode.LoadingBar = &addLoadingOverlay(scene);
    addSceneSounds(panels);
}

}  // namespace cs::content
