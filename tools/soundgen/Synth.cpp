/*
 * Builds sounds by adding samples into a float buffer at kRate. Bells and plucks are split into
 * Notes for addNote, which runs oscillator, glide and envelope; syllables sum their own harmonics.
 * Sample positions go through place, which either wraps them round the buffer, so that loops have
 * no seam, or drops those outside. The filters, fades and echo then rework a buffer in place, and
 * randomness comes from seeded generators, so the same calls give the same noise.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kTau = 6.283185307179586;

// Whole cycles are dropped first, so the phase may grow without limit. Triangle starts at -1,
// crosses 0 at a quarter cycle and peaks at 1 at half; Warm adds two overtones and can go above 1.
double wave(Wave w, double phase) {  // phase in cycles
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Warm: return std::sin(kTau * p) + 0.25 * std::sin(2 * kTau * p) + 0.08 * std::sin(3 * kTau * p);
    }
    return 0;
}

// Sample index in the buffer, or -1 when it falls outside and does not wrap.
long place(long i, size_t size, bool wrap) {
    long n = static_cast<long>(size);
    // The remainder of a negative number is negative in C++, hence the second step: -3 in 10
    // samples gives -3, then 7. The size must not be 0, so wrapping callers return early on an
    // empty buffer.
    if (wrap) return ((i % n) + n) % n;
    return i >= 0 && i < n ? i : -1;
}
}  // namespace

int samplesOf(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
// Each 12 notes double the pitch: 69 gives 440 Hz, 81 gives 880.
double midiHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// An xorshift step: the state must not be 0, because 0 only ever leads to 0.
uint32_t Rng::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
// A float holds 24 bits exactly, so the top 24 are divided by 2^24 to give a fraction from 0 up to
// but not including 1.
float Rng::uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() >> 8) / 16777216.f; }
int Rng::pick(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

double Envelope::at(double t, double length) const {
    if (t < 0 || t >= length) return 0;
    double a = 1;
    if (t < attack) {
        double x = t / attack;
        a = x * x * (3 - 2 * x);  // smoothstep: no corner at the start
    } else {
        // decay is a time constant: after that many seconds about 37% of the way down to sustain
        // is left. With sustain 0.4 the level is then about 0.62.
        a = sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4));
    }
    double toEnd = length - t;
    // Multiplied in, so a note too short for its full attack still ends near 0. With release 0.2,
    // the level is halved 0.1 s before the end.
    if (toEnd < release) a *= toEnd / release;
    return a;
}

void addNote(Buffer& out, const Note& n, bool wrap) {
    if (out.empty()) return;
    const long first = samplesOf(n.start);
    const int count = samplesOf(n.length);
    const double hzEnd = n.hzEnd > 0 ? n.hzEnd : n.hz;
    double phase = 0;
    for (int k = 0; k < count; ++k) {
        long i = place(first + k, out.size(), wrap);
        double t = static_cast<double>(k) / kRate;
        // Exponential glide sounds even across the pitch range.
        double hz = n.hz * std::pow(hzEnd / n.hz, t / n.length);
        if (n.vibratoHz > 0) hz *= std::pow(2.0, n.vibratoCents / 1200.0 * std::sin(kTau * n.vibratoHz * t));
        // Phase is summed step by step, so a changing pitch never makes the wave jump. It advances
        // even for samples outside the buffer, which keeps a partly cut note in step.
        phase += hz / kRate;
        if (i < 0) continue;
        out[static_cast<size_t>(i)] += static_cast<float>(n.amp * n.env.at(t, n.length) * wave(n.wave, phase));
    }
}

void addBell(Buffer& out, double start, double hz, double amp, double decay, bool wrap) {
    struct Partial { double ratio, gain, life; };
    static const Partial partials[] = {{1, 1, 1}, {2.0, 0.35, 0.55}, {3.01, 0.12, 0.35}, {4.2, 0.05, 0.2}};
    for (const Partial& p : partials) {
        Note n;
        n.start = start;
        n.hz = hz * p.ratio;
        n.amp = amp * p.gain;
        n.env = {0.003, decay * p.life, 0, 0.02};
        // Six time constants take a partial down to about 0.25%. With decay 0.4 the lowest rings
        // for 2.4 s and the highest for 0.48 s.
        n.length = std::min(decay * p.life * 6, 4.0);
        addNote(out, n, wrap);
    }
}

void addPluck(Buffer& out, double start, double hz, double amp, double decay, bool wrap) {
    Note body;
    body.start = start;
    body.hz = hz;
    body.amp = amp;
    body.env = {0.004, decay, 0, 0.03};
    body.length = decay * 5;
    addNote(out, body, wrap);
    // A faint copy two octaves up that dies away about eight times faster gives the pluck its
    // bright start.
    Note tine = body;
    tine.hz = hz * 4;
    tine.amp = amp * 0.12;
    tine.env.decay = decay * 0.12;
    tine.length = decay;
    addNote(out, tine, wrap);
}

void addSyllable(Buffer& out, double start, double length, double hzFrom, double hzTo, Vowel vowel, double amp) {
    // Formants a little above an adult's, for a small, cute voice.
    struct Formants { double f1, f2; };
    // Rows are picked by the vowel's numeric value, so they must stay in the enum's order.
    static const Formants table[] = {{900, 1400}, {600, 2100}, {400, 2500}, {600, 1000}, {420, 950}};
    const Formants f = table[static_cast<int>(vowel)];
    // With sustain at 1 the decay has no effect. The release is capped at 40% of the length: 0.12
    // s gets 0.048 s, not 0.06.
    const Envelope env{0.025, 10, 1, std::min(0.06, length * 0.4)};
    const long first = samplesOf(start);
    const int count = samplesOf(length);
    std::vector<double> phase(16, 0.0);
    for (int k = 0; k < count; ++k) {
        long i = place(first + k, out.size(), false);
        double t = static_cast<double>(k) / kRate;
        double hz = hzFrom * std::pow(hzTo / hzFrom, t / length) * (1 + 0.012 * std::sin(kTau * 6 * t));
        double s = 0;
        for (int h = 1; h <= 16; ++h) {
            double fh = hz * h;
            // Advanced before the cutoff test, so a harmonic that glides back under 4500 Hz
            // carries on from the right phase.
            phase[static_cast<size_t>(h - 1)] += fh / kRate;
            if (fh > 4500) continue;  // nothing shrill
            // Two resonance peaks: the first weighs 1 at f1 and half that 180 Hz away, the second
            // 0.6 at f2 and half that 260 Hz away.
            double w = 1 / (1 + std::pow((fh - f.f1) / 180, 2)) + 0.6 / (1 + std::pow((fh - f.f2) / 260, 2));
            s += w / h * std::sin(kTau * phase[static_cast<size_t>(h - 1)]);
        }
        if (i >= 0) out[static_cast<size_t>(i)] += static_cast<float>(amp * env.at(t, length) * s);
    }
}

Buffer whiteNoise(int count, uint32_t seed) {
    Rng rng(seed);
    Buffer b(static_cast<size_t>(std::max(count, 0)));
    for (float& s : b) s = rng.uniform(-1, 1);
    return b;
}

// A gentle one-pole filter that starts from silence; running it twice cuts more steeply.
void lowpass(Buffer& b, double cutoffHz) {
    double a = 1 - std::exp(-kTau * cutoffHz / kRate);
    double y = 0;
    for (float& s : b) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void lowpassLoop(Buffer& b, double cutoffHz) {
    // Two rounds: the second starts from the state the first ended with, so the filter's state
    // at the start is the one it has at the end.
    const double a = 1 - std::exp(-kTau * cutoffHz / kRate);
    double y = 0;
    for (float s : b) y += a * (s - y);
    for (float& s : b) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

// Subtracts what the one-pole lowpass would keep, leaving the rest.
void highpass(Buffer& b, double cutoffHz) {
    double a = 1 - std::exp(-kTau * cutoffHz / kRate);
    double low = 0;
    for (float& s : b) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

void bandpass(Buffer& b, const std::function<double(double)>& centreHz, double q) {
    // A state-variable filter: stable while its centre moves.
    double low = 0, band = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // The centre is asked for at every sample, with time in seconds from the buffer's start,
        // and held to 20 to 8000 Hz.
        double fc = std::clamp(centreHz(static_cast<double>(i) / kRate), 20.0, 8000.0);
        double f = 2 * std::sin(kTau / 2 * fc / kRate);
        double high = b[i] - low - band / q;
        band += f * high;
        low += f * band;
        b[i] = static_cast<float>(band);
    }
}

void addInto(Buffer& out, const Buffer& in, double start, double gain, bool wrap) {
    if (out.empty()) return;
    const long first = samplesOf(start);
    for (size_t k = 0; k < in.size(); ++k) {
        long i = place(first + static_cast<long>(k), out.size(), wrap);
        if (i >= 0) out[static_cast<size_t>(i)] += static_cast<float>(gain * in[k]);
    }
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    const size_t in = std::min(b.size(), static_cast<size_t>(samplesOf(inSeconds)));
    const size_t out = std::min(b.size(), static_cast<size_t>(samplesOf(outSeconds)));
    // The first and last samples become exactly 0. In a buffer shorter than the fades, the two
    // overlap and multiply.
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void normalize(Buffer& b, double peakDb) {
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::fabs(s));
    // Silence has no peak to scale and stays as it is.
    if (peak <= 0) return;
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : b) s *= gain;
}

// take must hold at least length samples; those beyond it are the material for the cross-fade.
Buffer seamlessLoop(const Buffer& take, int length) {
    const size_t len = static_cast<size_t>(length);
    const size_t fade = std::min(take.size() - len, len / 2);
    Buffer loop(take.begin(), take.begin() + static_cast<long>(len));
    for (size_t i = 0; i < fade; ++i) {
        // Equal power: the two halves are unrelated noise, so their powers add.
        double w = static_cast<double>(i) / static_cast<double>(fade) * kTau / 4;
        // At i = 0 this is take[len], the sample that followed the loop's last one, so the jump
        // back is continuous. By the end of the fade it is the plain take again.
        loop[i] = static_cast<float>(take[i] * std::sin(w) + take[len + i] * std::cos(w));
    }
    return loop;
}

void circularEcho(Buffer& b, const std::vector<std::pair<double, double>>& taps) {
    if (b.empty()) return;
    const long n = static_cast<long>(b.size());
    // Taps read the dry buffer and collect here, so echoes don't feed further echoes.
    Buffer wet(b.size(), 0.f);
    for (const auto& [delay, gain] : taps) {
        long d = samplesOf(delay) % n;
        // Reads d samples back round the loop: with n = 10 and d = 3, sample 1 takes from sample
        // 8.
        for (long i = 0; i < n; ++i) wet[static_cast<size_t>(i)] += static_cast<float>(gain * b[static_cast<size_t>((i - d + n) % n)]);
    }
    lowpassLoop(wet, 2500);  // darker echoes
    for (size_t i = 0; i < b.size(); ++i) b[i] += wet[i];
}

}  // namespace soundgen
