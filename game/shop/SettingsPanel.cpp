/*
 * Flips the stored choices for effects and music and redraws their switches. Each toggle writes
 * the opposite of the stored value and reads it back for the drawing, so the panel keeps no on/off
 * state of its own.
 */
#include "game/shop/SettingsPanel.h"

#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundSwitches.h"

namespace cs {

void SettingsPanel::onEnable() {
    show(soundSwitch, soundSwitches::effectsOn(engine()), false);
    show(musicSwitch, soundSwitches::musicOn(engine()), false);
}

void SettingsPanel::ToggleSound() {
    soundSwitches::setEffects(engine(), !soundSwitches::effectsOn(engine()));
    show(soundSwitch, soundSwitches::effectsOn(engine()), true);
    // After the switch: turning sound on answers with a click, turning it off stays quiet.
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
}

void SettingsPanel::ToggleMusic() {
    soundSwitches::setMusic(engine(), !soundSwitches::musicOn(engine()));
    show(musicSwitch, soundSwitches::musicOn(engine()), true);
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
}

void SettingsPanel::show(Switch& s, bool on, bool animate) {
    if (s.track) s.track->sprite = on ? onTrack : offTrack;
    if (Text* t = s.state.get()) {
        // The word sits on the free side of the track.
        t->text = on ? "On" : "Off";
        Object& o = t->object();
        // The word stays opposite the knob: with a knobTravel of 40 it sits at x = -30 while on,
        // with the knob at 40.
        o.setLocalPosition({on ? -0.75f * knobTravel : 0.75f * knobTravel, o.localPosition().y, 0});
    }
    if (Object* knob = s.knob.get()) {
        Vec3 to{on ? knobTravel : -knobTravel, knob->localPosition().y, 0};
        // Ends a slide still running from an earlier flip, which could otherwise keep pulling the
        // knob to the old side.
        tween::kill(*knob);
        if (animate) tween::localMove(*knob, to, 0.15f);
        else knob->setLocalPosition(to);
    }
}

}  // namespace cs
