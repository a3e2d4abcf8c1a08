#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace cs::stars {

// The one-to-three star rating of the win dialogue. When its object becomes active, or when
// Reset is called, it hides its three stars and then shows them one after another, one each
// time `revealInterval` seconds of scaled game time have passed, each with a small pop,
// until `numberOfStars()` are shown.
class StarRating : public Component {
public:
    static constexpr int kStars = 3;

    std::array<Ref<Object>, kStars> stars;  // first to third; set by the scene builder
    float revealInterval = 0.35f;          // seconds between two stars
    float popUpSeconds = 0.16f;            // the pop: scale 0 to 1.2 ...
    float popSettleSeconds = 0.1f;         // ... then back to 1

    // Kept within 0..3. Raising it while a reveal runs lets the reveal go on to the new number.
    void SetNumberOfStars(int n);
    int numberOfStars() const { return number_; }
    // Hides all three stars and starts the reveal again from the first.
    void Reset();

    bool revealing() const { return revealing_; }

    void onEnable() override { Reset(); }
    void onUpdate() override;

private:
    void showNext();

    int number_ = kStars;
    int shown_ = 0;
    bool revealing_ = false;
    double elapsed_ = 0;  // scaled seconds since the last star (or the start)
};

}  // namespace cs::stars
