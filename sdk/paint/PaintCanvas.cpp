/*
 * Turns the held pointer, or the tip's screen position, into brush strokes on a texture. An update
 * casts a ray to find the canvas point, and StrokeTo stamps discs from the previous point up to
 * it. The stroke lives in last_, which is cleared where the next point must not be joined to the
 * old one. Stamping reports its pixel changes to counter_, so match counts can follow the strokes.
 */
#include "sdk/paint/PaintCanvas.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "sdk/paint/BrushPixel.h"
#include "sdk/paint/DiscStamp.h"

namespace cs::paint {

PaintCanvas::PaintCanvas(int width, int height) : canvas_(std::make_shared<Texture>(width, height)) {
    canvas_->debugName = "paint canvas";
}

void PaintCanvas::onCreate() { show(); }

void PaintCanvas::show() {
    if (auto* raw = object().get<TextureImage>()) raw->texture = Sprite(canvas_);
}

void PaintCanvas::LoadImage(const Texture& image) {
    if (image.width() == canvas_->width() && image.height() == canvas_->height()) {
        canvas_->copyFrom(image);
    } else {
        auto fresh = std::make_shared<Texture>(image.width(), image.height());
        fresh->copyFrom(image);
        fresh->debugName = canvas_->debugName;
        canvas_ = std::move(fresh);
    }
    // The pixels were replaced without being reported the way stamp reports them, so the counter's
    // running figure no longer fits the canvas.
    counter_.invalidate();
    EndStroke();
    // When the canvas was replaced, the TextureImage still holds the old texture until this call.
    show();
}

void PaintCanvas::SetDrawing(bool on) {
    drawing_ = on;
    if (!on) EndStroke();
}

void PaintCanvas::SetTipRay(bool on, Object* source) {
    tipRay_ = on;
    tipSource_ = source;
    EndStroke();  // the stroke point jumps between pointer and tip
}

void PaintCanvas::SetupBrush(BrushShape, int radius, Color brushColor, std::shared_ptr<const Texture> pattern,
                             BrushFlags flags) {
    radius_ = radius;
    flags_ = flags;
    drawMode_ = DrawMode::Solid;
    pattern_ = std::move(pattern);
    // Tests the member, because the parameter has been moved from. A pattern brush still paints
    // solid discs until SetDrawMode selects the pattern.
    if (pattern_) {
        brushMode_ = BrushMode::Pattern;
    } else {
        brushMode_ = BrushMode::SolidColor;
        paintColor_ = toColor32(brushColor);
    }
}

void PaintCanvas::SetPaintableArea(std::shared_ptr<const Texture> mask) {
    if (mask && (mask->width() != canvas_->width() || mask->height() != canvas_->height())) {
        engine().log().error("A paintable area of another size than the canvas is left out");
        mask.reset();
    }
    area_ = std::move(mask);
}

void PaintCanvas::StrokeTo(CanvasPoint p) {
    if (last_) {
        // The previous point is left out because an earlier call stamped it. With radius 10 the
        // centres are at most 5 pixels apart.
        for (CanvasPoint q : joinPoints(*last_, p, radius_)) stamp(q);
    } else {
        stamp(p);
    }
    last_ = p;
}

void PaintCanvas::stamp(CanvasPoint p) {
    BrushPixel brush;
    brush.paint = paintColor_;
    brush.flags = flags_;
    // The size is tested again here because LoadImage may have changed the canvas size after the
    // mask was accepted. Such a mask is ignored.
    if (area_ && area_->width() == canvas_->width() && area_->height() == canvas_->height()) brush.area = area_.get();
    if (drawMode_ == DrawMode::Pattern && brushMode_ == BrushMode::Pattern && pattern_) brush.pattern = pattern_.get();
    // The counter must be told before the first write and after the last; in between it gets the
    // index and former colour of changed pixels.
    counter_.beginWrites(*canvas_);
    stampDisc(*canvas_, p.x, p.y, radius_, brush,
              [this](std::size_t index, Color32 before) { counter_.noteChange(index, before); });
    counter_.endWrites(*canvas_);
}

std::optional<CanvasPoint> PaintCanvas::strokePoint() const {
    Engine& e = engine();
    Vec2 screen = e.input().pointerPosition();
    if (tipRay_) {
        Object* source = tipSource_.get();
        if (!source) return std::nullopt;
        screen = e.camera().worldToScreen(source->position()).xy();
    }
    RayHit hit;
    if (!e.physics().castRay(e, e.camera().screenRay(screen), hit)) return std::nullopt;
    // A hit on another object counts as a miss, which makes onUpdate end the stroke.
    if (hit.object != &object()) return std::nullopt;
    return canvasPointOf(hit.textureCoord, canvas_->width(), canvas_->height());
}

void PaintCanvas::onUpdate() {
    const Input& input = engine().input();
    // The engine's pointer is a single finger, so "held with at most one touch" is "held".
    if (!drawing_ || !input.pointerHeld()) {
        EndStroke();
        return;
    }
    if (input.pointerPressed()) EndStroke();  // a new press never joins the last stroke
    std::optional<CanvasPoint> p = strokePoint();
    if (!p) {
        EndStroke();  // off the layer: coming back must not draw a chord across it
        return;
    }
    StrokeTo(*p);
}

void PaintCanvas::warnIfSizesDiffer(const Texture& target) const {
    if (target.pixels().size() != canvas_->pixels().size()) engine().log().info("Not Same Length");
}

int PaintCanvas::countMatching(const Texture& target) {
    warnIfSizesDiffer(target);
    return counter_.count(*canvas_, target);
}

int PaintCanvas::countMatchingFullScan(const Texture& target) {
    warnIfSizesDiffer(target);
    return scanMatching(*canvas_, target);
}

}  // namespace cs::paint
