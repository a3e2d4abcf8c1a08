#pragma once
#include <functional>
#include <vector>

#include "content/decor/DecorBase.h"
#include "content/decor/StepGuide.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/UiManager.h"

namespace cs {
class Scene;
}

namespace cs::content {

struct ModeRow;

// The case on its holder, bottom to top: shadow, bare case, paint image, the paint canvas the
// tools work on, the marker's ink, gloss and the stickers layer.
struct CaseParts {
    Node mobile, paintImage, phoneCase, ink, shine, stickers;
};

// Dresses the shared case holder as phone `phone`'s case (shadow, case, gloss, stickers layer)
// and returns the holder.
Object& dressCase(CaseParts& c, int phone);
// Puts the paint canvas, the ink, the gloss and the stickers back on top, above a layer a mode
// added under them (a pattern, cells).
void raiseCaseTop(CaseParts& c);
// Puts the ink, the gloss and the stickers back on top, above a layer a mode added over the
// paint (bubbles, glitter): what the marker draws is always on top of the case.
void raiseInkAndGloss(CaseParts& c);
// Another phone's case, hidden until a customer brings that phone: its shadow and case picture;
// the mode adds its own layers, then finishOtherCase adds the gloss and returns the stickers layer.
Node otherCaseHolder(Node canvas, int phone);
Node finishOtherCase(Node holder, int phone);

// What a mode's builder receives to add its own steps to.
struct DecorParts {
    Node canvas;   // the scene's main canvas
    CaseParts phone;
    DecorLayout layout;
};

// How a mode's scene looks around the shared parts.
struct DecorLook {
    const char* background;  // full-screen picture behind everything
    const char* mat;         // the cutting mat, centred under the case
    // What each of the mode's own steps asks of the player and which gesture the hint shows;
    // the add-on steps that end every case follow them.
    std::vector<StepLine> steps = {};
};

// Builds a decorating scene: canvas, background and mat, the mode's component, the case holder,
// the checklist of `row`, progress bar and hint hand; then `addSteps` adds the mode's own tools;
// then the add-on panel, the step guide (prompt line and hint, which find the steps' objects by
// their names in `look`), the dialogues with the win dialogue, the loading overlay and sounds.
void buildDecorScene(Scene& scene, const ModeRow& row, const DecorLook& look,
                     const std::function<PaintScene&(Node canvas)>& addComponent,
                     const std::function<void(PaintScene&, DecorParts&)>& addSteps);

// The same, typed: `addSteps` receives the mode's own component.
template <class ModeScene>
ModeScene& buildDecorScene(Scene& scene, const ModeRow& row, const DecorLook& look,
                           const std::function<void(ModeScene&, DecorParts&)>& addSteps) {
    ModeScene* made = nullptr;
    buildDecorScene(
        scene, row, look,
        [&made](Node canvas) -> PaintScene& {
            made = &canvas->add<ModeScene>();
            return *made;
        },
        [&made, &addSteps](PaintScene&, DecorParts& parts) { addSteps(*made, parts); });
    return *made;
}

}  // namespace cs::content
