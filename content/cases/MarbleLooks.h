#pragma once
#include <array>
#include <cstddef>
#include <memory>

#include "content/cases/MarblePatterns.h"
#include "content/cases/PhoneLooks.h"
#include "engine/render/Texture.h"

namespace cs::content {

inline constexpr int kMarbleSwatchSize = 96;  // pixels of a pattern's button

// Every marble pattern laid over one phone's case, and the patterns' buttons.
struct MarbleImages {
    std::array<std::shared_ptr<Texture>, kMarblePatterns.size()> patterns;
    std::array<std::shared_ptr<Texture>, kMarblePatterns.size()> swatches;

    std::size_t bytes() const;
};

// The marble looks (eight 320 x 640 patterns, about 6.8 MB a phone with the buttons): painting
// them takes longer than a frame, so the game prepares them on the platform's worker while the
// loading overlay waits; they are kept while the looks' budget holds them.
class MarbleLooks {
public:
    MarbleLooks();
    const MarbleImages& phone(int number) { return phones_.phone(number); }
    void prepare(int number) { phones_.prepare(number); }
    bool loaded(int number) const { return phones_.loaded(number); }
    std::size_t bytes() const { return phones_.bytes(); }

    static MarbleLooks& shared(Engine& engine);

private:
    PhoneLooks<MarbleImages> phones_;
};

}  // namespace cs::content
