/*
 * Keeps the two switches in step between the settings store and the mixer. Changes are written to
 * both, but effectsOn() and musicOn() read the mixer alone, so applyStored() has to run before
 * they reflect a choice saved in an earlier session.
 */
#include "game/presentation/SoundSwitches.h"

#include "engine/audio/SoundMixer.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::soundSwitches {

namespace {
// A missing key reads as 1, and any value other than 0 counts as on.
bool stored(const char* key) { return Engine::current().settings().getInt(key, 1) != 0; }

void set(const char* key, SoundGroup group, bool on) {
    Engine::current().settings().setInt(key, on ? 1 : 0);
    Engine::current().mixer().setOn(group, on);
}
}  // namespace

void applyStored() {
    SoundMixer& mixer = Engine::current().mixer();
    mixer.setOn(SoundGroup::Effects, stored(kEffectsKey));
    mixer.setOn(SoundGroup::Music, stored(kMusicKey));
}

bool effectsOn() { return Engine::current().mixer().isOn(SoundGroup::Effects); }
bool musicOn() { return Engine::current().mixer().isOn(SoundGroup::Music); }
void setEffects(bool on) { set(kEffectsKey, SoundGroup::Effects, on); }
void setMusic(bool on) { set(kMusicKey, SoundGroup::Music, on); }

}  // namespace cs::soundSwitches
