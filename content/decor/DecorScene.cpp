#include "content/decor/DecorScene.h"

#include <algorithm>
#include <string>

#include "content/cases/CaseTextures.h"
#include "content/common/Dialogues.h"
#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/GestureHint.h"
#include "content/decor/StepGuide.h"
#include "content/modes/ModeTable.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/UiManager.h"
#include "game/tools/CanvasCarry.h"
#include "game/tools/Drag.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/Injection.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs::content {

namespace {

// The mat pictures (tools/artgen/decor.py): the face centred in the picture.
constexpr float kMatWidth = 580, kMatHeight = 568;

// A phone number outside the ten takes the first phone's case.
const PhoneModel& modelOf(int phone) {
    return kPhoneModels[phone >= 0 && phone < static_cast<int>(kPhoneModels.size()) ? static_cast<size_t>(phone) : 0];
}

// Where key-chains hang: from the case's top-right corner, then its bottom-right one, the ring
// on the rounded edge and the charm down the right side, clear of every camera. A hook's size
// is the charm's (119 px tall on the screen).
void addKeyChainHooks(Node stickers, const PhoneModel& m) {
    constexpr float kCharm = 140;
    const float r = static_cast<float>(m.cornerRadius), diagonal = 0.2929f * r;  // r (1 - cos 45)
    const float right = static_cast<float>(bodyLeft(m) + m.width) - diagonal;
    const float top = static_cast<float>(bodyTop(m)) + diagonal, bottom = static_cast<float>(bodyTop(m) + m.height) - diagonal;
    // A tall case's corner is close to the prompt line: the top hook comes down the edge far
    // enough that the charm's editing controls stay under the line.
    constexpr float kHighestHook = 62;  // case picture pixels from its top
    const float ys[2] = {std::max(top, kHighestHook), bottom - kCharm * 0.8f};
    for (int i = 0; i < 2; ++i)
        stickers.group("KeyChainHook" + std::to_string(i), kCharm, kCharm)
            .at(right - kCanvasWidth / 2.f + diagonal, kCanvasHeight / 2.f - ys[i]);
}

// The marker's own layer over the case: clear at first, its strokes kept to the customer's
// case, and apart from the paint the mode's tools made, so the eraser takes only ink away.
// It takes strokes only while the marker or eraser is in hand (its box is off till then), so
// it never comes between the painting tools and the paint canvas.
Node addInkLayer(Node holder, int phone) {
    Node ink = holder.group("InkLayer", kCanvasWidth, kCanvasHeight);
    TextureImage& shown = ink->add<TextureImage>();
    shown.takesPointer = false;
    paint::PaintCanvas& canvas = ink->add<paint::PaintCanvas>(kCanvasWidth, kCanvasHeight);
    canvas.SetPaintableArea(makeCaseMask(CaseSilhouette(modelOf(phone))));
    SolidBox& box = ink->add<SolidBox>();
    box.size = {static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight), 8};  // in front of the paint's
    box.setEnabled(false);
    return ink;
}

