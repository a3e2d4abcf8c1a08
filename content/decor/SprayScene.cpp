#include "content/common/Particles.h"
#include "content/decor/SprayScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/cases/CaseTextures.h"
#include "content/common/Palette.h"
#include "content/common/Ui.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/DecorBase.h"
#include "content/decor/DecorScene.h"
#include "engine/audio/SoundSource.h"
#include "engine/fx/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/PictureChoices.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/SprayScene.h"
#include "game/tools/DryerDrag.h"
#include "game/tools/Marker.h"
#include "game/tools/PaintTool.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs::content {

namespace {

// The dryer's picture lies with its barrel pointing left and a little down (this many degrees,
// counter-clockwise from the right), the nozzle's mouth at this place from its centre.
constexpr float kDryerBarrel = 202;
constexpr Vec2 kDryerNozzle{-90, -30};
// Held, it turns this far so that the barrel points down at the case under it.
constexpr float kDryerAim = 48;

// While the dryer blows (its animator runs) it turns to point at the case and hums with a
// small wobble; set down, it turns back to lie as it was.
class DryerPose : public Component {
public:
    void onUpdate() override {
        Animator* running = object().get<Animator>();
        const bool on = running && running->enabled();
        const float dt = engine().time().delta;
        aim_ += ((on ? kDryerAim : 0.f) - aim_) * std::min(1.f, dt * 14.f);
        wobble_ = on ? wobble_ + dt : 0;
        object().setLocalRotation(aim_ + (on ? 3.f * std::sin(wobble_ * 30.f) : 0.f));
    }

private:
    float aim_ = 0, wobble_ = 0;
};

void loadCaseImages(SprayScene& spray) {
    // Only the customer's phone has its images generated; every other slot shares the bare image.
    int chosen = spray.selPhone >= 0 && spray.selPhone < static_cast<int>(kPhoneModels.size()) ? spray.selPhone : 0;
    const CaseImages& c = CaseTextures::shared(spray.engine()).phone(chosen);
    for (int p = 0; p < static_cast<int>(kPhoneModels.size()); ++p) {
        spray.phoneSprites.emplace_back(casePicture(p));
        spray.shineLayers.emplace_back(casePicture(p, "_gloss"));
        spray.phoneTextures.push_back(c.base);
        spray.glueTextures.push_back(p == chosen ? c.glue : nullptr);
    }
    spray.phone_CaseColors[static_cast<size_t>(chosen)] = c.spray;
}

Node addPaintingTool(Node canvas, const char* name, const Sprite& picture, float w, float h, Vec2 at, float tipX,
                     float tipY, PaintTool::toolType kind, SprayScene& spray, const char* sound, bool loopSound) {
    Node tool = canvas.image(name, picture, w, h).at(at.x, at.y).noRaycast();
    ToolController& tc = tool->add<ToolController>();
    tc.isDraggable = false;
    tc.sendMessageToChildren = true;
    tc.methodToTriggerOnSelected = "OnSelected";
    tc.methodToTriggerOnDeselected = "OnDeselected";
    tc.pressArea = spray.phoneCase;  // a press on the case picks the tool up too
    // Hold the tool so that its tip sits just above the finger.
    tc.offset = {-tipX / 128.f, (-tipY + 40) / 128.f, 0};
    SoundSource& loop = tool->add<SoundSource>();
    loop.clip = sound;
    loop.loop = loopSound;
    loop.volume = 0.6f;
    tc.toolSound = &loop;

    Node brush = tool.group(std::string(name) + "Paint", 10, 10);
    PaintTool& paint = brush->add<PaintTool>();
    paint.tool = kind;
    paint._paintScript = &spray;
    paint.targetObject = spray.phoneCase;
    Node tip = tool.image("Tip", "tools/tool_tip.svg", 24, 24).at(tipX, tipY).noRaycast().active(false);
    paint.ToolTip = &tip.object();
    tc.notifyObjectsOnInteraction = {&brush.object()};
    return tool;
}

// The can's mist, in its colours.
ParticleSystem& sprayMist(Object& parent, const char* name, float speed, int rate) {
    ParticleSystem& mist = addMist(parent, name, speed, rate);
    mist.particleColor = kSprayColors[0].color;
    return mist;
}

void buildSprayTools(SprayScene& spray, Node canvas) {
    Node glue = addPaintingTool(canvas, "GlueBottle", "tools/glue_bottle.svg", 120, 192, {268, -300}, 0, -94,
                                PaintTool::toolType::glue, spray, "glue_loop", false);  // one squeeze per pick-up
    spray.glueTool = &glue.object();

    Node can = addPaintingTool(canvas, "SprayCan", "tools/spray_can_0.svg", 102, 192, {268, -300}, -38, 88,
                               PaintTool::toolType::spray, spray, "spray_loop", true);
    can.active(false);
    spray.sprayTool = &can.object();
    Node nozzle = can.group("Nozzle", 10, 10).at(-38, 88);
    ParticleSystem& mist = sprayMist(nozzle, "Mist", 4, 60);
    sprayMist(mist.object(), "FineMist", 2.5f, 40);
    spray.sprayPar = &mist;
    can->get<ToolController>()->par = &mist;

    Node grid = canvas.group("SprayColours", 700, 120).at(0, -470).active(false);
    spray.sprayColorsGrid = &grid.object();
    SprayScene* s = &spray;
    for (int n = 0; n < static_cast<int>(kSprayColors.size()); ++n) {
        float x = -250.f + 100.f * static_cast<float>(n);
        Node swatch = grid.button("SprayColour" + std::to_string(n), "tools/colour_swatch.svg", 88, 88,
                                  [s, n] { s->OnClickSelectSprayColor(n); })
                          .at(x, 0);
        swatch.img().color = kSprayColors[static_cast<size_t>(n)].color;
        addChoiceMark(swatch, 88);
        spray.sprayBottles.emplace_back("tools/spray_can_" + std::to_string(n) + ".svg");
        spray.sprayColorlist.push_back(kSprayColors[static_cast<size_t>(n)].color);
    }
    can->add<PictureChoices>().pictures = spray.sprayBottles;
}

void buildDryer(SprayScene& spray, Node canvas) {
    Node zone = canvas.image("DryingZone", "decor_ui/drying_zone.svg", 320, 560).at(0, kCaseY).noRaycast();
    zone.active(false);
    Node dryer = canvas.image("HairDryer", "tools/hair_dryer.svg", 224, 182).at(230, -340).noRaycast().active(false);
    dryer->setLocalPosition({230, -340, -1});  // in front of the case, so a press picks the dryer
    SolidBox& box = dryer->add<SolidBox>();
    box.size = {224, 182, 4};
    DryerDrag& drag = dryer->add<DryerDrag>();
    drag._script = &spray;
    // The animator runs while the dryer blows; the pose follows it.
    Animator& running = dryer->add<Animator>();
    running.setEnabled(false);
    dryer->add<DryerPose>();
    SoundSource& hum = dryer->add<SoundSource>();
    hum.clip = "dryer_loop";
    hum.loop = true;
    hum.volume = 0.6f;
    drag.toolSound = &hum;
    // The air leaves the nozzle along the barrel, which points down at the case while held.
    Node nozzle = dryer.group("Nozzle", 10, 10).at(kDryerNozzle.x, kDryerNozzle.y);
    ParticleSystem& air = addMist(nozzle, "WarmAir", 2.4f, 40);
    air.angle = kDryerBarrel;
    air.spread = 30;
    air.palette = {palette::peach, palette::butter, palette::white};
    air.sprite = "ui/sparkle.svg";
    drag.par = &air;
    // The drying area is the case, edges excluded.
    float halfW = kCanvasWidth * kCaseScale / 2 + 40, halfH = kCanvasHeight * kCaseScale / 2 + 40;
    drag.min_x = &canvas.group("DryMinX", 4, 4).at(-halfW, kCaseY).object();
    drag.max_x = &canvas.group("DryMaxX", 4, 4).at(halfW, kCaseY).object();
    drag.min_y = &canvas.group("DryMinY", 4, 4).at(0, kCaseY - halfH).object();
    drag.max_y = &canvas.group("DryMaxY", 4, 4).at(0, kCaseY + halfH).object();
    spray.dryerTool = &dryer.object();
}


// Glue, the colour and the spray, the dryer.
DecorLook sprayLook() {
    using Kind = GestureHint::Kind;
    return {"decor_ui/decor_bg_spray.svg", "decor_ui/decor_mat_spray.svg",
            {{steps::kGlue, "Spread the glue!", Kind::Drag, "GlueBottle"},
             {steps::kSprayPick, "Pick a colour!", Kind::Tap, "SprayColour2"},
             {steps::kSpray, "Spray the colour on!", Kind::Drag, "SprayCan"},
             {steps::kDry, "Dry it off!", Kind::Drag, "HairDryer"}}};
}

}  // namespace

void buildSprayScene(Scene& scene, const ModeRow& row) {
    buildDecorScene<SprayScene>(scene, row, sprayLook(), [](SprayScene& spray, DecorParts& parts) {
        spray.mobileLayer = &parts.phone.mobile.object();
        spray.paintLayer = &parts.phone.paintImage.object();
        spray.phoneCase = &parts.phone.phoneCase.object();
        spray.shineLayer = &parts.phone.shine.object();
        spray.stickersLayer = &parts.phone.stickers.object();
        loadCaseImages(spray);
        SpaSalonController& salon = parts.canvas->add<SpaSalonController>();
        salon.soapTarget = spray.phoneCase;
        salon.dirtTexture = spray.phoneTextures.empty() ? nullptr : spray.phoneTextures[0];
        buildSprayTools(spray, parts.canvas);
        buildDryer(spray, parts.canvas);
    });
}

}  // namespace cs::content
