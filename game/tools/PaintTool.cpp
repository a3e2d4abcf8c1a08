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

void PaintTool::Awake() {
    handle("OnSelected", [this] { OnSelected(); });
    handle("OnDeselected", [this] { OnDeselected(); });
}

paint::PaintCanvas* PaintTool::canvas() const { return targetObject ? targetObject->get<paint::PaintCanvas>() : nullptr; }

void PaintTool::OnSelected() {
    isSelected = true;
    if (ToolTip) ToolTip->SetActive(true);
    paint::PaintCanvas* c = canvas();
    if (!c) {
        logger().error("Paint tool " + gameObject().name + " has no paint layer");
        return;
    }
    c->SetTipRay(true, ToolTip.get());
    c->SetupBrush(paint::BrushShape::Disc, brushSize, Color{0, 0, 0, 0}, targetDrawTexture,
                  paint::BrushFlags{false, true, false, false});
    c->SetBrushMode(paint::BrushMode::Pattern);
    c->SetDrawMode(paint::DrawMode::Pattern);
    c->SetDrawing(true);
    StopCoroutine(checkHandle);
    checkHandle = StartCoroutine(CompletionCheck());
}

void PaintTool::OnDeselected() {
    isSelected = false;
    paint::PaintCanvas* c = canvas();
    if (c) c->SetDrawing(false);
    if (ToolTip) ToolTip->SetActive(false);
    if (c) c->SetTipRay(false);
    StopCoroutine(checkHandle);
}

Routine PaintTool::CompletionCheck() {
    while (isAllowedToCheckCompletion) {
        co_await wait_seconds(0.5);
        paint::PaintCanvas* c = canvas();
        if (!c || !targetDrawTexture) continue;
        float progress = CompareCompletion(*c, gameObject(), *targetDrawTexture);
        if (_paintScript && _paintScript->progressBar) _paintScript->progressBar->fillAmount = std::min(1.f, progress);
    }
}

void PaintTool::ToolWorkingCompleted() {
    if (hasCalledCompletion) return;
    hasCalledCompletion = true;
    isAllowedToCheckCompletion = false;
    Object* holder = gameObject().parent();
    if (holder) {
        if (ToolController* tc = holder->get<ToolController>()) {
            tc->isDragable = false;
            if (tc->toolSound) tc->toolSound->Stop();
        }
        tween::moveX(*holder, 10, 0.5f).onComplete([holder] { holder->SetActive(false); });
    }
    toolWorkDoneEvent.raise(tool);
}

}  // namespace cs
