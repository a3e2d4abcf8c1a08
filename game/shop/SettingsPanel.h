#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphics.h"

namespace cs {

// The shop's settings: a switch for sound effects and one for music. Each flip is stored and
// heard at once; the switches show the stored choice whenever the panel opens.
class SettingsPanel : public Component {
public:
    struct Switch {
        Ref<Image> track;  // its picture says on or off
        Ref<Object> knob;  // slides to the right when on
        Ref<Text> state;   // "On" / "Off"
    };
    Switch soundSwitch, musicSwitch;
    Sprite onTrack, offTrack;
    float knobTravel = 40;  // canvas units either side of the track's middle

    void onEnable() override;
    void ToggleSound();
    void ToggleMusic();

private:
    void show(Switch& s, bool on, bool animate);
};

}  // namespace cs
