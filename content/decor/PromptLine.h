#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PaintScene.h"

namespace cs::content {

// The line that tells the player what to do next ("Spread the glue!"): one prompt per step of
// the mode, in checklist order, then one for the add-ons. It follows the scene's ticked steps
// and pops in with each new prompt; it goes away when the case is done.
class PromptLine : public Component {
public:
    std::vector<std::string> prompts;
    Ref<PaintScene> scene;
    Ref<Text> label;

    void onUpdate() override;

private:
    int shownStep_ = -1;
};

}  // namespace cs::content
