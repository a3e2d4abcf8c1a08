/*
 * Keeps the stored switches and the engine's mixer in step. The setters write both, while
 * effectsOn and musicOn ask the mixer alone, so applyStored has to run before they can reflect a
 * choice from an earlier session.
 */
#include "game/presentation/SoundSwitches.h"

#include "engine/audio/SoundMixer.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs::soundSwitches {

namespace {
// A key that was never written reads as 1, and any value other than 0 counts as on.
bool stored(Engine& engine, const char* key) { return engine.settings().getInt(key, 1) != 0; }

void set(Engine& engine, const char* key, SoundGroup group, bool on) {
    engine.settings().setInt(key, on ? 1 : 0);
    engine.mixer().setOn(group, on);
}
}  // namespace

void applyStored(Engine& engine) {
    SoundMixer& mixer = engine.mixer();
    mixer.setOn(SoundGroup::Effects, stored(engine, kEffectsKey));
    mixer.setOn(SoundGroup::Music, stored(engine, kMusicKey));
}

bool effectsOn(Engine& engine) { return engine.mixer().isOn(SoundGroup::Effects); }
bool musicOn(Engine& engine) { return engine.mixer().isOn(SoundGroup::Music); }
void setEffects(Engine& engine, bool on) { set(engine, kEffectsKey, SoundGroup::Effects, on); }
void setMusic(Engine& engine, bool on) { set(engine, kMusicKey, SoundGroup::Music, on); }

}  // namespace cs::soundSwitches
