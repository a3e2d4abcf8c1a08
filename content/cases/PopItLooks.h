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

// A pop-it case is a rainbow: six bands from the top down, each in one of these colours, and
// the bubbles take the colour of the band they sit on. The spray can mists them all.
inline constexpr std::array<const char*, 6> kPopItBandNames{{"pink", "peach", "butter", "mint", "sky", "lilac"}};
inline constexpr std::array<Color, 6> kPopItBands{{
    Color::rgb(0xFF8FB1), Color::rgb(0xFFB38A), Color::rgb(0xFFE08A),
    Color::rgb(0x7FE3C8), Color::rgb(0x8FD3FF), Color::rgb(0xB69CFF),
}};

// One round bubble, in case-canvas pixels (y down).
struct Bubble {
    float x, y, radius;
    int band;  // colour band it sits on
};

// The bubbles of a phone's pop-it case: a grid of four columns fitted to the body, each bubble
// wholly inside the rounded outline and clear of the camera cut-out.
std::vector<Bubble> popItBubbles(const PhoneModel& model);
// The colour band of a canvas row on this phone's body (0 at the top, 5 at the bottom).
int popItBand(const PhoneModel& model, float y);

// The case before the spray: dusky unpainted silicone, transparent off the case.
std::shared_ptr<Texture> makePopItUnpaintedImage(const CaseSilhouette& silhouette);
// The sprayed case: the six rainbow bands with a soft sheen, transparent off the case.
std::shared_ptr<Texture> makePopItColouredImage(const CaseSilhouette& silhouette);

struct PopItImages {
    explicit PopItImages(const PhoneModel& model) : silhouette(model) {}
    CaseSilhouette silhouette;
    std::shared_ptr<Texture> unpainted, coloured;

    std::size_t bytes() const;
};

// The pop-it looks, made when the game knows the phone comes next (prepare) or when first asked
// for, and kept while the looks' budget holds them.
class PopItLooks {
public:
    PopItLooks();
    // Phone numbers outside 0 to 9 take phone 0.
    const PopItImages& phone(int number) { return phones_.phone(number); }
    void prepare(int number) { phones_.prepare(number); }
    bool loaded(int number) const { return phones_.loaded(number); }
    std::size_t bytes() const { return phones_.bytes(); }
    static PopItLooks& shared(Engine& engine);

private:
    PhoneLooks<PopItImages> phones_;
};

}  // namespace cs::content
