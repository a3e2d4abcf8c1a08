#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PaintScene.h"

namespace cs {

// The fill-up mode: the case carries empty cells; the player picks a colour, which loads the
// syringe, and drags the syringe over the cells to fill them one by one. The last full cell
// sends the syringe away and opens the add-on panel; the skip button opens it early.
class FillUp : public PaintScene {
public:
    static constexpr int kPhones = 10;
    static constexpr int kColors = 7;

    std::array<Ref<Object>, kPhones> phoneCases;  // one case per phone, each with a PhoneCase holder
    std::array<Color, kColors> colors{};
    int32_t selColor = 0;
    Ref<Object> injection;        // the syringe, with its Injection component
    Ref<Image> injInnerFill;      // the liquid in the syringe
    Ref<ParticleSystem> injectionPar;
    Ref<Object> colorGrid;
    int32_t fillCounter = 0;
    Ref<Object> stickersLayer;    // the chosen case's sticker layer, set when the scene starts
    Ref<Object> skipButton;       // shown once the first cell is full

    void onStart() override;
    void onUpdate() override;
    void SelectInjectionColor(int n);
    void FillCall();
    void OnClickSkipPopButton();

    // The cells of the chosen case (the children of its fill-up holder); nullptr before the start.
    Object* cells() const;
    // How much of the case is filled, 0 to 1, counting the cell being filled.
    float filledShare() const;

private:
    void InitializeItems();
    void sendSyringeAway();
    bool fillStepOver_ = false;
};

}  // namespace cs
