#pragma once
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/PerEngine.h"

namespace cs {

// Each scene's audio sources and celebration particles. Callers reach the scene's manager
// through `instance.in(engine)` and play a named source or one random entry of a list.
class SoundManager : public Component {
public:
    static PerEngine<Ref<SoundManager>> instance;

    // Named sources.
    Ref<SoundSource> bgMainMenu, bgSelection, bg_1, bg_2;
    Ref<SoundSource> customerArriveSound, customerMadSound, customerHappySound;
    Ref<SoundSource> taskCompleteSound, levelCompleteSound, popSound;

    // Lists that the Play operations pick from.
    std::vector<Ref<SoundSource>> list_click_sounds, list_appreciation_sounds, list_apply_sounds,
        list_game_complete, list_particle_sounds, list_enter_sounds, list_pickup_sounds, wrong_drag_sound;
    std::vector<Ref<ParticleSystem>> confetti, fireworks, coins_cash;

    void PlayClickSound();
    void PlayAppreciationSound();  // appreciation, then a particle sound, then confetti
    void PlayApplySound();
    void PlayGameCompletionSound();
    void PlayParticleSound();
    void PlayEnterSound();
    void PlayPickupSound();
    void PlayWrongDragSound();
    void PlayConfetti_Par();
    void PlayFireworks_Par();
    void PlayCoins_Par();

    void onCreate() override;

    // The live manager of the engine's scene, or none.
    static SoundManager* live(Engine& engine) { return instance.in(engine).get(); }
    // Play requests that are ignored when there is no live manager or the source is unset.
    static void play(Engine& engine, Ref<SoundSource> SoundManager::*source);
    static void stop(Engine& engine, Ref<SoundSource> SoundManager::*source);
    static void call(Engine& engine, void (SoundManager::*operation)());

private:
    void playRandom(const std::vector<Ref<SoundSource>>& list);
    void startRandom(const std::vector<Ref<ParticleSystem>>& list);
};

}  // namespace cs
