#pragma once
#include <vector>

#include "content/common/Ui.h"

namespace cs {
class PaintScene;
class UiManager;
}

namespace cs::content {

// The parts every decorating scene shares, laid out on its canvas.
struct DecorLayout {
    Node canvas;        // the scene's main canvas
    Object* inkLayer;   // the case's ink layer, which the marker draws on and the eraser wipes
    Object* stickersLayer;
    Object* dropMinX;
    Object* dropMaxX;
    Object* dropMinY;
    Object* dropMaxY;
};

// The tool checklist: one set of boxes per mode of the mode table (icons beside the boxes), only
// the scene's own set shown.
void addChecklists(PaintScene& scene, Node canvas, int mode);
// The progress bar under the checklist and the hint hand that shows each drag (a GestureHint;
// the scene builder gives it the tools and the case once they are built).
void addProgressAndHint(PaintScene& scene, Node canvas);
// The add-on panel: sticker, more-sticker, marker and key-chain grids with their buttons, the
// marker and eraser tools and the tick button.
void addAddOnPanel(PaintScene& scene, const DecorLayout& layout);
// The mark of the chosen button in a grid of choices (PaintScene::markChoice shows it): a ring
// round a swatch, or a frame round a square pattern; hidden until chosen.
void addChoiceMark(Node button, float side, bool square = false);
// The finished case's scale in the reward dialogue: the narrowest case is a third of the
// screen's width there.
inline constexpr float kWinCaseScale = 1.02f;
// The reward dialogue in the dialogue manager's layer.
void addWinDialogue(PaintScene& scene, UiManager& dialogues);

}  // namespace cs::content
