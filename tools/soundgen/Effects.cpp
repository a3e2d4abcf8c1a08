// The game's short sounds and steady loops, each a few instrument calls.
#include <cmath>
#include <initializer_list>

#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

constexpr double kTau = 6.283185307179586;

Buffer take(double seconds) { return Buffer(static_cast<size_t>(samplesOf(seconds)), 0.f); }

// Effects start and end at rest, so they never click on or off.
Buffer finish(Buffer b) {
    fadeEdges(b, 0.002, 0.02);
    return b;
}

Note tone(double start, double length, double hz, double amp, Wave wave, Envelope env, double hzEnd = 0) {
    Note n;
    n.start = start;
    n.length = length;
    n.hz = hz;
    n.hzEnd = hzEnd;
    n.amp = amp;
    n.wave = wave;
    n.env = env;
    return n;
}

// A short dull tick of noise, the body of clicks and placements.
void addTick(Buffer& out, double start, double cutoff, double amp, uint32_t seed) {
    Buffer n = whiteNoise(samplesOf(0.012), seed);
    lowpass(n, cutoff);
    Envelope env{0.0005, 0.003, 0, 0.002};
    for (size_t i = 0; i < n.size(); ++i) n[i] *= static_cast<float>(env.at(static_cast<double>(i) / kRate, 0.012));
    addInto(out, n, start, amp);
}

Buffer click(double hz, uint32_t seed) {
    Buffer b = take(0.07);
    addNote(b, tone(0, 0.07, hz, 0.6, Wave::Sine, {0.001, 0.012, 0, 0.01}, hz * 0.7));
    addTick(b, 0, 2500, 0.5, seed);
    return finish(b);
}
Buffer click1() { return click(1100, 1); }
Buffer click2() { return click(1300, 2); }
Buffer click3() { return click(900, 3); }

// A bubble: a quick upward sweep with a little ring after it.
Buffer pop(double from, double to) {
    Buffer b = take(0.16);
    addNote(b, tone(0, 0.09, from, 0.8, Wave::Sine, {0.003, 0.03, 0, 0.02}, to));
    addNote(b, tone(0.05, 0.1, to * 1.1, 0.2, Wave::Sine, {0.002, 0.025, 0, 0.02}));
    return finish(b);
}
Buffer pop1() { return pop(250, 800); }
Buffer pop2() { return pop(220, 700); }
Buffer pop3() { return pop(300, 950); }

Buffer pickup(double low, double high) {
    Buffer b = take(0.22);
    const Envelope env{0.004, 0.06, 0, 0.02};
    addNote(b, tone(0, 0.12, midiHz(low), 0.5, Wave::Warm, env, midiHz(low + 0.5)));
    addNote(b, tone(0.07, 0.15, midiHz(high), 0.5, Wave::Warm, env, midiHz(high + 0.5)));
    return finish(b);
}
Buffer pickup1() { return pickup(76, 83); }
Buffer pickup2() { return pickup(79, 86); }

// Setting something down: a soft thump and a bright little pluck.
Buffer apply(double thumpHz, double pluckHz, uint32_t seed) {
    Buffer b = take(0.4);
    addNote(b, tone(0, 0.15, thumpHz, 0.8, Wave::Sine, {0.002, 0.05, 0, 0.03}, thumpHz * 0.6));
    addTick(b, 0, 1800, 0.3, seed);
    addPluck(b, 0.02, pluckHz, 0.3, 0.07);
    return finish(b);
}
Buffer apply1() { return apply(180, 660, 4); }
Buffer apply2() { return apply(160, 880, 5); }

Buffer taskComplete() {
    Buffer b = take(1.6);
    addBell(b, 0, midiHz(72), 0.4, 0.4);
    addBell(b, 0.1, midiHz(79), 0.35, 0.4);
    addBell(b, 0.2, midiHz(84), 0.3, 0.5);
    return finish(b);
}

Buffer levelComplete() {
    Buffer b = take(2.6);
    const Envelope lead{0.01, 0.12, 0.4, 0.04};
    const double run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) addNote(b, tone(i * 0.12, 0.14, midiHz(run[i]), 0.3, Wave::Warm, lead));
    for (double m : {72.0, 76.0, 79.0, 84.0}) {
        Note n = tone(0.5, 1.6, midiHz(m), 0.18, Wave::Triangle, {0.02, 0.6, 0.35, 0.6});
        n.vibratoHz = 5;
        n.vibratoCents = 8;
        addNote(b, n);
    }
    addNote(b, tone(0.5, 1.4, midiHz(48), 0.35, Wave::Sine, {0.01, 0.5, 0.2, 0.5}));
    for (int i = 0; i < 4; ++i) addBell(b, 0.6 + i * 0.09, midiHz(88 + 3 * i), 0.06, 0.3);
    lowpass(b, 5000);
    return finish(b);
}

