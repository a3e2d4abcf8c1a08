/*
 * Paints a target image under a tool's tip and decides when enough of it is there. Selecting the
 * tool arms the canvas and starts a routine that counts matching pixels, moves the scene's
 * progress bar and, through CountCompletion, ends the tool. Completion happens once per tool: it
 * deselects the tool, sends its holder away, fills the bar and then raises toolWorkDoneEvent.
 * Deselecting before that only pauses the work, since the start count is kept.
 */
#include "game/tools/PaintTool.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/scenes/PaintScene.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs {

ToolDoneEvent<PaintTool::toolType> PaintTool::toolWorkDoneEvent;

int CountCompletion(paint::PaintCanvas& canvas, Object& tool, const Texture& target) {
    int count = canvas.countMatching(target);
    if (count >= kCompletePixels) {
        // Enough is not all: loading the target fills in the pixels the player left.
        canvas.LoadImage(target);
        if (PaintTool* p = tool.get<PaintTool>()) p->ToolWorkingCompleted();
    }
    return count;
}

float CompareCompletion(paint::PaintCanvas& canvas, Object& tool, const Texture& target) {
    // Not capped: 200,000 equal pixels give 1.25. The call also finishes the tool when the count
    // is high enough, so it is more than a query.
    return static_cast<float>(CountCompletion(canvas, tool, target)) / kCompletePixels;
}

float PaintTool::stepProgress(int matching, int matchingAtStart) {
    if (matching >= kCompletePixels) return 1;
    int needed = kCompletePixels - matchingAtStart;
    // Pixels lost since the start give 0, not a negative share. With 40,000 matching at the start
    // and 100,000 now, the result is 60,000 / 120,000 = 0.5.
    if (needed <= 0 || matching <= matchingAtStart) return 0;
    return static_cast<float>(matching - matchingAtStart) / static_cast<float>(needed);
}

void PaintTool::onCreate() {
    handle("OnSelected", [this] { OnSelected(); });
    handle("OnDeselected", [this] { OnDeselected(); });
}

paint::PaintCanvas* PaintTool::canvas() const { return targetObject ? targetObject->get<paint::PaintCanvas>() : nullptr; }

void PaintTool::OnSelected() {
    isSelected = true;
    if (ToolTip) ToolTip->setVisible(true);
    paint::PaintCanvas* c = canvas();
    if (!c) {
        engine().log().error("Paint tool " + object().name + " has no paint layer");
        return;
    }
    c->SetTipRay(true, ToolTip.get());
    c->SetupBrush(paint::BrushShape::Disc, brushSize, Color{0, 0, 0, 0}, targetDrawTexture,
                  paint::BrushFlags{false, true, false, false});
    c->SetBrushMode(paint::BrushMode::Pattern);
    c->SetDrawMode(paint::DrawMode::Pattern);
    c->SetDrawing(true);
    // Counted only when the target changes, so picking the tool up again does not restart the bar
    // from 0.
    if (targetDrawTexture && targetDrawTexture != startTarget_) {
        startTarget_ = targetDrawTexture;
        matchingAtStart_ = c->countMatching(*targetDrawTexture);
    }
    stopRoutine(checkHandle);
    checkHandle = run(CompletionCheck());
}

void PaintTool::onDisable() {
    if (isSelected) OnDeselected();
}

void PaintTool::OnDeselected() {
    isSelected = false;
    paint::PaintCanvas* c = canvas();
    if (c) c->SetDrawing(false);
    if (ToolTip) ToolTip->setVisible(false);
    if (c) c->SetTipRay(false);
    stopRoutine(checkHandle);
}

Routine PaintTool::CompletionCheck() {
    while (isAllowedToCheckCompletion) {
        co_await waitSeconds(0.5);
        paint::PaintCanvas* c = canvas();
        if (!c || !targetDrawTexture) continue;
        std::shared_ptr<Texture> target = targetDrawTexture;  // completion may re-arm the scene's tools
        int matching = CountCompletion(*c, object(), *target);
        if (hasCalledCompletion) break;  // the completion showed the full bar; the next step owns it now
        // A target swapped in without a new selection has no start count yet, so its progress is
        // measured from 0.
        int atStart = target == startTarget_ ? matchingAtStart_ : 0;
        if (_paintScript && _paintScript->progressBar)
            _paintScript->progressBar->fillAmount = stepProgress(matching, atStart);
    }
}

void PaintTool::ToolWorkingCompleted() {
    if (hasCalledCompletion) return;
    // Set before the rest, so that a call coming back here, from a handler of the event for
    // instance, does nothing.
    hasCalledCompletion = true;
    isAllowedToCheckCompletion = false;
    // The step is over: the tool stops painting at once, even with the finger still down.
    if (isSelected) OnDeselected();
    Object* holder = object().parent();
    if (holder) {
        if (ToolController* tc = holder->get<ToolController>()) {
            tc->isDraggable = false;
            if (tc->toolSound) tc->toolSound->stop();
        }
        tween::moveX(*holder, 10, 0.5f).onComplete([holder] { holder->setVisible(false); });
    }
    // Full exactly now, before the scene hears of it and starts the next step.
    if (_paintScript && _paintScript->progressBar) _paintScript->progressBar->fillAmount = 1;
    toolWorkDoneEvent.raise(engine(), tool);
}

}  // namespace cs
