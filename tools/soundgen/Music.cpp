// The four music loops: a soft pad, a plucked bass, an arpeggio and a little melody over an
// eight-bar chord progression. Every note is written round the loop's end, so the last sample
// runs on into the first.
#include <algorithm>
#include <cmath>

#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

struct Chord {
    int root;  // semitones above the key's tonic
    bool minor;
};

enum class Arp { Up, UpDown, Broken };
enum class Lead { Sine, Pluck };

struct Song {
    int tonic;  // MIDI note of the key's tonic in the fourth octave
    double bpm;
    std::vector<Chord> bars;
    Arp arp;
    Lead lead;
    bool shaker;
    uint32_t seed;
};

std::vector<int> chordTones(const Song& s, const Chord& c) {
    int base = s.tonic + c.root;
    return {base, base + (c.minor ? 3 : 4), base + 7};
}

// The pitch class of `note` moved into [low, low + 12).
int into(int note, int low) {
    int pc = ((note - low) % 12 + 12) % 12;
    return low + pc;
}

void pad(Buffer& b, const Song& s, double bar) {
    for (size_t i = 0; i < s.bars.size(); ++i)
        for (int tone : chordTones(s, s.bars[i])) {
            Note n;
            n.start = static_cast<double>(i) * bar;
            n.length = bar + 0.5;  // overlaps the next chord (and wraps from the last to the first)
            n.hz = midiHz(into(tone, 57));
            n.amp = 0.08;
            n.wave = Wave::Triangle;
            n.env = {0.35, 1.5, 0.7, 0.5};
            addNote(b, n, true);
        }
}

void bass(Buffer& b, const Song& s, double beat) {
    for (size_t i = 0; i < s.bars.size(); ++i) {
        int root = into(s.tonic + s.bars[i].root, 38);
        for (auto [at, beats] : {std::pair{0.0, 1.5}, std::pair{2.5, 1.0}}) {
            Note n;
            n.start = (static_cast<double>(i) * 4 + at) * beat;
            n.length = beats * beat;
            n.hz = midiHz(root);
            n.amp = 0.22;
            n.wave = Wave::Warm;
            n.env = {0.01, 0.5, 0.3, 0.1};
            addNote(b, n, true);
        }
    }
}

void arpeggio(Buffer& b, const Song& s, double beat) {
    static const int up[] = {0, 1, 2, 3, 0, 1, 2, 3};
    static const int upDown[] = {0, 1, 2, 3, 2, 1, 0, 1};
    static const int broken[] = {0, 2, 1, 3, 0, 2, 1, 3};
    const int* order = s.arp == Arp::Up ? up : s.arp == Arp::UpDown ? upDown : broken;
    for (size_t i = 0; i < s.bars.size(); ++i) {
        std::vector<int> tones = chordTones(s, s.bars[i]);
        tones.push_back(tones[0] + 12);
        for (int k = 0; k < 8; ++k) {
            int note = into(tones[static_cast<size_t>(order[k])], s.tonic + 12);
            if (order[k] == 3 && note < into(tones[0], s.tonic + 12)) note += 12;
            addPluck(b, (static_cast<double>(i) * 4 + k * 0.5) * beat, midiHz(note), 0.06, 0.2, true);
        }
    }
}