CaseParts buildCase(PaintScene& mode, Node canvas, DecorLayout& layout) {
    Node phone = canvas.group("CompletePhone", kCanvasWidth, kCanvasHeight).at(0, kCaseY).scale(kCaseScale);
    mode.completePhone = &phone.object();
    // The customer's phone from the first frame on (phone numbers outside the ten take the first).
    const int customer = GameManager::Instance(mode.engine()).selectedPhone;
    const int shown = customer >= 0 && customer < static_cast<int>(kPhoneModels.size()) ? customer : 0;
    phone.image("Shadow", casePicture(shown, "_shadow"), kCanvasWidth, kCanvasHeight).noRaycast();
    Node mobile = phone.image("MobileLayer", casePicture(shown), kCanvasWidth, kCanvasHeight).noRaycast();
    Node paintImage = phone.image("PaintLayer", casePicture(shown), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    Node paint = phone.group("PhoneCase", kCanvasWidth, kCanvasHeight);
    TextureImage& raw = paint->add<TextureImage>();
    raw.takesPointer = false;
    paint->add<paint::PaintCanvas>(kCanvasWidth, kCanvasHeight);
    SolidBox& box = paint->add<SolidBox>();
    box.size = {static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight), 4};
    Node ink = addInkLayer(phone, customer);
    Node shine = phone.image("ShineLayer", casePicture(shown, "_gloss"), kCanvasWidth, kCanvasHeight).noRaycast();
    Node stickers = phone.image("StickersLayer", casePicture(shown), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    addKeyChainHooks(stickers, modelOf(customer));
    layout.inkLayer = &ink.object();
    layout.stickersLayer = &stickers.object();

    // Drops count on the case, edges excluded.
    float halfW = kCanvasWidth * kCaseScale / 2, halfH = kCanvasHeight * kCaseScale / 2;
    layout.dropMinX = &canvas.group("DropMinX", 4, 4).at(-halfW, kCaseY).object();
    layout.dropMaxX = &canvas.group("DropMaxX", 4, 4).at(halfW, kCaseY).object();
    layout.dropMinY = &canvas.group("DropMinY", 4, 4).at(0, kCaseY - halfH).object();
    layout.dropMaxY = &canvas.group("DropMaxY", 4, 4).at(0, kCaseY + halfH).object();
    return {mobile, paintImage, paint, ink, shine, stickers};
}

// The add-on steps that end every case, whatever the mode.
std::vector<StepLine> addOnSteps(Engine& engine) {
    using Kind = GestureHint::Kind;
    // The charm being edited: its Done finishes the case.
    auto charmDone = [&engine]() -> Object* {
        HandTextureController* charm = HandTextureController::currentDeco.in(engine).get();
        return charm && charm->isKeyChain ? charm->object().findDeep("Done") : nullptr;
    };
    return {
        {steps::kStickers, "Add stickers, then tap the tick!", Kind::Drag, "Sticker0", false},
        {steps::kKeyChain, "Hang a key-chain on the case!", Kind::Drag, "KeyChain0", false},
        {steps::kFinish, "Tap the charm's tick to finish!", Kind::Tap, "", true, charmDone},
        {steps::kDone, ""},
    };
}

// Everything of the scene a finger picks up and moves: the painting and hand tools, the dryer,
// the syringe, the glitter bottle and the stickers and charms of the add-on grids.
void collectCarried(Object& o, std::vector<Ref<Object>>& out) {
    if (o.get<ToolController>() || o.get<CanvasCarry>() || o.get<Drag>() || o.get<Injection>()) out.emplace_back(&o);
    for (const auto& child : o.children()) collectCarried(*child, out);
}

// One prompt line for every step of every mode: on the wall under the shelf, above the mat,
// clear of the bar, the tools and the home button; and the hint hand, drawn above everything.
void addStepGuide(PaintScene& mode, Node root, const DecorLook& look, Object& caseHolder) {
    Node line = root.text("StepPrompt", "", 32, palette::ink).at(0, 337).size(620, 52).active(false);
    line.txt().outlineColor = palette::white;
    line.txt().outlineWidth = 5;
    StepGuide& guide = root->add<StepGuide>();
    guide.scene = &mode;
    guide.label = &line.txt();
    guide.lines = look.steps;
    collectCarried(root.object(), guide.carried);
    for (StepLine& l : addOnSteps(mode.engine())) guide.lines.push_back(std::move(l));
    for (StepLine& l : guide.lines) {
        if (l.target || !l.targetName || !*l.targetName) continue;
        Ref<Object> found = root->findDeep(l.targetName);
        if (!found) mode.engine().log().error(std::string("The hint hand has nothing named ") + l.targetName);
        l.target = [found] { return found.get(); };
    }
    if (GestureHint* hint = mode.dragIndicator ? mode.dragIndicator->get<GestureHint>() : nullptr) {
        hint->over = &caseHolder;
        guide.hand = hint;
        mode.dragIndicator->moveToFront();
    }
}

}  // namespace

// Swaps pictures only: sizes, tints and child order stay as buildCase left them, so the
// transparent layers remain transparent. The phone number isn't checked here.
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
    raiseInkAndGloss(c);
}

void raiseInkAndGloss(CaseParts& c) {
    c.ink->moveToFront();
    c.shine->moveToFront();
    c.stickers->moveToFront();
}

// Uses the same place and scale as the shared holder, so the cases line up. The holder is returned
// active, and the caller has to hide it.
Node otherCaseHolder(Node canvas, int phone) {
    Node holder = canvas.group("Case" + std::to_string(phone), kCanvasWidth, kCanvasHeight).at(0, kCaseY).scale(kCaseScale);
    holder.image("Shadow", casePicture(phone, "_shadow"), kCanvasWidth, kCanvasHeight).noRaycast();
    holder.image("MobileLayer", casePicture(phone), kCanvasWidth, kCanvasHeight).noRaycast();
    return holder;
}

Node finishOtherCase(Node holder, int phone) {
    holder.image("ShineLayer", casePicture(phone, "_gloss"), kCanvasWidth, kCanvasHeight).noRaycast();
    Node stickers = holder.image("StickersLayer", casePicture(phone), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    addKeyChainHooks(stickers, modelOf(phone));
    return stickers;
}

void buildDecorScene(Scene& scene, const ModeRow& row, const DecorLook& look,
                     const std::function<PaintScene&(Node canvas)>& addComponent,
                     const std::function<void(PaintScene&, DecorParts&)>& addSteps) {
    Node root = canvas(scene, "DecorCanvas");
    root.image("Background", look.background, 720, 1280).noRaycast().toScreenEdges();
    // The cutting mat is the surface the case and the tools lie on: part of the room.
    root.image("Mat", look.mat, kMatWidth, kMatHeight).at(0, kCaseY).noRaycast().img().backdrop = true;
    PaintScene& mode = addComponent(root);
    // The case and its images are chosen from the game state when the scene starts; the builder
    // prepares the pictures and the generated images for the customer's phone.
    mode.selPhone = GameManager::Instance(scene.engine()).selectedPhone;
    mode.backgroundMusic = row.music;
    mode.sceneMode = modeNumber(row);

    DecorLayout layout{root, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    CaseParts phone = buildCase(mode, root, layout);
    DecorParts parts{root, phone, layout};
    addChecklists(mode, root, modeNumber(row));
    addProgressAndHint(mode, root);
    addSteps(mode, parts);
    addAddOnPanel(mode, parts.layout);
    addStepGuide(mode, root, look, *phone.mobile->parent());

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
