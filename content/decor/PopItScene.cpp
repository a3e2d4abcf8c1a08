#include "content/common/Particles.h"
#include "content/decor/PopItScene.h"

#include <string>
#include <vector>

#include "content/cases/PopItLooks.h"
#include "content/common/Palette.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/DecorScene.h"
#include "engine/audio/SoundSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PhoneCase.h"
#include "game/scenes/PopIt.h"
#include "game/tools/Marker.h"
#include "game/tools/PaintTool.h"
#include "game/tools/TapToPop.h"
#include "game/tools/ToolController.h"

namespace cs::content {

namespace {

// While the bubbles are popped the case is shown this large, so a bubble is a fingertip wide.
constexpr float kPopCaseScale = 1.3f;
// and comes down this far: its top under the prompt line, its foot above the banner.
constexpr float kPopCaseLower = 120;
// A bubble's picture is its touch area (tools/artgen/popit.py): 110 px square around a dome that
// a 64 px picture would hold, so it is this many times the bubble's diameter.
constexpr float kBubblePicture = 110.f / 64.f;
constexpr Vec2 kCanAt{268, -300};
constexpr Vec2 kCanTip{-38, 88};  // the nozzle, from the can's centre

int chosenPhone(const PopIt& popit) { return popit.selPhone >= 0 && popit.selPhone < PopIt::kPhones ? popit.selPhone : 0; }

// A bubble's place on its case holder: canvas pixels (y down) to the holder's units (y up).
Vec2 onHolder(float x, float y) {
    return {x - static_cast<float>(kCanvasWidth) / 2, static_cast<float>(kCanvasHeight) / 2 - y};
}

// The bubbles of a phone's case, each a raised dome over its popped look; and the place of the
// middle one, where the hint hand shows the tap.
void addBubbles(Node holder, PhoneCase& layers, int phone) {
    const PhoneModel& model = kPhoneModels[static_cast<size_t>(phone)];
    Node parent = holder.image("Bubbles", casePicture(phone), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    const std::vector<Bubble> bubbles = popItBubbles(model);
    for (size_t i = 0; i < bubbles.size(); ++i) {
        const Bubble& b = bubbles[i];
        const std::string colour = kPopItBandNames[static_cast<size_t>(b.band)];
        const Vec2 at = onHolder(b.x, b.y);
        const float side = 2 * b.radius * kBubblePicture;
        Node bubble = parent.image("Bubble" + std::to_string(i), "popit/bubble_" + colour + ".svg", side, side).at(at.x, at.y);
        bubble->add<tapToPop>();
        bubble.image("Popped", "popit/bubble_" + colour + "_popped.svg", side, side).noRaycast().active(false);
    }
    parent.active(false);
    layers.popParent = &parent.object();

    // Where the hint hand taps: the middle bubble (shown until the first bubble pops).
    const Bubble& middle = bubbles[bubbles.size() / 2];
    const Vec2 tip = onHolder(middle.x, middle.y);
    Node hand = holder.group("PopHint", 10, 10).at(tip.x, tip.y);
    hand.active(false);
    layers.Pointer = &hand.object();
}

// The customer's case: the shared holder dressed as this phone's pop-it, with its bubbles
// between the paint canvas and the gloss.
void dressChosenCase(PopIt& popit, DecorParts& parts, int phone) {
    CaseParts& c = parts.phone;
    Object& holder = dressCase(c, phone);

    PhoneCase& layers = holder.add<PhoneCase>();
    layers.paintLayer = &c.phoneCase.object();
    layers.stickerLayer = &c.stickers.object();
    addBubbles(Node(holder), layers, phone);
    raiseInkAndGloss(c);
    layers.Pointer->moveToFront();
    holder.setVisible(false);  // the scene's start shows it
    popit.phoneCases[static_cast<size_t>(phone)] = &holder;

    const PopItImages& looks = PopItLooks::shared(popit.engine()).phone(phone);
    popit.allTextures[static_cast<size_t>(phone)] = looks.coloured;
    popit.allBlackTextures[static_cast<size_t>(phone)] = looks.unpainted;
    SpaSalonController& salon = parts.canvas->add<SpaSalonController>();
    salon.soapTarget = &c.phoneCase.object();
    salon.dirtTexture = looks.unpainted;
}

// The other phones' cases, hidden: a customer brings one phone, and only its looks are made.
void addOtherCase(PopIt& popit, Node canvas, int phone) {
    Node holder = otherCaseHolder(canvas, phone);
    Node paint = holder.group("PaintLayer", kCanvasWidth, kCanvasHeight);
    PhoneCase& layers = holder->add<PhoneCase>();
    layers.paintLayer = &paint.object();
    addBubbles(holder, layers, phone);
    Node stickers = finishOtherCase(holder, phone);
    layers.stickerLayer = &stickers.object();
    layers.Pointer->moveToFront();
    holder.active(false);
    popit.phoneCases[static_cast<size_t>(phone)] = &holder.object();
}

// The can's mist, in its colours.
ParticleSystem& rainbowMist(Object& parent, const char* name, float speed, int rate) {
    ParticleSystem& mist = addMist(parent, name, speed, rate);
    mist.palette.assign(kPopItBands.begin(), kPopItBands.end());
    return mist;
}

// The rainbow spray can: it follows the finger with its nozzle just above it and paints the
// coloured look onto the case's canvas.
void addSprayCan(PopIt& popit, Node canvas, Object& paintLayer) {
    Node can = canvas.image("SprayCan", "popit/spray_can_rainbow.svg", 102, 192).at(kCanAt.x, kCanAt.y).noRaycast();
    ToolController& tc = can->add<ToolController>();
    tc.isDraggable = false;  // the scene's start hands it over
    tc.sendMessageToChildren = true;
    tc.methodToTriggerOnSelected = "OnSelected";
    tc.methodToTriggerOnDeselected = "OnDeselected";
    tc.pressArea = paintLayer;  // a press on the case picks the can up too
    tc.offset = {-kCanTip.x / 128.f, (-kCanTip.y + 40) / 128.f, 0};
    SoundSource& hiss = can->add<SoundSource>();
    hiss.clip = "spray_loop";
    hiss.loop = true;
    hiss.volume = 0.6f;
    tc.toolSound = &hiss;

    Node brush = can.group("SprayCanPaint", 10, 10);
    PaintTool& paint = brush->add<PaintTool>();
    paint.tool = PaintTool::toolType::spray;
    paint._paintScript = &popit;
    Node tip = can.image("Tip", "tools/tool_tip.svg", 24, 24).at(kCanTip.x, kCanTip.y).noRaycast().active(false);
    paint.ToolTip = &tip.object();
    tc.notifyObjectsOnInteraction = {&brush.object()};

    Node nozzle = can.group("Nozzle", 10, 10).at(kCanTip.x, kCanTip.y);
    ParticleSystem& mist = rainbowMist(nozzle, "Mist", 4, 60);
    rainbowMist(mist.object(), "FineMist", 2.5f, 40);
    tc.par = &mist;
    popit.sprayTool = &can.object();
}

void addSkip(PopIt& popit, Node canvas) {
    PopIt* p = &popit;
    Node skip = canvas.pill("SkipPop", "violet", "Skip", 140, 96, [p] { p->OnClickSkipPopButton(); }).at(285, -470);  // beside the case
    skip.active(false);
    popit.skipPopButton = &skip.object();

}

}  // namespace

void buildPopItScene(Scene& scene, const ModeRow& row) {
    using Kind = GestureHint::Kind;
    const DecorLook look{"decor_ui/decor_bg_popit.svg", "decor_ui/decor_mat_popit.svg",
                         {{steps::kSpray, "Spray the colours on!", Kind::Drag, "SprayCan"},
                          {steps::kPop, "Pop the bubbles!", Kind::Tap, "PopHint"}}};
    buildDecorScene<PopIt>(scene, row, look, [](PopIt& popit, DecorParts& parts) {
        const int phone = chosenPhone(popit);
        for (int p = 0; p < PopIt::kPhones; ++p) {
            if (p == phone) dressChosenCase(popit, parts, p);
            else addOtherCase(popit, parts.canvas, p);
        }
        popit.popCaseScale = kPopCaseScale;
        popit.popCaseLower = kPopCaseLower;
        addSprayCan(popit, parts.canvas, parts.phone.phoneCase.object());
        addSkip(popit, parts.canvas);
    });
}

}  // namespace cs::content
