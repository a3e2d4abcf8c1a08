/*
 * Polls the scene's step counter each frame and restarts the label's pop-in only when the prompt
 * index changes; a visible win dialogue hides the label instead.
 */
#include "content/decor/PromptLine.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/shell/UiManager.h"

namespace cs::content {

void PromptLine::onUpdate() {
    if (!scene || !label || prompts.empty()) return;
    Object& line = label->object();
    bool done = scene->ui_manager && scene->ui_manager->winDialogue && scene->ui_manager->winDialogue->visibleSelf();
    if (done) {
        line.setVisible(false);
        return;
    }
    // Steps past the end keep the last prompt: with four prompts, counters 3 and 5 both give index
    // 3.
    int step = std::min(static_cast<int>(scene->toolsCounter), static_cast<int>(prompts.size()) - 1);
    if (step == shownStep_) return;
    shownStep_ = step;
    label->text = prompts[static_cast<size_t>(step)];
    line.setVisible(true);
    // A pop-in still running from the previous step would otherwise compete for the scale.
    tween::kill(line);
    line.setLocalScale({0.5f, 0.5f, 1});
    tween::scale(line, {1, 1, 1}, 0.35f).ease(Ease::OutBack);
}

}  // namespace cs::content
