/*
 * Drives a paint canvas for drawing and wiping, and gives a layer its base image. The marker and
 * the eraser each set up the brush on their target's canvas when selected, and switch drawing and
 * the layer's collider off when deselected. Being disabled while selected counts as being
 * deselected. The third component loads a texture into its target's canvas and enables the
 * collider there.
 */
#include "game/tools/Marker.h"

#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

namespace cs {

namespace {
paint::PaintCanvas* canvasOf(const Ref<Object>& layer) { return layer ? layer->get<paint::PaintCanvas>() : nullptr; }

// The ink layer lies over the paint canvas: it takes the rays only while a hand tool is in use,
// so that the painting tools' strokes reach the paint under it.
void takeStrokes(const Ref<Object>& layer, bool on) {
    if (SolidBox* box = layer ? layer->get<SolidBox>() : nullptr) box->setEnabled(on);
}
}  // namespace

ToolDoneEvent<Marker::toolType> Marker::toolWorkDoneEvent;

void Marker::onCreate() {
    handle("OnSelected", [this] { OnSelected(); });
    handle("OnDeselected", [this] { OnDeselected(); });
}

void Marker::OnSelected() {
    // Set before the checks below, so that onDisable still hides the tip when there is no canvas
    // or colour.
    isSelected = true;
    if (ToolTip) ToolTip->setVisible(true);
    paint::PaintCanvas* c = canvasOf(targetObject);
    if (!c || markerColors.empty()) {
        engine().log().error("Marker: no paint layer or no colours");
        return;
    }
    takeStrokes(targetObject, true);
    c->SetTipRay(true, ToolTip.get());
    c->SetupBrush(paint::BrushShape::Disc, 10, markerColors[0], targetDrawTexture, paint::BrushFlags{false, true, false, false});
    c->SetBrushMode(paint::BrushMode::SolidColor);
    c->SetDrawMode(paint::DrawMode::Solid);
    // A number outside the list falls back to the first colour: with three colours, -1 and 3 both
    // give index 0. The list is known not to be empty here.
    size_t n = colorNumber >= 0 && colorNumber < static_cast<int>(markerColors.size()) ? static_cast<size_t>(colorNumber) : 0;
    c->SetPaintColor(paint::toColor32(markerColors[n]));
    // Drawing is switched on last, once brush, modes and colour are in place.
    c->SetDrawing(true);
}

void Marker::onDisable() {
    // The guard keeps an unselected marker from closing the collider while another tool uses the
    // layer.
    if (isSelected) OnDeselected();
}

void Marker::OnDeselected() {
    isSelected = false;
    paint::PaintCanvas* c = canvasOf(targetObject);
    if (c) c->SetDrawing(false);
    if (ToolTip) ToolTip->setVisible(false);
    if (c) c->SetTipRay(false);
    takeStrokes(targetObject, false);
}

void Marker::ToolWorkingCompleted() {
    Object* holder = object().parent();
    if (holder)
        if (ToolController* tc = holder->get<ToolController>()) tc->isDraggable = false;
    Object* self = &object();
    // The holder slides, but it is the marker object that is hidden at the end. The event below is
    // raised at once, without waiting for the slide.
    if (holder) tween::moveX(*holder, 10, 1).onComplete([self] { self->setVisible(false); });
    toolWorkDoneEvent.raise(engine(), tool);
}

void RemovePaintTool::onCreate() {
    handle("OnSelected", [this] { OnSelected(); });
    handle("OnDeselected", [this] { OnDeselected(); });
}

void RemovePaintTool::OnSelected() {
    if (ToolTip) ToolTip->setVisible(true);
    paint::PaintCanvas* c = canvasOf(targetObject);
    if (!c) return;
    takeStrokes(targetObject, true);
    c->SetTipRay(true, ToolTip.get());
    isSelected = true;
    // The alpha of 0 makes the strokes leave transparency instead of red ink; the disc is 40
    // against the marker's 10.
    c->SetupBrush(paint::BrushShape::Disc, 40, Color{1, 0, 0, 0}, nullptr, paint::BrushFlags{false, true, false, false});
    c->SetDrawMode(paint::DrawMode::Solid);
    c->SetDrawing(true);
}

void RemovePaintTool::onDisable() {
    if (isSelected) OnDeselected();
}

void RemovePaintTool::OnDeselected() {
    isSelected = false;
    if (ToolTip) ToolTip->setVisible(false);
    paint::PaintCanvas* c = canvasOf(targetObject);
    if (!c) return;
    c->SetTipRay(false);
    c->SetDrawing(false);
    takeStrokes(targetObject, false);
}

void SpaSalonController::load() {
    paint::PaintCanvas* c = canvasOf(soapTarget);
    // Without a canvas or a texture the raw image keeps its state, rather than being shown with
    // nothing loaded.
    if (!c || !dirtTexture) return;
    c->LoadImage(*dirtTexture);
    // The canvas is shown through the layer's raw image.
    if (TextureImage* raw = soapTarget->get<TextureImage>()) raw->setEnabled(true);
}

void SpaSalonController::onStart() {
    load();
    OnSetActiveToolController(0);
    if (soapTarget)
        if (SolidBox* box = soapTarget->get<SolidBox>()) box->setEnabled(true);
}

void SpaSalonController::SetTexture(std::shared_ptr<Texture> tex) {
    dirtTexture = std::move(tex);
    // Runs the whole start again, so the collider is enabled as well; ChangeTexture swaps the
    // image and leaves the collider alone.
    onStart();
}

void SpaSalonController::ChangeTexture(std::shared_ptr<Texture> tex) {
    dirtTexture = std::move(tex);
    load();
}

void SpaSalonController::OnSetActiveToolController(int index) {
    if (index != 0 || !soapTarget) return;
    if (SolidBox* box = soapTarget->get<SolidBox>()) box->setEnabled(true);
}

}  // namespace cs
