#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "sdk/paint/BrushSettings.h"
#include "sdk/paint/MatchCounter.h"
#include "sdk/paint/StrokePath.h"

namespace cs {
class Object;
}

namespace cs::paint {

// The texture-painting component of a case's paint layer. Its object also carries a TextureImage
// that shows the canvas and a 3D SolidBox that rays hit: a stroke point is where the ray from
// the main camera (through the pointer, or through the tip's screen position when the tip ray is
// on) hits this object's own collider, at the hit's texture coordinate.
//
// While drawing is on, every frame in which the pointer is held paints a disc at the stroke
// point and joins it to the previous frame's point; a new press starts a new stroke.
class PaintCanvas : public Component {
public:
    explicit PaintCanvas(int width = 320, int height = 640);

    // The RGBA8 canvas (row 0 at the top). Its changed rectangle is all that goes to the screen.
    const std::shared_ptr<Texture>& canvas() const { return canvas_; }
    // The canvas becomes a pixel-exact copy of the image and is shown; the image is not changed.
    // An image of another size replaces the canvas with one of its size.
    void LoadImage(const Texture& image);

    void SetDrawing(bool on);
    bool drawing() const { return drawing_; }

    // On: stroke points follow `source` (its screen position) instead of the pointer.
    void SetTipRay(bool on, Object* source = nullptr);
    bool tipRay() const { return tipRay_; }

    // Sets radius and flags and resets the draw mode to solid. With a pattern the brush becomes a
    // pattern brush that reads it (the paint colour stays); without one it becomes a solid colour
    // brush painting `brushColor` (see toColor32).
    void SetupBrush(BrushShape shape, int radius, Color brushColor, std::shared_ptr<const Texture> pattern,
                    BrushFlags flags);
    void SetBrushMode(BrushMode mode) { brushMode_ = mode; }
    BrushMode brushMode() const { return brushMode_; }
    // Solid: discs of the paint colour; pattern: discs of the pattern's pixels at the same canvas
    // positions. The pattern is used only when the brush mode is pattern too and there is one.
    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    DrawMode drawMode() const { return drawMode_; }
    void SetPaintColor(Color32 c) { paintColor_ = c; }
    // Strokes change only the pixels where `mask` is opaque (the mask has the canvas's size;
    // none: everywhere). A layer over a case keeps its strokes on the case this way.
    // A mask of another size is refused with a log line.
    void SetPaintableArea(std::shared_ptr<const Texture> mask);
    Color32 paintColor() const { return paintColor_; }
    int brushRadius() const { return radius_; }
    const BrushFlags& brushFlags() const { return flags_; }
    const std::shared_ptr<const Texture>& pattern() const { return pattern_; }

    // Strokes in canvas pixels, as Update makes them from the pointer or the tip.
    void StrokeTo(CanvasPoint p);  // a disc at p, joined to the stroke's previous point
    void EndStroke() { last_.reset(); }

    // How many pixel positions, first to last pixel of the target, hold equal colours. Logs
    // "Not Same Length" when the pixel counts differ (and compares the common prefix).
    // Cheap at every check: kept up to date from the pixels strokes change.
    int countMatching(const Texture& target);
    // The same number from reading both pictures in full.
    int countMatchingFullScan(const Texture& target);
    int fullRecounts() const { return counter_.fullScans(); }

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { EndStroke(); }

private:
    void show();
    void stamp(CanvasPoint p);
    std::optional<CanvasPoint> strokePoint() const;  // none: the ray misses this layer
    void warnIfSizesDiffer(const Texture& target) const;

    std::shared_ptr<Texture> canvas_;
    bool drawing_ = false;
    bool tipRay_ = false;
    Ref<Object> tipSource_;
    int radius_ = 10;
    BrushFlags flags_{};
    std::shared_ptr<const Texture> pattern_;
    std::shared_ptr<const Texture> area_;
    BrushMode brushMode_ = BrushMode::SolidColor;
    DrawMode drawMode_ = DrawMode::Solid;
    Color32 paintColor_{0, 0, 0, 255};
    std::optional<CanvasPoint> last_;
    MatchCounter counter_;
};

}  // namespace cs::paint
