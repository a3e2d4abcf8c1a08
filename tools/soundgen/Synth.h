#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Small instruments for the game's sounds: envelopes, sine and triangle voices, bells, sung
// syllables and filtered noise, all mixed into float buffers at 44.1 kHz.
namespace soundgen {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

int samplesOf(double seconds);
double midiHz(double midiNote);

// A fixed-seed generator, so every build makes the same files.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed ? seed : 1) {}
    uint32_t next();
    float uniform(float lo, float hi);  // [lo, hi)
    int pick(int n);                    // [0, n)
};

// Attack (eased in), then an exponential fall towards the sustain level, and a release ramp
// over the end of the note.
struct Envelope {
    double attack = 0.005;
    double decay = 0.15;   // time constant of the fall, seconds
    double sustain = 0;    // level the fall settles at (0..1)
    double release = 0.03;
    double at(double t, double length) const;
};

enum class Wave { Sine, Triangle, Warm };  // Warm: sine with a soft second and third harmonic

struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds, release included
    double hz = 440;
    double hzEnd = 0;    // glide target (0: no glide)
    double amp = 0.5;
    Wave wave = Wave::Sine;
    Envelope env;
    double vibratoHz = 0, vibratoCents = 0;
};

// Adds a note. With wrap, samples past the end continue at the start (music loops).
void addNote(Buffer& out, const Note& n, bool wrap = false);
// A struck bell or chime: a few partials that die away faster the higher they are.
void addBell(Buffer& out, double start, double hz, double amp, double decay, bool wrap = false);
// A plucked, kalimba-like note: a sine with a short bright partial on top.
void addPluck(Buffer& out, double start, double hz, double amp, double decay, bool wrap = false);

enum class Vowel { A, E, I, O, U };
// One sung syllable of a cartoon voice: harmonics of a gliding pitch shaped by vowel formants.
void addSyllable(Buffer& out, double start, double length, double hzFrom, double hzTo, Vowel vowel, double amp);

// Noise and filters.
Buffer whiteNoise(int count, uint32_t seed);
void lowpass(Buffer& b, double cutoffHz);   // one pole
void lowpassLoop(Buffer& b, double cutoffHz);  // the same, seamless round a loop
void highpass(Buffer& b, double cutoffHz);  // one pole
// Resonant band-pass whose centre may move over time (seconds -> Hz).
void bandpass(Buffer& b, const std::function<double(double)>& centreHz, double q);
void addInto(Buffer& out, const Buffer& in, double start, double gain, bool wrap = false);

// Finishing.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
void normalize(Buffer& b, double peakDb);  // scales so that the loudest sample sits at peakDb
// Makes a loop of `length` samples from a longer take: the extra tail is cross-faded into
// the head, so the last sample runs on into the first.
Buffer seamlessLoop(const Buffer& take, int length);
// Circular echo for loops: taps of (delay seconds, gain), read around the loop's end.
void circularEcho(Buffer& b, const std::vector<std::pair<double, double>>& taps);

}  // namespace soundgen
