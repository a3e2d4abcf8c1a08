#include "content/decor/MarbleScene.h"

#include <array>
#include <string>

#include "content/cases/CaseTextures.h"
#include "content/cases/MarbleLooks.h"
#include "content/cases/MarblePatterns.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/DecorBase.h"
#include "content/decor/DecorScene.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/Marble.h"
#include "game/scenes/PhoneCase.h"
#include "game/tools/Marker.h"

namespace cs::content {

namespace {

constexpr float kSwatch = kMarbleSwatchSize;
constexpr int kSwatchesPerRow = 4;

// Painting eight patterns takes longer than a frame. The game has them made while the loading
// overlay waits; when they are not ready (a scene started on its own), the scene's patterns are
// painted when first needed and this paints them one per frame ahead; a pattern the player
// picks before its turn is painted at once, before the frame is drawn. Without a screen (a
// headless run) nothing is drawn, so a pattern is painted only if something reads it.
class MarblePainter : public Component {
public:
    explicit MarblePainter(Marble& marble) : marble_(&marble) {}

    void onUpdate() override {
        if (!engine().renderer()) return;
        if (PhoneCase* holder = marble_ ? marble_->completePhone ? marble_->completePhone->get<PhoneCase>() : nullptr : nullptr)
            if (holder->marbleLayer) paint(holder->marbleLayer->sprite);
        for (size_t n = 0; n < kMarblePatterns.size(); ++n)
            if (paint(marble_->marbleSprites[n])) break;
    }

private:
    // Paints the pattern now if it waits to be painted; says whether it did.
    bool paint(const Sprite& sprite) {
        if (!sprite.texture || !sprite.texture->waitingToPaint()) return false;
        NoteTime timed(engine().frameNotes(), sprite.texture->debugName);
        (void)sprite.texture->pixels();
        return true;
    }
    Ref<Marble> marble_;
};

int chosenPhone(const Marble& marble) {
    return marble.selPhone >= 0 && marble.selPhone < Marble::kPhones ? marble.selPhone : 0;
}

// The shared case holder becomes the chosen phone's case: its pictures, and a marble layer
// between the bare case and the canvas the marker paints on.
void dressChosenCase(Marble& marble, DecorParts& parts, int phone) {
    CaseParts& c = parts.phone;
    Object& holder = dressCase(c, phone);

    Node marbleLayer = Node(holder).image("MarbleLayer", Sprite(), kCanvasWidth, kCanvasHeight).noRaycast();
    marbleLayer.img().setEnabled(false);
    // Keep the marker's canvas, the gloss and the stickers above the pattern.
    raiseCaseTop(c);

    PhoneCase& layers = holder.add<PhoneCase>();
    layers.paintLayer = &c.phoneCase.object();
    layers.stickerLayer = &c.stickers.object();
    layers.marbleLayer = &marbleLayer.img();
    holder.setVisible(false);  // the scene's start shows it
    marble.phoneCases[static_cast<size_t>(phone)] = &holder;

    // The marker paints on a clear canvas over the pattern.
    SpaSalonController& salon = parts.canvas->add<SpaSalonController>();
    salon.soapTarget = &c.phoneCase.object();
    salon.dirtTexture = makeBareImage();
    if (MarbleLooks& looks = MarbleLooks::shared(marble.engine()); looks.loaded(phone)) {
        const MarbleImages& made = looks.phone(phone);
        for (size_t p = 0; p < kMarblePatterns.size(); ++p) marble.marbleSprites[p] = Sprite(made.patterns[p]);
        return;
    }
    const CaseSilhouette silhouette(kPhoneModels[static_cast<size_t>(phone)]);
    for (size_t p = 0; p < kMarblePatterns.size(); ++p)
        marble.marbleSprites[p] = Sprite(makeMarbleImage(silhouette, kMarblePatterns[p]));
    parts.canvas->add<MarblePainter>(marble);
}

// The other phones' cases: their pictures only, hidden; a customer brings one phone.
void addOtherCase(Marble& marble, Node canvas, int phone) {
    Node holder = otherCaseHolder(canvas, phone);
    Node marbleLayer = holder.image("MarbleLayer", Sprite(), kCanvasWidth, kCanvasHeight).noRaycast();
    marbleLayer.img().setEnabled(false);
    Node stickers = finishOtherCase(holder, phone);
    PhoneCase& layers = holder->add<PhoneCase>();
    layers.stickerLayer = &stickers.object();
    layers.marbleLayer = &marbleLayer.img();
    holder.active(false);
    marble.phoneCases[static_cast<size_t>(phone)] = &holder.object();
}

// The patterns' buttons: the prepared ones when the phone's looks are ready.
std::shared_ptr<Texture> swatchPicture(Engine& engine, int phone, size_t n) {
    MarbleLooks& looks = MarbleLooks::shared(engine);
    if (looks.loaded(phone)) return looks.phone(phone).swatches[n];
    return makeMarbleSwatch(kMarblePatterns[n], kMarbleSwatchSize);
}

void addPatternGrid(Marble& marble, Node canvas, int phone) {
    Node grid = canvas.group("MarbleGrid", 720, 220).at(0, -370);
    marble.marbleGrid = &grid.object();
    Marble* m = &marble;
    for (int n = 0; n < static_cast<int>(kMarblePatterns.size()); ++n) {
        const float x = -165.f + 110.f * static_cast<float>(n % kSwatchesPerRow);
        const float y = n < kSwatchesPerRow ? 52.f : -58.f;
        Node swatch = grid.button("Marble" + std::to_string(n),
                                  Sprite(swatchPicture(marble.engine(), phone, static_cast<size_t>(n))),
                                  kSwatch, kSwatch, [m, n] { m->SelectMarbleColor(n); })
                          .at(x, y);
        // Each pattern sits in a frame; the chosen one's frame is marked.
        swatch.image("Frame", "ui/choice_frame.svg", kSwatch * 112.f / 96.f, kSwatch * 112.f / 96.f).noRaycast();
        addChoiceMark(swatch, kSwatch, true);
    }
    Node skip = canvas.pill("SkipMarble", "violet", "Next", 170, 88, [m] { m->OnClickSkipMarbleButton(); }).at(258, -200);
    skip.active(false);
    marble.skipMarbleBtn = &skip.object();
}

}  // namespace

void buildMarbleScene(Scene& scene, const ModeRow& row) {
    using Kind = GestureHint::Kind;
    const DecorLook look{"decor_ui/decor_bg_marble.svg", "decor_ui/decor_mat_marble.svg",
                         {{steps::kPattern, "Pick a marble!", Kind::Tap, "Marble1"},
                          {steps::kPatternNext, "Another one, or tap Next!", Kind::Tap, "SkipMarble"}}};
    buildDecorScene<Marble>(scene, row, look, [](Marble& marble, DecorParts& parts) {
        const int phone = chosenPhone(marble);
        for (int p = 0; p < Marble::kPhones; ++p) {
            if (p == phone) dressChosenCase(marble, parts, p);
            else addOtherCase(marble, parts.canvas, p);
        }
        addPatternGrid(marble, parts.canvas, phone);
    });
}

}  // namespace cs::content
