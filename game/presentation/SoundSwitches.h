#pragma once

namespace cs {
class Engine;
}

namespace cs::soundSwitches {

// The player's choice of sound effects and music, each on or off. It is stored at once (1 on,
// 0 off; a fresh install has both on) and applied to the engine's mixer, so it holds in every
// scene and across restarts.
inline constexpr const char* kEffectsKey = "soundEffectsOn";
inline constexpr const char* kMusicKey = "musicOn";

void applyStored(Engine& engine);  // at start: the stored choice into the mixer
bool effectsOn(Engine& engine);
bool musicOn(Engine& engine);
void setEffects(Engine& engine, bool on);
void setMusic(Engine& engine, bool on);

}  // namespace cs::soundSwitches
