#include "game/presentation/SoundSwitches.h"

#include "engine/audio/SoundMixer.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::soundSwitches {

namespace {
bool stored(const char* key) { return engine().settings().getInt(key, 1) != 0; }

void set(const char* key, SoundGroup group, bool on) {
    engine().settings().setInt(key, on ? 1 : 0);
    engine().mixer().setOn(group, on);
}
}  // namespace

void applyStored() {
    SoundMixer& mixer = engine().mixer();
    mixer.setOn(SoundGroup::Effects, stored(kEffectsKey));
    mixer.setOn(SoundGroup::Music, stored(kMusicKey));
}

bool effectsOn() { return engine().mixer().isOn(SoundGroup::Effects); }
bool musicOn() { return engine().mixer().isOn(SoundGroup::Music); }
void setEffects(bool on) { set(kEffectsKey, SoundGroup::Effects, on); }
void setMusic(bool on) { set(kMusicKey, SoundGroup::Music, on); }

}  // namespace cs::soundSwitches
