/*
 * Drives the prompt label and the hint hand from the scene's step name, polled every frame. A
 * changed step picks a new entry of lines and tweens the label in or out; the label's alpha then
 * moves towards dim or full, and the hand takes its gesture and target from the same entry. That
 * entry is kept as a pointer into lines, so the vector must not be resized or replaced while a
 * step is shown.
 */
#include "content/decor/StepGuide.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace cs::content {

namespace {

// An element's rectangle in the world, rotation and scale included.
Rect worldBounds(const Object& o) {
    const Rect r = o.localRect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are needed: under rotation any of them can be the extreme one.
    for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
        const Vec3 w = o.localToWorld({c.x, c.y, 0});
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Strict comparisons, so boxes that only share an edge do not overlap.
bool overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

}  // namespace

void StepGuide::onUpdate() {
    if (!scene || !label) return;
    showStep();
    fadeTowards(givingWay() ? kGivenWayAlpha : 1.f);
    if (!hand) return;
    hand->kind = line_ ? line_->gesture : GestureHint::Kind::None;
    hand->strokes = !line_ || line_->strokes;
    hand->target = line_ && line_->target ? line_->target() : nullptr;
}

bool StepGuide::givingWay() const {
    if (!label || !engine().input().pointerHeld()) return false;
    const Object& line = label->object();
    if (!line.visibleInTree()) return false;
    const Rect box = worldBounds(line);
    for (const Ref<Object>& thing : carried)
        if (thing && thing->visibleInTree() && thing->hasRect() && overlap(box, worldBounds(*thing))) return true;
    return false;
}

void StepGuide::fadeTowards(float alpha) {
    // The full change of 0.85 is spread over 0.15 s, so a 0.03 s frame moves alpha by 0.17.
    const float step = engine().time().realDelta * (1 - kGivenWayAlpha) / kFadeSeconds;
    float& a = label->color.a;
    a = a < alpha ? std::min(alpha, a + step) : std::max(alpha, a - step);
}

void StepGuide::showStep() {
    const std::string& step = scene->step();
    if (step != shownStep_) {
        shownStep_ = step;
        line_ = nullptr;
        for (const StepLine& l : lines)
            if (step == l.step) line_ = &l;
        Object& o = label->object();
        // Stops a shrink left from the previous step, whose completion would hide the new prompt.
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
}

}  // namespace cs::content