// Random high pings on a pentatonic scale: the twinkle of flying particles.
Buffer sparkle(uint32_t seed) {
    Buffer b = take(1.0);
    Rng rng(seed);
    const int scale[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 8; ++i)
        addBell(b, rng.uniform(0, 0.5), midiHz(scale[rng.pick(6)]), rng.uniform(0.12, 0.25), 0.12);
    lowpass(b, 6000);
    return finish(b);
}
Buffer sparkle1() { return sparkle(11); }
Buffer sparkle2() { return sparkle(12); }

Buffer arpeggio(const double (&notes)[4]) {
    Buffer b = take(1.1);
    for (int i = 0; i < 4; ++i) {
        addPluck(b, i * 0.09, midiHz(notes[i]), 0.3, 0.16);
        addNote(b, tone(i * 0.09, 0.3, midiHz(notes[i]), 0.15, Wave::Triangle, {0.01, 0.15, 0, 0.05}));
    }
    return finish(b);
}
Buffer appreciation1() { return arpeggio({72, 76, 79, 84}); }
Buffer appreciation2() { return arpeggio({77, 81, 84, 89}); }

Buffer enter1() {
    const double len = 0.55;
    Buffer air = whiteNoise(samplesOf(len), 21);
    bandpass(air, [len](double t) { return 400 + 1600 * t / len; }, 2.5);
    lowpass(air, 2500);
    for (size_t i = 0; i < air.size(); ++i) {
        double s = std::sin(kTau / 2 * static_cast<double>(i) / static_cast<double>(air.size()));
        air[i] *= static_cast<float>(s * s);
    }
    Buffer b = take(len);
    addInto(b, air, 0, 1);
    addNote(b, tone(0.1, 0.4, 300, 0.15, Wave::Sine, {0.15, 1, 1, 0.2}, 600));
    return finish(b);
}

// A gentle "uh-oh": two falling notes, rounded off.
Buffer wrong1() {
    Buffer b = take(0.45);
    const Envelope env{0.01, 0.12, 0.3, 0.06};
    addNote(b, tone(0, 0.15, midiHz(69), 0.4, Wave::Triangle, env));
    addNote(b, tone(0.16, 0.26, midiHz(65), 0.4, Wave::Triangle, env, midiHz(64)));
    addNote(b, tone(0.16, 0.26, midiHz(65) * 1.005, 0.2, Wave::Warm, env, midiHz(64)));
    lowpass(b, 2500);
    return finish(b);
}

struct Syllable {
    double start, length, from, to;
    Vowel vowel;
};
Buffer voice(std::initializer_list<Syllable> syllables, double seconds, double brightness) {
    Buffer b = take(seconds);
    for (const Syllable& s : syllables) addSyllable(b, s.start, s.length, s.from, s.to, s.vowel, 0.5);
    lowpass(b, brightness);
    return finish(b);
}
Buffer customerArrive() {  // "hel-lo!"
    return voice({{0, 0.14, 420, 470, Vowel::E}, {0.17, 0.26, 520, 440, Vowel::O}}, 0.5, 4000);
}
Buffer customerHappy() {  // "yay-ya-yay!"
    return voice({{0, 0.12, 450, 500, Vowel::A}, {0.14, 0.12, 520, 560, Vowel::E}, {0.28, 0.3, 600, 720, Vowel::A}},
                 0.65, 4000);
}
Buffer customerMad() {  // "hmm-mph"
    return voice({{0, 0.25, 260, 230, Vowel::U}, {0.3, 0.35, 240, 170, Vowel::O}}, 0.7, 2000);
}

// Coins: pairs of bright rings, falling thicker and then thinning out.
Buffer coins() {
    Buffer b = take(1.8);
    Rng rng(31);
    for (int i = 0; i < 14; ++i) {
        double t = 1.3 * std::pow(i / 14.0, 1.3) + rng.uniform(0, 0.04);
        double detune = rng.uniform(0.98f, 1.02f);
        double amp = rng.uniform(0.12f, 0.22f);
        addBell(b, t, 988 * detune, amp, 0.15);
        addBell(b, t + 0.05, 1319 * detune, amp, 0.2);
    }
    lowpass(b, 6000);
    return finish(b);
}

// Steady loops: noise made seamless by a cross-fade, then tones that repeat exactly in the
// loop's length, so they need no fade at all.
constexpr double kLoopFade = 0.3;

