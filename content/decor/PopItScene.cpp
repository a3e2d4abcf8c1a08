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
constexpr float kPopCaseScale = 1.35f;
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

// The hand over the bubbles presses down and up again, as a tap does.
class TapHint : public Component {
public:
    void onEnable() override {
        Object* o = &object();
        tween::kill(*o);
        o->setLocalScale({0.4f, 0.4f, 1});
        tween::scale(*o, {1, 1, 1}, 0.3f).ease(Ease::OutBack).onComplete([o] {
            tween::scale(*o, {0.84f, 0.84f, 1}, 0.45f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
        });
    }
    void onDisable() override { tween::kill(object()); }
};

// A short line above the case that says what to do in each step.
class StepPrompt : public Component {
public:
    StepPrompt(PopIt& popit, Text& text) : popit_(&popit), text_(&text) {}

    void onUpdate() override {
        if (!popit_ || !text_) return;
        const int step = popit_->poppingDone() ? 2 : popit_->toolsCounter > 0 ? 1 : 0;
        if (step == step_) return;
        step_ = step;
        Object& o = text_->object();
        tween::kill(o);
        if (step == 2) {
            tween::scale(o, {0.2f, 0.2f, 1}, 0.25f).ease(Ease::InBack).onComplete([&o] { o.setVisible(false); });
            return;
        }
        text_->text = step == 0 ? "Spray the colours on!" : "Pop the bubbles!";
        o.setLocalPosition({0, step == 0 ? 334.f : 478.f, 0});
        o.setLocalScale({0.4f, 0.4f, 1});
        tween::scale(o, {1, 1, 1}, 0.35f).ease(Ease::OutBack);
    }

private:
    Ref<PopIt> popit_;
    Ref<Text> text_;
    int step_ = -1;
};

// The bubbles of a phone's case, each a raised dome over its popped look; and the hand that
// shows the tap over the middle one.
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

    // The fingertip of the hand (30, 22 of its 120 x 160 picture) rests on the middle bubble.
    const Bubble& middle = bubbles[bubbles.size() / 2];
    const Vec2 tip = onHolder(middle.x, middle.y);
    constexpr float kHandScale = 0.62f;
    Node hand = holder.image("PopHint", "popit/tap_hint.svg", 120 * kHandScale, 160 * kHandScale)
                    .at(tip.x + 30 * kHandScale, tip.y - 58 * kHandScale)
                    .noRaycast();
    hand->add<TapHint>();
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
    c.shine->moveToFront();
    c.stickers->moveToFront();
    layers.Pointer->moveToFront();
    holder.setVisible(false);  // the scene's start shows it
    popit.phoneCases[static_cast<size_t>(phone)] = &holder;

    const PopItImages& looks = PopItLooks::shared().phone(phone);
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

void addSkipAndPrompt(PopIt& popit, Node canvas) {
    PopIt* p = &popit;
    Node skip = canvas.pill("SkipPop", "violet", "Skip", 190, 96, [p] { p->OnClickSkipPopButton(); }).at(240, -452);
    skip.active(false);
    popit.skipPopButton = &skip.object();

    Node prompt = canvas.text("StepPrompt", "", 36, palette::white).at(0, 334).size(460, 56);  // clear of the home button in the corner
    prompt.txt().outlineColor = palette::ink;
    prompt.txt().outlineWidth = 4;
    canvas->add<StepPrompt>(popit, prompt.txt());
}

}  // namespace

void buildPopItScene(Scene& scene, const ModeRow& row) {
    buildDecorScene<PopIt>(scene, row, {"decor_ui/decor_bg_popit.svg", "decor_ui/decor_mat_popit.svg", {"SprayCan"}, {}}, [](PopIt& popit, DecorParts& parts) {
        const int phone = chosenPhone(popit);
        for (int p = 0; p < PopIt::kPhones; ++p) {
            if (p == phone) dressChosenCase(popit, parts, p);
            else addOtherCase(popit, parts.canvas, p);
        }
        popit.popCaseScale = kPopCaseScale;
        addSprayCan(popit, parts.canvas, parts.phone.phoneCase.object());
        addSkipAndPrompt(popit, parts.canvas);
    });
}

}  // namespace cs::content
