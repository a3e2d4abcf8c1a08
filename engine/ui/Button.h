#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace cs {

class Graphic;

// A pressable element. A click (press and release over it) runs the onClick callbacks in the
// order they were added. While held, the target graphic (the Graphic on the button's object
// unless set) shrinks a little and darkens; it is restored on release. A button that is not
// interactable, or sits under a FadeGroup with interactable false, neither clicks nor shows
// the pressed look, but it still takes the press (nothing under it gets it).
class Button : public Component, public PressHandler, public ReleaseHandler, public TapHandler {
public:
    static constexpr float kPressedScale = 0.94f;
    static constexpr float kPressedShade = 0.85f;  // colour channels are multiplied by this

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    std::vector<std::function<void()>> onClick;
    std::function<void()> onPressed;  // runs when an interactable button is pressed (a sound)

    Button& addListener(std::function<void()> fn) {
        onClick.push_back(std::move(fn));
        return *this;
    }
    // Interactable itself and under no FadeGroup that forbids it.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }
    // Runs the callbacks as a click does (for code that presses the button itself).
    void click();

    void onPress(PointerEvent& e) override;
    void onRelease(PointerEvent& e) override;
    void onTap(PointerEvent& e) override;
    void onDisable() override { releaseLook(); }

private:
    void releaseLook();

    bool pressed_ = false;
    Ref<Graphic> shaded_;  // the graphic that carries the pressed look
    Vec3 restScale_{}, pressedScale_{};
    Color restColor_{}, pressedColor_{};
};

}  // namespace cs
