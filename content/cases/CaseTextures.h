#pragma once
#include <array>
#include <memory>
#include <vector>

#include "content/cases/CaseSilhouette.h"
#include "content/cases/PhoneLooks.h"
#include "content/cases/PhoneModels.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace cs::content {

// A painting tool is done when this many canvas pixels equal its target image. Pixels that
// already match before painting (outside the case and in the camera hole) count too; the
// silhouettes are sized so that this happens at about two-thirds of the case painted.
inline constexpr int kPaintCompletePixels = 160000;

struct SprayColor {
    const char* name;
    Color color;
};

// The spray colours, in colour-number order.
inline constexpr std::array<SprayColor, 6> kSprayColors{{
    {"pink", Color::rgb(0xFF8FB1)},
    {"violet", Color::rgb(0x7B5CFF)},
    {"mint", Color::rgb(0x7FE3C8)},
    {"sky", Color::rgb(0x8FD3FF)},
    {"gold", Color::rgb(0xFFC02E)},
    {"coral", Color::rgb(0xFF6F61)},
}};

// The images that the painting tools load and paint towards, all of the canvas size and all
// fully transparent outside the silhouette (the case picture underneath shows through).
std::shared_ptr<Texture> makeBareImage();  // transparent everywhere
// Opaque on the case and transparent off it: where the marker's ink may go.
std::shared_ptr<Texture> makeCaseMask(const CaseSilhouette& silhouette);
// Wet glue: a translucent cool wash, deeper along the rim, with a diagonal gleam and streak.
std::shared_ptr<Texture> makeGlueImage(const CaseSilhouette& silhouette);
// A vertical gradient from a light tint at the top to the colour at the bottom, with a soft sheen.
std::shared_ptr<Texture> makeSprayImage(const CaseSilhouette& silhouette, Color color);
// The same for every spray colour, in colour-number order (what they share is worked out once).
std::vector<std::shared_ptr<Texture>> makeSprayImages(const CaseSilhouette& silhouette);

struct CaseImages {
    explicit CaseImages(const PhoneModel& model) : silhouette(model) {}
    CaseSilhouette silhouette;
    std::shared_ptr<Texture> base;                // the bare case: shared by every phone
    std::shared_ptr<Texture> glue;
    std::vector<std::shared_ptr<Texture>> spray;  // by spray colour number

    std::size_t bytes() const;  // besides the shared bare image
};

// The generated case images of the spray mode. Each phone costs about 5.7 MB (seven 320 x 640
// pictures besides the shared bare one), so a phone is made when the game knows it comes next
// (prepare, on the platform's worker) or when first asked for, and kept while the looks'
// budget holds it; loadAll makes every phone at once.
class CaseTextures {
public:
    CaseTextures();
    // Phone numbers outside 0 to 9 take phone 0, as the decorating scenes do.
    const CaseImages& phone(int number) { return phones_.phone(number); }
    void prepare(int number) { phones_.prepare(number); }
    void loadAll();
    bool loaded(int number) const { return phones_.loaded(number); }
    bool preparing(int number) const { return phones_.preparing(number); }
    std::size_t bytes() const { return phones_.bytes(); }
    void useBudget(LookBudget& budget) { phones_.useBudget(budget); }
    void runIn(Engine& engine) { phones_.runIn(engine); }

    // The one set the engine's scenes share, on its shared looks budget.
    static CaseTextures& shared(Engine& engine);

private:
    std::shared_ptr<Texture> bare_;
    PhoneLooks<CaseImages> phones_;
};

}  // namespace cs::content
