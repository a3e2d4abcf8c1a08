#include "content/decor/StepGuide.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs::content {

void StepGuide::onUpdate() {
    if (!scene || !label) return;
    const std::string& step = scene->step();
    if (step != shownStep_) {
        shownStep_ = step;
        line_ = nullptr;
        for (const StepLine& l : lines)
            if (step == l.step) line_ = &l;
        Object& o = label->object();
        tween::kill(o);
        if (line_ && line_->prompt && *line_->prompt) {
            label->text = line_->prompt;
            o.setVisible(true);
            o.setLocalScale({0.5f, 0.5f, 1});
            tween::scale(o, {1, 1, 1}, 0.35f).ease(Ease::OutBack);
        } else if (o.visibleSelf()) {
            tween::scale(o, {0.2f, 0.2f, 1}, 0.2f).ease(Ease::InBack).onComplete([&o] { o.setVisible(false); });
        }
    }
    if (!hand) return;
    hand->kind = line_ ? line_->gesture : GestureHint::Kind::None;
    hand->strokes = !line_ || line_->strokes;
    hand->target = line_ && line_->target ? line_->target() : nullptr;
}

}  // namespace cs::content
