// The generated clips sound soft: no clip is loud or shrill, music sits below the effects,
// effects start and end at rest, and loops run on from their end into their start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "tests/tools/soundgen/audio_wav_reader.h"
#include "tools/soundgen/SoundNames.h"

using namespace cs;
using cs::testing_audio::readWav;
using cs::testing_audio::soundPath;

namespace {

struct Clip {
    std::string name;
    std::vector<int16_t> s;
    bool loop = false;
    bool music = false;
};

std::vector<Clip> loadAll() {
    std::set<std::string> loops(std::begin(sounds::kLoops), std::end(sounds::kLoops));
    std::vector<Clip> out;
    for (const char* name : sounds::kAll) {
        Clip c;
        c.name = name;
        c.s = readWav(soundPath(name)).samples;
        c.loop = loops.count(name) > 0;
        c.music = c.name.rfind("music_", 0) == 0;
        out.push_back(std::move(c));
    }
    return out;
}

double peakDb(const std::vector<int16_t>& s) {
    int peak = 1;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return 20 * std::log10(peak / 32768.0);
}

int jump(const std::vector<int16_t>& s, size_t i, size_t j) { return std::abs(static_cast<int>(s[i]) - s[j]); }

double rms(const std::vector<int16_t>& s, size_t from, size_t count) {
    double e = 0;
    for (size_t i = from; i < from + count; ++i) e += static_cast<double>(s[i]) * s[i];
    return std::sqrt(e / static_cast<double>(count));
}

const std::vector<Clip>& clips() {
    static const std::vector<Clip> all = loadAll();
    return all;
}

}  // namespace

TEST(SoundLevels, NothingIsLoudAndEverythingIsHeard) {
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.s.empty());
        EXPECT_LT(peakDb(c.s), -3.0);
        EXPECT_GT(peakDb(c.s), c.music ? -24.0 : -16.0);
    }
}

TEST(SoundLevels, MusicSitsBelowEveryEffect) {
    double loudestMusic = -100, quietestEffect = 0;
    for (const Clip& c : clips()) {
        if (c.music) loudestMusic = std::max(loudestMusic, peakDb(c.s));
        else quietestEffect = std::min(quietestEffect, peakDb(c.s));
    }
    EXPECT_LE(loudestMusic, -10.0);
    EXPECT_LT(loudestMusic, quietestEffect);
}

TEST(SoundLevels, NothingIsShrill) {
    // The mean frequency weighted by power: the slope's energy over the signal's.
    for (const Clip& c : clips()) {
        SCOPED_TRACE(c.name);
        double e = 0, d = 0;
        for (size_t i = 0; i + 1 < c.s.size(); ++i) {
            e += static_cast<double>(c.s[i]) * c.s[i];
            double diff = static_cast<double>(c.s[i + 1]) - c.s[i];
            d += diff * diff;
        }
        double hz = std::sqrt(d / e) * 44100 / (2 * 3.14159265358979);
        EXPECT_LT(hz, 5000.0);
    }
}

TEST(SoundLevels, EffectsStartAndEndAtRest) {
    for (const Clip& c : clips()) {
        if (c.loop) continue;
        SCOPED_TRACE(c.name);
        EXPECT_LE(std::abs(static_cast<int>(c.s.front())), 64);
        EXPECT_LE(std::abs(static_cast<int>(c.s.back())), 64);
    }
}

TEST(SoundLevels, LoopsRunOnFromTheirEndIntoTheirStart) {
    for (const Clip& c : clips()) {
        if (!c.loop) continue;
        SCOPED_TRACE(c.name);
        const size_t n = c.s.size();
        // The seam is no bigger a step than the clip takes anywhere inside itself ...
        int biggestInside = 0;
        for (size_t i = 0; i + 1 < n; ++i) biggestInside = std::max(biggestInside, jump(c.s, i, i + 1));
        EXPECT_LE(jump(c.s, n - 1, 0), biggestInside);
        EXPECT_LE(jump(c.s, n - 1, 0), 2000) << "first and last samples close";
        // ... and the level does not dip or swell across it.
        const size_t window = 44100 / 20;
        double head = rms(c.s, 0, window), tail = rms(c.s, n - window, window);
        EXPECT_GT(std::min(head, tail), 32) << "a loop doesn't fade out at its ends";
        if (c.music) {
            // The songs are eight bars long: half-way is a bar line too, and the loop point
            // should sound like it, with the same ringing before and the same onset after.
            const size_t mid = n / 2;
            double midHead = rms(c.s, mid, window), midTail = rms(c.s, mid - window, window);
            EXPECT_NEAR(head / midHead, 1.0, 0.35);
            EXPECT_NEAR(tail / midTail, 1.0, 0.35);
        } else {
            EXPECT_LT(std::max(head, tail) / std::min(head, tail), 1.5);
        }
    }
}