Buffer sprayLoop() {
    const int len = samplesOf(1.6);
    Buffer hiss = whiteNoise(len + samplesOf(kLoopFade), 41);
    highpass(hiss, 700);
    lowpass(hiss, 3500);  // a soft hiss, not a shrill one
    lowpass(hiss, 3500);
    for (size_t i = 0; i < hiss.size(); ++i)  // a can's flutter, 5 Hz: 8 whole cycles a loop
        hiss[i] *= static_cast<float>(0.85 + 0.15 * std::sin(kTau * 5 * static_cast<double>(i) / kRate));
    return seamlessLoop(hiss, len);
}

Buffer dryerLoop() {
    const int len = samplesOf(2.0);
    Buffer air = whiteNoise(len + samplesOf(kLoopFade), 42);
    lowpass(air, 900);
    lowpass(air, 900);
    Buffer b = seamlessLoop(air, len);
    for (size_t i = 0; i < b.size(); ++i) {  // motor at 120 Hz: 240 whole cycles a loop
        double t = static_cast<double>(i) / kRate;
        b[i] = static_cast<float>(2.5 * b[i] + 0.12 * std::sin(kTau * 120 * t) + 0.05 * std::sin(kTau * 240 * t));
    }
    return b;
}

Buffer glueLoop() {
    const int len = samplesOf(1.5);
    Buffer squish = whiteNoise(len + samplesOf(kLoopFade), 43);
    bandpass(squish, [](double t) { return 600 + 300 * std::sin(kTau * 4 * t); }, 4);  // 6 cycles a loop
    lowpass(squish, 1500);
    Buffer b = seamlessLoop(squish, len);
    for (int i = 0; i < 4; ++i)  // blobs of glue, wrapped round the loop's end
        addNote(b, tone(i * 0.375 + 0.3, 0.2, 200, 0.35, Wave::Sine, {0.02, 0.06, 0, 0.05}, 120), true);
    return b;
}

// Glitter shaken from a bottle: a fine, bright rattle that comes in little waves, with a few
// tinkles on top.
Buffer glitterLoop() {
    const int len = samplesOf(1.2);
    Buffer grains = whiteNoise(len + samplesOf(kLoopFade), 44);
    highpass(grains, 1200);
    lowpass(grains, 3800);  // bright but soft: a rattle, not a hiss
    lowpass(grains, 3800);
    Buffer b = seamlessLoop(grains, len);
    for (size_t i = 0; i < b.size(); ++i) {  // shakes at 5 Hz: 6 whole waves a loop
        double w = std::sin(kTau / 2 * 5 * static_cast<double>(i) / kRate);
        b[i] *= static_cast<float>(0.35 + 0.65 * w * w);
    }
    const int notes[] = {88, 91, 93, 96};
    for (int i = 0; i < 4; ++i) addBell(b, 0.15 + i * 0.3, midiHz(notes[i]), 0.12, 0.1, true);
    return b;
}

}  // namespace

std::vector<Recipe> effectRecipes() {
    return {
        {"click_1", click1, kQuietEffectPeakDb},
        {"click_2", click2, kQuietEffectPeakDb},
        {"click_3", click3, kQuietEffectPeakDb},
        {"pop_1", pop1, kEffectPeakDb},
        {"pop_2", pop2, kEffectPeakDb},
        {"pop_3", pop3, kEffectPeakDb},
        {"pickup_1", pickup1, kEffectPeakDb},
        {"pickup_2", pickup2, kEffectPeakDb},
        {"apply_1", apply1, kEffectPeakDb},
        {"apply_2", apply2, kEffectPeakDb},
        {"task_complete", taskComplete, kEffectPeakDb},
        {"level_complete", levelComplete, kEffectPeakDb},
        {"sparkle_1", sparkle1, kQuietEffectPeakDb},
        {"sparkle_2", sparkle2, kQuietEffectPeakDb},
        {"appreciation_1", appreciation1, kEffectPeakDb},
        {"appreciation_2", appreciation2, kEffectPeakDb},
        {"enter_1", enter1, kQuietEffectPeakDb},
        {"wrong_1", wrong1, kEffectPeakDb},
        {"customer_arrive", customerArrive, kVoicePeakDb},
        {"customer_happy", customerHappy, kVoicePeakDb},
        {"customer_mad", customerMad, kVoicePeakDb},
        {"coins", coins, kEffectPeakDb},
        {"spray_loop", sprayLoop, kLoopPeakDb},
        {"dryer_loop", dryerLoop, kLoopPeakDb},
        {"glue_loop", glueLoop, kLoopPeakDb},
        {"glitter_loop", glitterLoop, kLoopPeakDb},
    };
}

}  // namespace soundgen
