#include "game/tools/PaintTool.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/scenes/PaintScene.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs {

namespace {
constexpr int kCompletePixels = 160000;
}

ToolDoneEvent<PaintTool::toolType> PaintTool::toolWorkDoneEvent;

float CompareCompletion(paint::PaintCanvas& canvas, Object& tool, const Texture& target) {
    int count = canvas.countMatching(target);
    if (count >= kCompletePixels) {
        canvas.LoadImage(target);
        if (PaintTool* p = tool.get<PaintTool>()) p->ToolWorkingCompleted();
    }
    return static_cast<float>(count) / kCompletePixels;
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
        logger().error("Paint tool " + object().name + " has no paint layer");
        return;
    }
    c->SetTipRay(true, ToolTip.get());
    c->SetupBrush(paint::BrushShape::Disc, brushSize, Color{0, 0, 0, 0}, targetDrawTexture,
                  paint::BrushFlags{false, true, false, false});
    c->SetBrushMode(paint::BrushMode::Pattern);
    c->SetDrawMode(paint::DrawMode::Pattern);
    c->SetDrawing(true);
    stopRoutine(checkHandle);
    checkHandle = run(CompletionCheck());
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
        float progress = CompareCompletion(*c, object(), *targetDrawTexture);
        if (_paintScript && _paintScript->progressBar) _paintScript->progressBar->fillAmount = std::min(1.f, progress);
    }
}

void PaintTool::ToolWorkingCompleted() {
    if (hasCalledCompletion) return;
    hasCalledCompletion = true;
    isAllowedToCheckCompletion = false;
    Object* holder = object().parent();
    if (holder) {
        if (ToolController* tc = holder->get<ToolController>()) {
            tc->isDraggable = false;
            if (tc->toolSound) tc->toolSound->stop();
        }
        tween::moveX(*holder, 10, 0.5f).onComplete([holder] { holder->setVisible(false); });
    }
    toolWorkDoneEvent.raise(tool);
}

}  // namespace cs
