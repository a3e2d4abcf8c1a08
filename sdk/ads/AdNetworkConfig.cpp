/*
 * Builds the network's settings from stored values and forces the numbers into range.
 * fromSettings() starts from the struct's defaults, overrides five of them through readNumber(),
 * then calls sanitize(), which passes each numeric field through clampWithLog(). Fields without a
 * key, such as manual, keep their defaults.
 */
#include "sdk/ads/AdNetworkConfig.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace cs::ads {

namespace {

// Settings keys may have been written as a real, an integer or a text ("0.5"); all are read.
double readNumber(SettingsStore& store, Log& log, const char* key, double fallback) {
    if (!store.hasKey(key)) return fallback;
    // NaN here and the lowest int below are fallbacks that mark a failed read, so the next type is
    // tried.
    const float noFloat = std::numeric_limits<float>::quiet_NaN();
    float f = store.getFloat(key, noFloat);
    if (!std::isnan(f)) return f;
    const int noInt = std::numeric_limits<int>::min();
    int i = store.getInt(key, noInt);
    if (i != noInt) return i;
    std::string text = store.getString(key, "");
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // The whole text must parse: "0.5" is taken, while "0.5s" stops at the s and ends in the
    // default.
    if (!text.empty() && end && *end == '\0') return parsed;
    log.error(std::string("Ads: setting ") + key + " is not a number (\"" + shownSafely(text) + "\"); using the default");
    return fallback;
}

double clampWithLog(Log& log, const char* what, double value, double lo, double hi, double fallback) {
    // Tested first because both comparisons below are false for NaN, which would then pass as a
    // valid value.
    if (std::isnan(value)) {
        log.error(std::string("Ads: ") + what + " is not a number; using the default");
        return fallback;
    }
    if (value < lo || value > hi) {
        double clamped = value < lo ? lo : hi;
        log.error(std::string("Ads: ") + what + " " + std::to_string(value) + " is out of range; using " +
                  std::to_string(clamped));
        return clamped;
    }
    return value;
}

}  // namespace

AdNetworkConfig AdNetworkConfig::fromSettings(SettingsStore& store, Log& log) {
    AdNetworkConfig c;
    c.loadLatency = readNumber(store, log, kLatencyKey, c.loadLatency);
    c.fillRate = readNumber(store, log, kFillRateKey, c.fillRate);
    c.showFailRate = readNumber(store, log, kShowFailRateKey, c.showFailRate);
    // Any nonzero number means offline; a missing key reads as 0, so online.
    c.offline = readNumber(store, log, kOfflineKey, 0) != 0;
    c.interstitialInterval = readNumber(store, log, kInterstitialIntervalKey, c.interstitialInterval);
    c.sanitize(log);
    return c;
}

void AdNetworkConfig::sanitize(Log& log) {
    // A fresh object supplies the fallback for a NaN field. An out-of-range number goes to the
    // nearer bound instead: a fill rate of 1.5 becomes 1, not the default 0.95.
    const AdNetworkConfig defaults;
    loadLatency = clampWithLog(log, "load latency", loadLatency, 0, kMaxLoadLatency, defaults.loadLatency);
    fillRate = clampWithLog(log, "fill rate", fillRate, 0, 1, defaults.fillRate);
    showFailRate = clampWithLog(log, "show failure rate", showFailRate, 0, 1, defaults.showFailRate);
    interstitialCloseDelay =
        clampWithLog(log, "interstitial close delay", interstitialCloseDelay, 0, 600, defaults.interstitialCloseDelay);
    rewardedVideoLength =
        clampWithLog(log, "rewarded video length", rewardedVideoLength, 0, 600, defaults.rewardedVideoLength);
    interstitialInterval =
        clampWithLog(log, "interstitial interval", interstitialInterval, 0, 3600, defaults.interstitialInterval);
}

}  // namespace cs::ads
