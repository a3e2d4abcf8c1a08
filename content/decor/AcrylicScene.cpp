#include "content/decor/AcrylicScene.h"

#include <string>

#include "content/cases/AcrylicTextures.h"
#include "content/common/Palette.h"
#include "content/common/Ui.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/DecorBase.h"
#include "content/decor/DecorScene.h"
#include "content/decor/GestureHint.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PictureChoices.h"
#include "game/scenes/AcrylicScene.h"
#include "game/tools/GlitterBake.h"
#include "game/tools/GlitterDrag.h"
#include "game/tools/Marker.h"
#include "game/tools/PaintTool.h"
#include "game/tools/ToolController.h"

namespace cs::content {

namespace {

// Where things stand on the decorating canvas (canvas units from the centre, y up).
constexpr Vec2 kBrushHome{262, -330};      // the brush's own place, where a release puts it back
constexpr Vec2 kPotAt{-230, -400};         // the chosen paint's pot
constexpr Vec2 kBrushDip{-230, -225};      // the brush with its bristles in the pot
constexpr Vec2 kBrushOverCase{150, -40};   // the brush waiting over the case
constexpr Vec2 kBottleSlot{262, -300};     // the glitter bottle's slot
constexpr float kBrushTipY = -112;         // bristle tips below the brush's centre
constexpr float kBrushScale = 1.2f;        // as the brush is once introduced
constexpr float kGridY = -470;

// The glitter stream: the piece the bottle carries under its spout jumps about a little every
// frame, so the copies made from it scatter as glitter does.
class Sprinkle : public Component {
public:
    float radius = 18;
    void onUpdate() override {
        if (object().childCount() == 0) return;
        Random& r = engine().effectsRandom();
        object().child(0).setLocalPosition({r.range(-radius, radius), r.range(-radius * 0.6f, radius * 0.6f), 0});
    }
};

// Every piece poured is built from this template: each draws its own shape from the engine's
// effects stream (the engine outlives its scenes' pieces).
std::shared_ptr<Prefab> glitterPieceTemplate(Engine& engine) {
    return std::make_shared<Prefab>(Prefab{"GlitterPiece", [&engine](Object& root) {
        root.rect().sizeOffset = {kGlitterPieceSize, kGlitterPieceSize};
        Image& img = root.add<Image>();
        img.takesPointer = false;
        img.sprite = Sprite(AcrylicTextures::shared(engine).glitterPiece(engine.effectsRandom().range(0, kGlitterShapes)));
    }});
}

void loadCaseImages(AcrylicScene& acrylic) {
    // Only the customer's phone has its images generated.
    const int chosen = acrylic.selPhone >= 0 && acrylic.selPhone < static_cast<int>(kPhoneModels.size()) ? acrylic.selPhone : 0;
    AcrylicTextures& textures = AcrylicTextures::shared(acrylic.engine());
    for (int p = 0; p < static_cast<int>(kPhoneModels.size()); ++p) {
        acrylic.phoneSprites.emplace_back(casePicture(p));
        acrylic.phoneTextures.push_back(textures.bare());
    }
    acrylic.phone_CaseColors[static_cast<size_t>(chosen)] = textures.phone(chosen).colours;
}

void buildBrush(AcrylicScene& acrylic, Node canvas) {
    Node brush = canvas.image("Brush", "tools/paint_brush.svg", 64, 240).at(kBrushHome.x, kBrushHome.y).noRaycast();
    brush.active(false);
    ToolController& tc = brush->add<ToolController>();
    tc.isDraggable = false;
    tc.sendMessageToChildren = true;
    tc.methodToTriggerOnSelected = "OnSelected";
    tc.methodToTriggerOnDeselected = "OnDeselected";
    tc.pressArea = acrylic.phoneCase;  // a press on the case picks the brush up too
    // Hold the brush so that its bristle tips sit just above the finger.
    tc.offset = {0, (-kBrushTipY * kBrushScale + 40) / 128.f, 0};
    SoundSource& swish = brush->add<SoundSource>();
    swish.clip = "glue_loop";
    swish.volume = 0.5f;
    tc.toolSound = &swish;

    Node painting = brush.group("BrushPaint", 10, 10);
    PaintTool& paint = painting->add<PaintTool>();
    paint.tool = PaintTool::toolType::brush;
    paint._paintScript = &acrylic;
    paint.targetObject = acrylic.phoneCase;
    paint.brushSize = 30;
    Node tip = brush.image("Tip", "tools/tool_tip.svg", 24, 24).at(0, kBrushTipY).noRaycast().active(false);
    paint.ToolTip = &tip.object();
    tc.notifyObjectsOnInteraction = {&painting.object()};
    Node wet = brush.image("WetBristles", "tools/paint_brush_wet.svg", 64, 240).noRaycast().active(false);
    acrylic.brushPaint = &wet.img();
    acrylic.brushTool = &brush.object();

    acrylic.brushToolDipPos = &canvas.group("BrushDipPos", 4, 4).at(kBrushDip.x, kBrushDip.y).object();
    acrylic.brushToolPhonePos = &canvas.group("BrushPhonePos", 4, 4).at(kBrushOverCase.x, kBrushOverCase.y).object();
}

void buildPaints(AcrylicScene& acrylic, Node canvas) {
    Node pot = canvas.image("PaintPot", "tools/paint_pot_0.svg", 150, 130).at(kPotAt.x, kPotAt.y).noRaycast().active(false);
    acrylic.selectedColorDip = &pot.object();
    Node grid = canvas.group("AcrylicColours", 700, 120).at(0, kGridY);
    acrylic.acrylicColorsGrid = &grid.object();
    AcrylicScene* a = &acrylic;
    for (int n = 0; n < static_cast<int>(kAcrylicColors.size()); ++n) {
        const std::string id = std::to_string(n);
        grid.button("AcrylicColour" + id, "tools/acrylic_swatch_" + id + ".svg", 88, 88, [a, n] { a->OnClickSelectAcrylicColor(n); })
            .at(-250.f + 100.f * static_cast<float>(n), 0);
        acrylic.colorDipSprites.emplace_back("tools/paint_pot_" + id + ".svg");
        acrylic.acrylicColorList.push_back(kAcrylicColors[static_cast<size_t>(n)].color);
    }
    pot->add<PictureChoices>().pictures = acrylic.colorDipSprites;
}

// The glitter layer lies on the case under the ink and the gloss: a picture of the pieces that
// have landed, then the pieces still landing.
Object& buildGlitterLayer(CaseParts& phone, const AcrylicImages& images) {
    Node holder(*phone.phoneCase->parent());
    Node layer = holder.image("GlitterLayer", casePicture(0), kCanvasWidth, kCanvasHeight).noRaycast().tint({1, 1, 1, 0});
    raiseInkAndGloss(phone);
    auto picture = std::make_shared<Texture>(kCanvasWidth, kCanvasHeight);
    picture->debugName = "glitter";
    Node landed = layer.group("LandedGlitter", kCanvasWidth, kCanvasHeight);
    TextureImage& shown = landed->add<TextureImage>();
    shown.takesPointer = false;
    shown.texture = Sprite(picture);
    GlitterBake& bake = layer->add<GlitterBake>();
    bake.picture = picture;
    const CaseSilhouette* s = &images.silhouette;
    bake.onCase = [s](int x, int y) { return s->contains(x, y); };
    return layer.object();
}

void buildGlitter(AcrylicScene& acrylic, DecorParts& parts, const AcrylicImages& images) {
    Node canvas = parts.canvas;
    acrylic.GlitterLayer = &buildGlitterLayer(parts.phone, images);

    Node grid = canvas.group("GlitterColours", 700, 120).at(0, kGridY).active(false);
    acrylic.glitterGrid = &grid.object();
    AcrylicScene* a = &acrylic;
    for (int n = 0; n < static_cast<int>(kGlitterColors.size()); ++n) {
        const std::string id = std::to_string(n);
        Node swatch = grid.button("GlitterColour" + id, "tools/glitter_swatch_" + id + ".svg", 88, 88, [a, n] { a->OnClickGlitterColor(n); })
                          .at(-290.f + 96.f * static_cast<float>(n), 0);
        addChoiceMark(swatch, 88);
        acrylic.glitterBottleSprites.emplace_back("tools/glitter_bottle_" + id + ".svg");
        const GlitterColor& c = kGlitterColors[static_cast<size_t>(n)];
        acrylic.glitterColors_1.push_back(c.main);
        acrylic.glitterColors_2.push_back(c.light);
        acrylic.glitterColors_3.push_back(c.dark);
    }
    grid.pill("GlitterDone", "mint", "Done", 170, 96, [a] { a->GlittersDoneBtn(); }).at(252, 0);

    Node slot = canvas.group("GlitterSlot", 110, 200).at(kBottleSlot.x, kBottleSlot.y);
    Node bottle = slot.image("GlitterBottle", "tools/glitter_bottle_3.svg", 104, 190).active(false);
    bottle->add<PictureChoices>().pictures = acrylic.glitterBottleSprites;
    bottle->add<FadeGroup>();
    SoundSource& shake = bottle->add<SoundSource>();
    shake.clip = "glitter_loop";
    shake.loop = true;
    shake.volume = 0.5f;
    // The spout is at the bottle's foot: it is held cap down.
    Node spout = bottle.group("Spout", 10, 10).at(0, -104);
    spout->add<Sprinkle>();
    Object& piece = clone(glitterPieceTemplate(acrylic.engine()), spout.object());
    piece.name = "GlitterTemplate";
    piece.setVisible(false);

    Node hold = canvas.group("GlitterHold");
    GlitterDrag& drag = bottle->add<GlitterDrag>();
    drag._script = &acrylic;
    drag.tool_sound = &shake;
    drag.is_draggable = true;
    drag.is_allowed_to_return = true;
    drag.canvas = canvas->get<Canvas>();
    drag.CloneTarget = &piece;
    drag.temp_Parent = &hold.object();
    drag.glitterLayer = acrylic.GlitterLayer;
    // Pouring starts from a press anywhere over the case or on the bottle's slot.
    drag.min_x = &canvas.group("PourMinX", 4, 4).at(-250, 0).object();
    drag.max_x = &canvas.group("PourMaxX", 4, 4).at(340, 0).object();
    drag.min_y = &canvas.group("PourMinY", 4, 4).at(0, -420).object();
    drag.max_y = &canvas.group("PourMaxY", 4, 4).at(0, 330).object();
    acrylic.glitterTool = &bottle.object();
}

// The paint and the brush, the glitter and its bottle.
DecorLook acrylicLook() {
    using Kind = GestureHint::Kind;
    return {"decor_ui/decor_bg_acrylic.svg", "decor_ui/decor_mat_acrylic.svg",
            {{steps::kPaintPick, "Pick a paint colour!", Kind::Tap, "AcrylicColour2"},
             {steps::kPaint, "Paint the case!", Kind::Drag, "Brush"},
             {steps::kGlitterPick, "Pick a glitter!", Kind::Tap, "GlitterColour2"},
             {steps::kGlitter, "Sprinkle glitter, then tap Done!", Kind::Drag, "GlitterBottle"}}};
}

}  // namespace

void buildAcrylicScene(Scene& scene, const ModeRow& row) {
    buildDecorScene<AcrylicScene>(scene, row, acrylicLook(), [](AcrylicScene& acrylic, DecorParts& parts) {
        acrylic.mobileLayer = &parts.phone.mobile.object();
        acrylic.paintLayer = &parts.phone.paintImage.object();
        acrylic.phoneCase = &parts.phone.phoneCase.object();
        acrylic.stickersLayer = &parts.phone.stickers.object();
        loadCaseImages(acrylic);
        // The shadow and gloss are the customer's phone's too.
        const int shown = acrylic.selPhone >= 0 && acrylic.selPhone < static_cast<int>(kPhoneModels.size()) ? acrylic.selPhone : 0;
        parts.phone.shine.img().sprite = casePicture(shown, "_gloss");
        if (Object* shadow = parts.phone.mobile->parent()->find("Shadow"))
            if (Image* img = shadow->get<Image>()) img->sprite = casePicture(shown, "_shadow");
        const AcrylicImages& images = AcrylicTextures::shared(acrylic.engine()).phone(acrylic.selPhone);
        SpaSalonController& salon = parts.canvas->add<SpaSalonController>();
        salon.soapTarget = acrylic.phoneCase;
        salon.dirtTexture = acrylic.phoneTextures[0];
        buildPaints(acrylic, parts.canvas);
        buildGlitter(acrylic, parts, images);
        // The layer is the customer's phone from the first frame (the scene sets it again when
        // its items are made ready).
        acrylic.GlitterLayer->get<Image>()->sprite = casePicture(shown);
        buildBrush(acrylic, parts.canvas);
        acrylic.selectedColorDip->moveToFront();  // the bristles dip behind the pot's rim
    });
}

}  // namespace cs::content
