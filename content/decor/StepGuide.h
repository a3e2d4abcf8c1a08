#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/decor/GestureHint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PaintScene.h"

namespace cs::content {

// What one step of a case asks of the player: a short line in the game's voice, and the first
// gesture of the step, which the hint hand shows on the object it starts on.
struct StepLine {
    const char* step;    // a name of steps::
    const char* prompt;
    GestureHint::Kind gesture = GestureHint::Kind::None;
    const char* targetName = "";           // the object of the scene the gesture starts on
    bool strokes = true;                   // a drag that paints (false: one that drops)
    std::function<Object*()> target = {};  // asked every frame; made from the name if unset
};

// The prompt line and the hint hand of a decorating scene, in the same place and style in every
// mode: it follows the scene's step, changes the moment the step does (the line pops in) and
// goes when the case is done. While the player carries something over the line (a tool held
// at the case's top edge reaches up to it) the line fades out of its way, and comes back when
// the finger lifts or the thing moves on.
class StepGuide : public Component {
public:
    static constexpr float kGivenWayAlpha = 0.15f;
    static constexpr float kFadeSeconds = 0.15f;

    std::vector<StepLine> lines;
    Ref<PaintScene> scene;
    Ref<Text> label;
    Ref<GestureHint> hand;
    std::vector<Ref<Object>> carried;  // what the player can pick up and move over the screen

    void onUpdate() override;

    const StepLine* current() const { return line_; }
    // Something in the player's hand lies over the line.
    bool givingWay() const;

private:
    void showStep();
    void fadeTowards(float alpha);

    std::string shownStep_;
    const StepLine* line_ = nullptr;
};

}  // namespace cs::content