// A seeded walk over the major pentatonic scale that lands on chord tones on the first beat of
// each bar; bars 5 and 6 repeat bars 1 and 2, and the last bar leads back to the start.
void melody(Buffer& b, const Song& s, double beat) {
    static const std::vector<std::vector<double>> rhythms = {
        {0, 1, 2, 3}, {0, 1.5, 2, 3}, {0, 0.5, 1, 2.5, 3}, {0, 2, 3}, {0, 1, 1.5, 2}};
    std::vector<int> scale;
    for (int octave = 0; octave < 2; ++octave)
        for (int step : {0, 2, 4, 7, 9}) scale.push_back(s.tonic + 12 * octave + step);
    scale.push_back(s.tonic + 24);

    Rng rng(s.seed);
    struct Hit { double at; int note; };
    std::vector<Hit> hits;
    std::vector<std::vector<Hit>> barHits;
    int pos = 5;
    const size_t bars = s.bars.size();
    for (size_t i = 0; i < bars; ++i) {
        std::vector<Hit> these;
        if (i >= 4 && i < 6) {
            these = barHits[i - 4];
        } else if (i + 1 == bars) {
            // The last bar sits on the dominant and leans into the tonic at the loop's start.
            these = {{0, s.tonic + 7}, {2, s.tonic + 14}};
        } else {
            const std::vector<double>& r = rhythms[static_cast<size_t>(rng.pick(static_cast<int>(rhythms.size())))];
            for (double at : r) {
                pos = std::clamp(pos + rng.pick(5) - 2, 0, static_cast<int>(scale.size()) - 1);
                int note = scale[static_cast<size_t>(pos)];
                if (at == 0) {  // strong beat: the nearest chord tone
                    int best = note, bestDistance = 99;
                    for (int t : chordTones(s, s.bars[i]))
                        for (int oct : {0, 12, 24})
                            if (std::abs(t + oct - note) < bestDistance) {
                                best = t + oct;
                                bestDistance = std::abs(best - note);
                            }
                    note = best;
                }
                these.push_back({at, note});
            }
        }
        barHits.push_back(these);
        for (const Hit& h : these) hits.push_back({static_cast<double>(i) * 4 + h.at, h.note});
    }

    const double loopBeats = static_cast<double>(bars) * 4;
    for (size_t k = 0; k < hits.size(); ++k) {
        double next = k + 1 < hits.size() ? hits[k + 1].at : hits[0].at + loopBeats;
        double beats = std::min(next - hits[k].at, 2.0);
        double start = hits[k].at * beat;
        double hz = midiHz(hits[k].note);
        if (s.lead == Lead::Pluck) {
            addPluck(b, start, hz, 0.16, 0.3, true);
        } else {
            Note n;
            n.start = start;
            n.length = beats * beat * 0.95;
            n.hz = hz;
            n.amp = 0.14;
            n.wave = Wave::Sine;
            n.env = {0.03, 0.4, 0.5, 0.15};
            n.vibratoHz = 5;
            n.vibratoCents = 8;
            addNote(b, n, true);
        }
    }
}

void shaker(Buffer& b, const Song& s, double beat) {
    Buffer grain = whiteNoise(samplesOf(0.05), s.seed + 1);
    highpass(grain, 5000);
    Envelope env{0.004, 0.012, 0, 0.01};
    for (size_t i = 0; i < grain.size(); ++i) grain[i] *= static_cast<float>(env.at(static_cast<double>(i) / kRate, 0.05));
    for (size_t i = 0; i < s.bars.size() * 4; ++i) addInto(b, grain, (static_cast<double>(i) + 0.5) * beat, 0.05, true);
}

Buffer render(const Song& s) {
    const double beat = 60.0 / s.bpm;
    const double bar = 4 * beat;
    Buffer b(static_cast<size_t>(samplesOf(bar * static_cast<double>(s.bars.size()))), 0.f);
    pad(b, s, bar);
    bass(b, s, beat);
    arpeggio(b, s, beat);
    melody(b, s, beat);
    if (s.shaker) shaker(b, s, beat);
    circularEcho(b, {{beat * 0.75, 0.22}, {beat * 1.5, 0.1}});
    return b;
}

// Keys and progressions: I V vi IV and friends, one song each.
Buffer menu() {
    return render({65, 100, {{0, 0}, {7, 0}, {9, 1}, {5, 0}, {0, 0}, {7, 0}, {5, 0}, {7, 0}}, Arp::UpDown, Lead::Pluck,
                   true, 101});
}
Buffer selection() {
    return render({60, 112, {{0, 0}, {9, 1}, {5, 0}, {7, 0}, {0, 0}, {9, 1}, {2, 1}, {7, 0}}, Arp::Up, Lead::Pluck,
                   true, 202});
}
Buffer decor1() {
    return render({67, 88, {{0, 0}, {5, 0}, {9, 1}, {7, 0}, {0, 0}, {5, 0}, {2, 1}, {7, 0}}, Arp::Broken, Lead::Sine,
                   false, 303});
}
Buffer decor2() {
    return render({62, 96, {{0, 0}, {4, 1}, {5, 0}, {7, 0}, {9, 1}, {5, 0}, {2, 1}, {7, 0}}, Arp::UpDown, Lead::Sine,
                   true, 404});
}

}  // namespace

std::vector<Recipe> musicRecipes() {
    return {
        {"music_menu", menu, kMusicPeakDb},
        {"music_selection", selection, kMusicPeakDb},
        {"music_decor_1", decor1, kMusicPeakDb},
        {"music_decor_2", decor2, kMusicPeakDb},
    };
}

}  // namespace soundgen
