/*
 * Registers one manager per engine and turns requests into a sound source or particle system that
 * starts. onCreate claims the engine's slot, and the static play, stop and call look the manager
 * up there. They take a pointer to member, so a caller names a source or an operation without
 * holding the manager itself. The list operations draw one random entry each.
 */
#include "game/presentation/SoundManager.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"

namespace cs {

PerEngine<Ref<SoundManager>> SoundManager::instance;

void SoundManager::onCreate() {
    // A scene that arrives while another manager is still alive removes its own object.
    Ref<SoundManager>& live = instance.in(engine());
    if (live && live.get() != this) {
        // The manager already in the slot stays; returning here keeps the newcomer from replacing
        // it while its own object is being removed.
        destroy(object());
        return;
    }
    live = this;
}

void SoundManager::playRandom(const std::vector<Ref<SoundSource>>& list) {
    if (list.empty()) return;
    // The draw is used directly as an index, so the upper bound must be exclusive: three entries
    // give 0, 1 or 2. Drawing an unset entry plays nothing, and there is no second draw.
    int i = engine().random().range(0, static_cast<int32_t>(list.size()));
    if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->play();
}

void SoundManager::startRandom(const std::vector<Ref<ParticleSystem>>& list) {
    if (list.empty()) return;
    int i = engine().random().range(0, static_cast<int32_t>(list.size()));
    if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->play();
}

void SoundManager::PlayClickSound() { playRandom(list_click_sounds); }
void SoundManager::PlayApplySound() { playRandom(list_apply_sounds); }
void SoundManager::PlayGameCompletionSound() { playRandom(list_game_complete); }
void SoundManager::PlayParticleSound() { playRandom(list_particle_sounds); }
void SoundManager::PlayEnterSound() { playRandom(list_enter_sounds); }
void SoundManager::PlayPickupSound() { playRandom(list_pickup_sounds); }
void SoundManager::PlayWrongDragSound() { playRandom(wrong_drag_sound); }
void SoundManager::PlayConfetti_Par() { startRandom(confetti); }
void SoundManager::PlayFireworks_Par() { startRandom(fireworks); }
void SoundManager::PlayCoins_Par() { startRandom(coins_cash); }

void SoundManager::PlayAppreciationSound() {
    playRandom(list_appreciation_sounds);
    PlayParticleSound();
    PlayConfetti_Par();
}

void SoundManager::play(Engine& engine, Ref<SoundSource> SoundManager::*source) {
    if (SoundManager* s = live(engine); s && s->*source) (s->*source)->play();
}

void SoundManager::stop(Engine& engine, Ref<SoundSource> SoundManager::*source) {
    if (SoundManager* s = live(engine); s && s->*source) (s->*source)->stop();
}

void SoundManager::call(Engine& engine, void (SoundManager::*operation)()) {
    if (SoundManager* s = live(engine)) (s->*operation)();
}

}  // namespace cs
