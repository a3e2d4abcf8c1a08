#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/scenes/PaintScene.h"

namespace cs {

// The marble mode, the shortest of the five: the player picks a marble pattern from a grid and
// it is laid over the case at once; other picks replace it. The skip button, shown after the
// first pick, ticks the pattern box, closes the grid and opens the add-on panel.
class Marble : public PaintScene {
public:
    static constexpr int kPhones = 10;
    static constexpr int kPatterns = 8;

    std::array<Ref<Object>, kPhones> phoneCases;  // one case per phone, each with a PhoneCase holder
    Ref<Object> marbleGrid;
    Ref<Object> skipMarbleBtn;
    Ref<Object> stickersLayer;  // the chosen case's sticker layer, set when the scene starts
    std::array<Sprite, kPatterns> marbleSprites;

    void onStart() override;
    void SelectMarbleColor(int n);
    void OnClickSkipMarbleButton();

    int chosenPattern() const { return chosen_; }

private:
    void InitializeItems();
    int chosen_ = -1;
    bool skipped_ = false;
};

}  // namespace cs
