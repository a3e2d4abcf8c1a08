#include "AdsTestSupport.h"

#include "engine/platform/Settings.h"

using namespace adstest;

namespace {

// The publisher's cap on interstitials: none in a session's first minute, then at least a
// minute from one to the next. Other formats are not capped.
class FrequencyCap : public AdsTest {
protected:
    FrequencyCap() {
        configure([](AdNetworkConfig& c) { c.interstitialInterval = 60; });
    }
    // Shows a fresh interstitial (at `at` s of real time, or at once) and returns what became
    // of it: "opened" or the failure reason.
    std::string showInterstitial(double at = 0) {
        auto ad = loaded(AdKind::Interstitial);
        if (!ad) return "no ad";
        if (at > now()) runFor(at - now());
        std::vector<std::string> events;
        record(*ad, events);
        showAny(*ad);
        frames(1);
        std::string outcome = events.empty() ? "nothing" : events.front();
        if (net.showing()) net.closeShowingAd();
        frames(1);
        if (outcome != "opened") {
            EXPECT_TRUE(ad->canShow()) << "a capped ad stays loaded for later";
        }
        return outcome;
    }
    // Real time of the engine so far.
    double now() { return e.time().realTime; }
};

TEST_F(FrequencyCap, NoInterstitialInTheSessionsFirstMinuteThenOneAMinute) {
    struct Step {
        double at;  // seconds of real time into the session
        const char* outcome;
    };
    const Step steps[] = {
        {5, "failed:frequency capped"},   // the first seconds of play
        {59, "failed:frequency capped"},  // just inside the first minute
        {61, "opened"},
        {100, "failed:frequency capped"},  // 39 s after the last one
        {121.5, "opened"},                 // a minute after the last one opened
    };
    for (const Step& s : steps) EXPECT_EQ(showInterstitial(s.at), s.outcome) << "at " << s.at << " s";
}

TEST_F(FrequencyCap, OtherFormatsShowAtAnyTime) {
    for (AdKind kind : kFullScreenKinds) {
        if (kind == AdKind::Interstitial) continue;
        auto ad = loaded(kind);
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        record(*ad, events);
        showAny(*ad);
        frames(1);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "opened") << toString(kind);
        net.closeShowingAd();
        frames(2);
    }
}

// The minute runs from the last interstitial: the other formats shown between do not start it again.
TEST_F(FrequencyCap, OnlyAnInterstitialStartsTheMinuteAgain) {
    EXPECT_EQ(showInterstitial(61), "opened");
    for (AdKind kind : kFullScreenKinds) {
        if (kind == AdKind::Interstitial) continue;
        auto ad = loaded(kind);
        ASSERT_TRUE(ad);
        showAny(*ad);
        frames(1);
        ASSERT_TRUE(net.showing()) << toString(kind);
        net.watchToEnd();
        net.closeShowingAd();
        frames(2);
    }
    ASSERT_GT(now(), 62) << "the other formats showed less than a minute before the next one";
    EXPECT_EQ(showInterstitial(121.5), "opened") << "a minute after the last interstitial";
}

TEST_F(FrequencyCap, TheSettingSetsTheIntervalAndZeroTurnsTheCapOff) {
    struct Case {
        double stored;
        double used;
    };
    const Case cases[] = {{30, 30}, {99999, 3600}, {-5, 0}, {0, 0}};
    e.settings().setFloat(AdNetworkConfig::kFillRateKey, 1);
    for (const Case& c : cases) {
        e.settings().setFloat(AdNetworkConfig::kInterstitialIntervalKey, static_cast<float>(c.stored));
        net.reloadSettings();
        EXPECT_DOUBLE_EQ(net.config().interstitialInterval, c.used) << c.stored;
    }
    EXPECT_EQ(showInterstitial(), "opened") << "no cap at all with 0";
    EXPECT_EQ(showInterstitial(), "opened");
}

TEST_F(FrequencyCap, ByDefaultTheCapIsAMinute) {
    EXPECT_DOUBLE_EQ(AdNetworkConfig{}.interstitialInterval, 60);
    e.settings().deleteKey(AdNetworkConfig::kInterstitialIntervalKey);
    net.reloadSettings();
    EXPECT_DOUBLE_EQ(net.config().interstitialInterval, 60);
}

}  // namespace
