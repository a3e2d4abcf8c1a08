#include "content/decor/FillUpScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/cases/CaseTextures.h"
#include "content/cases/FillUpCells.h"
#include "content/common/Palette.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/DecorBase.h"
#include "content/decor/DecorScene.h"
#include "engine/fx/Animator.h"
#include "engine/physics/Physics.h"
#include "game/scenes/FillUp.h"
#include "game/scenes/PhoneCase.h"
#include "game/tools/Injection.h"
#include "game/tools/Marker.h"

namespace cs::content {

namespace {

// The fill colours, in the order of the grid.
constexpr std::array<Color, FillUp::kColors> kFillColors = {palette::berry, palette::coral, palette::gold, palette::mint,
                                                            palette::sky, palette::violet, palette::pink};

// The syringe, upright, its needle tip at the bottom centre of its 120 x 340 picture.
constexpr float kSyringeW = 120, kSyringeH = 340;
constexpr Vec2 kSyringeAt{252, -20};
constexpr float kTipY = -166;
// The liquid's top in the picture, as a share of its height from the bottom, and how far the
// plunger travels in one push.
constexpr float kLiquidTop = 178.f / 340.f;
constexpr float kPush = 70;
constexpr float kPushSeconds = 1.8f;  // about one cell

// A finger's width on screen (88 reference pixels), in the units of the case holder.
constexpr float kCellTouch = 88.f / kCaseScale;

int chosenPhone(const FillUp& fill) { return fill.selPhone >= 0 && fill.selPhone < FillUp::kPhones ? fill.selPhone : 0; }

// The empty cells of phone `phone`, in a holder the size of the case canvas.
Node addCells(Node holder, int phone) {
    Node cells = holder.group("FillUpCells", kCanvasWidth, kCanvasHeight);
    int i = 0;
    for (const FillCell& c : fillUpCells(phone)) {
        const float w = cellPictureWidth(c.shape, c.width), h = cellPictureHeight(c.shape, c.width);
        Node cell = cells.image("Cell" + std::to_string(i++), cellPicture(c.shape, "empty"), w, h)
                        .at(c.x - kCanvasWidth / 2.f, kCanvasHeight / 2.f - c.y);
        cell->setLocalRotation(c.angle);
        cell->tag = Injection::kCellTag;
        // Its touch area: the middle of a large shape, or a finger's width round a small one.
        FlatBox& box = cell->add<FlatBox>();
        box.isTrigger = true;
        box.size = {std::max(c.width * 0.7f, kCellTouch), std::max(cellHeight(c.shape, c.width) * 0.7f, kCellTouch), 1};
        cell.image("Fill", cellPicture(c.shape, "fill"), w, h).noRaycast().fill(FillMethod::Vertical, 0);
        cell.image("Line", cellPicture(c.shape, "line"), w, h).noRaycast();
    }
    return cells;
}

// The shared case holder becomes the chosen phone's case, with the cells between the bare case
// and the canvas the marker paints on.
void dressChosenCase(FillUp& fill, DecorParts& parts, int phone) {
    CaseParts& c = parts.phone;
    Object& holder = dressCase(c, phone);
    Node cells = addCells(Node(holder), phone);
    raiseCaseTop(c);

    PhoneCase& layers = holder.add<PhoneCase>();
    layers.paintLayer = &c.phoneCase.object();
    layers.fillUpParent = &cells.object();
    layers.stickerLayer = &c.stickers.object();
    holder.setVisible(false);  // the scene's start shows it
    fill.phoneCases[static_cast<size_t>(phone)] = &holder;

    SpaSalonController& salon = parts.canvas->add<SpaSalonController>();
    salon.soapTarget = &c.phoneCase.object();
    salon.dirtTexture = makeBareImage();
}

// The other phones' cases: pictures and cells, inactive; a customer brings one phone.
void addOtherCase(FillUp& fill, Node canvas, int phone) {
    Node holder = otherCaseHolder(canvas, phone);
    Node cells = addCells(holder, phone);
    Node stickers = finishOtherCase(holder, phone);
    PhoneCase& layers = holder->add<PhoneCase>();
    layers.fillUpParent = &cells.object();
    layers.stickerLayer = &stickers.object();
    holder.active(false);
    fill.phoneCases[static_cast<size_t>(phone)] = &holder.object();
}

void addColourGrid(FillUp& fill, Node canvas) {
    Node grid = canvas.group("FillColours", 700, 120).at(0, -470);
    fill.colorGrid = &grid.object();
    FillUp* f = &fill;
    for (int n = 0; n < FillUp::kColors; ++n) {
        fill.colors[static_cast<size_t>(n)] = kFillColors[static_cast<size_t>(n)];
        Node swatch = grid.button("FillColour" + std::to_string(n), "tools/colour_swatch.svg", 88, 88,
                                  [f, n] { f->SelectInjectionColor(n); })
                          .at(-300.f + 100.f * static_cast<float>(n), 0);
        swatch.img().color = kFillColors[static_cast<size_t>(n)];
        addChoiceMark(swatch, 88);
    }
}

ParticleSystem& addDrops(Object& tip) {
    ParticleSystem& drops = tip.add<ParticleSystem>();
    drops.sprite = "ui/dot.svg";
    drops.looping = true;
    drops.emitRate = 18;
    drops.lifetimeMin = 0.3f;
    drops.lifetimeMax = 0.55f;
    drops.speedMin = 0.4f;
    drops.speedMax = 1.1f;
    drops.angle = 270;
    drops.spread = 50;
    drops.gravity = 5;
    drops.sizeMin = 0.07f;
    drops.sizeMax = 0.13f;
    drops.particleColor = kFillColors[0];
    ParticleSystem& shine = tip.addChild("Sparkles").add<ParticleSystem>();
    shine.sprite = "ui/sparkle.svg";
    shine.looping = true;
    shine.emitRate = 6;
    shine.lifetimeMin = 0.4f;
    shine.lifetimeMax = 0.7f;
    shine.speedMin = 0.3f;
    shine.speedMax = 0.8f;
    shine.spread = 360;
    shine.sizeMin = 0.1f;
    shine.sizeMax = 0.16f;
    shine.palette = {palette::white, palette::butter};
    return drops;
}

// The plunger pushes and the liquid sinks while the syringe fills; a small wobble keeps it alive.
void animateSyringe(Animator& animator, Object& syringe, Object& plunger, Image& liquid) {
    animator.setEnabled(false);
    Object* s = &syringe;
    Object* p = &plunger;
    Image* l = &liquid;
    animator.driver = [s, p, l](Animator& a, float) {
        const float t = a.stateTime();
        const float phase = std::fmod(t, kPushSeconds) / kPushSeconds;
        p->setLocalPosition({0, -kPush * phase, 0});
        l->fillAmount = kLiquidTop - kPush * phase / kSyringeH;
        s->setLocalRotation(2.5f * std::sin(t * 22.f));
    };
}

void addSyringe(FillUp& fill, Node canvas) {
    // The syringe's own holder keeps the canvas's scale out of the syringe's release.
    Node holder = canvas.group("SyringeHolder");
    Node start = holder.group("SyringeStart", 10, 10).at(kSyringeAt.x, kSyringeAt.y);
    Node syringe = holder.image("Syringe", "fillup/syringe_back.svg", kSyringeW, kSyringeH).at(kSyringeAt.x, kSyringeAt.y);
    syringe->setLocalPosition({kSyringeAt.x, kSyringeAt.y, -1});  // in front of the case
    Node plunger = syringe.image("Plunger", "fillup/syringe_plunger.svg", kSyringeW, kSyringeH).noRaycast();
    Node liquid = syringe.image("Liquid", "fillup/syringe_liquid.svg", kSyringeW, kSyringeH).noRaycast().fill(FillMethod::Vertical, kLiquidTop);
    syringe.image("Glass", "fillup/syringe_front.svg", kSyringeW, kSyringeH).noRaycast();
    Object& tip = syringe->addChild("Needle");
    tip.setLocalPosition({0, kTipY, 0});

    FlatBox& box = syringe->add<FlatBox>();
    box.isTrigger = true;
    box.center = {0, kTipY + 12, 0};
    box.size = {24, 28, 1};
    Animator& animator = syringe->add<Animator>();
    animateSyringe(animator, syringe.object(), plunger.object(), liquid.img());
    Injection& injection = syringe->add<Injection>();
    injection._script = &fill;
    injection.canvas = canvas->get<Canvas>();
    injection.startRectTransform = &start.object();
    injection.par = &addDrops(tip);
    injection.is_draggable = true;  // hidden until a colour is chosen
    syringe.active(true);
    syringe->setVisible(false);

    fill.injection = &syringe.object();
    fill.injInnerFill = &liquid.img();
    fill.injectionPar = injection.par.get();
}

void addSkip(FillUp& fill, Node canvas) {
    FillUp* f = &fill;
    Node skip = canvas.pill("SkipFill", "violet", "Next", 170, 88, [f] { f->OnClickSkipPopButton(); }).at(252, -318).clicky();
    skip->setVisible(false);
    fill.skipButton = &skip.object();
}

}  // namespace

void buildFillUpScene(Scene& scene, const ModeRow& row) {
    using Kind = GestureHint::Kind;
    const DecorLook look{"decor_ui/decor_bg_fillup.svg", "decor_ui/decor_mat_fillup.svg",
                         {{steps::kFillPick, "Pick a colour!", Kind::Tap, "FillColour2"},
                          {steps::kFill, "Fill every shape!", Kind::Drag, "Syringe"}}};
    buildDecorScene<FillUp>(scene, row, look, [](FillUp& fill, DecorParts& parts) {
        const int phone = chosenPhone(fill);
        for (int p = 0; p < FillUp::kPhones; ++p) {
            if (p == phone) dressChosenCase(fill, parts, p);
            else addOtherCase(fill, parts.canvas, p);
        }
        addColourGrid(fill, parts.canvas);
        addSyringe(fill, parts.canvas);
        addSkip(fill, parts.canvas);
    });
}

}  // namespace cs::content
