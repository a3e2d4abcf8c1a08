/*
 * Fills a scene's SoundManager with sound sources and celebration particles. Each clip gets its
 * own child object under the manager's object, and the manager's fields and lists keep references
 * to the sources on them. The particle systems hang directly under the canvas instead, because
 * their positions are canvas positions.
 */
#include "content/common/SceneSounds.h"

#include "content/common/Palette.h"
#include "content/common/Particles.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "game/presentation/SoundManager.h"

namespace cs::content {

namespace {

// The child is named after its clip, and each call makes a new one. A clip asked for twice, such
// as "level_complete", therefore has two sources under the same name, each with its own settings.
Ref<SoundSource> source(Object& parent, const char* clip, float volume = 0.8f, bool loop = false) {
    SoundSource& s = parent.addChild(clip).add<SoundSource>();
    s.clip = clip;
    s.volume = volume;
    s.loop = loop;
    return &s;
}

// Music loops and is quieter than the effects, 0.45 against their default 0.8. Its group sets it
// apart from them.
Ref<SoundSource> music(Object& parent, const char* clip) {
    Ref<SoundSource> s = source(parent, clip, 0.45f, true);
    s->group = SoundGroup::Music;
    return s;
}

// One source per clip, in the order given, with the default volume and no loop.
std::vector<Ref<SoundSource>> sources(Object& parent, std::initializer_list<const char*> clips) {
    std::vector<Ref<SoundSource>> out;
    for (const char* c : clips) out.push_back(source(parent, c));
    return out;
}

// The win's confetti: rained down over the case from above the screen.
Ref<ParticleSystem> confetti(Object& canvas, const char* name, float x) {
    return &addConfetti(canvas, name, {x, 520},
                        {.count = 70, .speedMin = 3, .speedMax = 7, .angle = 270, .spread = 120, .width = 1.2f});
}

}  // namespace

SoundManager& addSceneSounds(Object& canvas) {
    Object& root = canvas.addChild("SoundManager");
    SoundManager& sm = root.add<SoundManager>();
    sm.bgMainMenu = music(root, "music_menu");
    sm.bgSelection = music(root, "music_selection");
    sm.bg_1 = music(root, "music_decor_1");
    sm.bg_2 = music(root, "music_decor_2");
    sm.customerArriveSound = source(root, "customer_arrive");
    sm.customerMadSound = source(root, "customer_mad");
    sm.customerHappySound = source(root, "customer_happy");
    sm.taskCompleteSound = source(root, "task_complete");
    sm.levelCompleteSound = source(root, "level_complete");
    sm.popSound = source(root, "pop_1");

    sm.list_click_sounds = sources(root, {"click_1", "click_2", "click_3"});
    sm.list_appreciation_sounds = sources(root, {"appreciation_1", "appreciation_2"});
    sm.list_apply_sounds = sources(root, {"apply_1", "apply_2"});
    // The same clip as levelCompleteSound, but on a separate source, so changing one leaves the
    // other as it is.
    sm.list_game_complete = sources(root, {"level_complete"});
    sm.list_particle_sounds = sources(root, {"sparkle_1", "sparkle_2"});
    sm.list_enter_sounds = sources(root, {"enter_1"});
    sm.list_pickup_sounds = sources(root, {"pickup_1", "pickup_2"});
    sm.wrong_drag_sound = sources(root, {"wrong_1"});

    sm.confetti = {confetti(canvas, "ConfettiLeft", -200), confetti(canvas, "ConfettiRight", 200)};
    Ref<ParticleSystem> fw = &addShower(canvas, "Fireworks", "ui/star_particle.svg", 40, {0, 200});
    // addShower sets no palette, so the stars get their colours here; the coin shower below is
    // left without one.
    fw->palette = {palette::gold, palette::pink, palette::sky};
    sm.fireworks = {fw};
    sm.coins_cash = {&addShower(canvas, "CoinShower", "ui/coin.svg", 30, {0, 200})};
    return sm;
}

}  // namespace cs::content
