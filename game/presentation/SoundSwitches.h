#pragma once

namespace cs::soundSwitches {

// The player's choice of sound effects and music, each on or off. It is stored at once (1 on,
// 0 off; a fresh install has both on) and applied to the engine's mixer, so it holds in every
// scene and across restarts.
inline constexpr const char* kEffectsKey = "soundEffectsOn";
inline constexpr const char* kMusicKey = "musicOn";

void applyStored();  // at start: the stored choice into the mixer
bool effectsOn();
bool musicOn();
void setEffects(bool on);
void setMusic(bool on);

}  // namespace cs::soundSwitches
