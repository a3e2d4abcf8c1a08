/*
 * Checks how ads are loaded: when an answer comes, what it holds, and which settings decide it. A
 * load is started, frames are stepped by hand, and the answer is read from a struct that the
 * load's handlers fill in. In timed mode the latency has to pass first; in manual mode the test
 * completes or fails the waiting loads and the next frame delivers them. The later tests build
 * engines of their own, because seed and stored settings must be in place before an engine is
 * made.
 */
#include <algorithm>

#include "AdsTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace adstest;

namespace {

class Loading : public AdsTest, public ::testing::WithParamInterface<AdKind> {};

// A banner's load, told in the same terms as the full-screen ones.
struct BannerLoad {
    // The handlers in start() keep `this` and write to `answer`, so an instance must stay where it
    // is once started: no copy or move while the view lives.
    std::unique_ptr<BannerStrip> view;
    LoadAnswer answer;
    // Handlers go on before load(), so no answer can be missed; each one raises `answers`, which
    // exposes a load that answers twice.
    void start(cs::Engine& engine, const std::string& unit) {
        view = std::make_unique<BannerStrip>(engine, unit, BannerSize::kStrip, BannerPlace::Bottom);
        view->whenLoaded += [this] {
            answer.done = true;
            answer.answers++;
        };
        view->whenLoadFailed += [this](const LoadFailure& e) {
            answer.done = true;
            answer.answers++;
            answer.failure = e;
        };
        view->load(AdUnitRequest{});
    }
};

// Loads any kind, banners included.
struct AnyLoad {
    LoadAnswer full;
    BannerLoad banner;
    AdKind kind;
    // Starting the load is part of construction. The banner view exists just when the kind is
    // Banner, and the methods below branch on the same test, so they don't touch a null view.
    AnyLoad(cs::Engine& engine, AdKind k, const std::string& unit) : kind(k) {
        if (k == AdKind::Banner) banner.start(engine, unit);
        else loadKind(engine, k, unit, full);
    }
    LoadAnswer& answer() { return kind == AdKind::Banner ? banner.answer : full; }
    bool filled() { return kind == AdKind::Banner ? banner.view->loaded() : full.ad != nullptr; }
};

// The latency of 1.2 s is exactly 72 frames, so the checks sit one frame to either side, at 71 and
// 73, and rounding in the summed time can't tip them.
TEST_P(Loading, AnswersAfterTheLatencyInRealTimeEvenWhenTheGameIsFrozen) {
    e.time().speed = 0;
    configure([](AdNetworkConfig& c) { c.loadLatency = 1.2; });
    AnyLoad load(e, GetParam(), sampleUnit(GetParam()));
    frames(71);  // 1.183 s
    EXPECT_FALSE(load.answer().done);
    frames(2);  // 1.217 s
    EXPECT_TRUE(load.answer().done);
    EXPECT_TRUE(load.filled());
    frames(120);
    EXPECT_EQ(load.answer().answers, 1);
}

TEST_P(Loading, RequestsAreLoggedWithKindAndUnitInOrder) {
    AnyLoad a(e, GetParam(), sampleUnit(GetParam()));
    AnyLoad b(e, GetParam(), "casestudio-test/second-unit");
    // No frame has run yet: a request has to be in the log as soon as load is called.
    ASSERT_EQ(net.requests().size(), 2u);
    EXPECT_EQ(net.requests()[0].kind, GetParam());
    EXPECT_EQ(net.requests()[0].unit, sampleUnit(GetParam()));
    EXPECT_EQ(net.requests()[1].unit, "casestudio-test/second-unit");
    EXPECT_EQ(net.requestCount(GetParam()), 2);
}

struct OutcomeCase {
    // Becomes part of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    double fillRate;
    bool offlineSetting;
    bool deviceOffline;
    const char* unit;  // nullptr: the kind's sample unit
    bool filled;
    FailureReason reason;  // when not filled
    // Sought as a part of the failure's message, not compared whole; unused in filled cases, like
    // `reason`.
    const char* message;
};

class LoadOutcomes : public AdsTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Each case runs through the kinds on one network, and each load is answered before the next
// starts. The fill rates used are 0 and 1, so chance has no say in the result.
TEST_P(LoadOutcomes, EachKindAnswersWithAnAdOrTheRightError) {
    const OutcomeCase& c = GetParam();
    configure([&](AdNetworkConfig& cfg) {
        cfg.fillRate = c.fillRate;
        cfg.offline = c.offlineSetting;
    });
    // The device's own state, apart from the network's `offline` setting; either one alone must
    // lead to NoNetwork.
    e.platform().setSimulatedOffline(c.deviceOffline);
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo, AdKind::RewardedBreak,
                        AdKind::WelcomeBack}) {
        SCOPED_TRACE(toString(kind));
        std::string unit = c.unit ? c.unit : sampleUnit(kind);
        AnyLoad load(e, kind, unit);
        EXPECT_FALSE(load.answer().done) << "answers never arrive inside the load call";
        runFor(net.config().loadLatency + kFrame);
        ASSERT_TRUE(load.answer().done);
        if (c.filled) {
            EXPECT_TRUE(load.filled());
            EXPECT_FALSE(load.answer().failure);
            const AdResponse& response =
                kind == AdKind::Banner ? load.banner.view->response() : load.full.ad->response();
            EXPECT_NE(response.text().find(unit), std::string::npos);
            if (kind != AdKind::Banner) {
                EXPECT_TRUE(load.full.ad->canShow());
            }
        } else {
            EXPECT_FALSE(load.filled());
            ASSERT_TRUE(load.answer().failure);
            EXPECT_EQ(load.answer().failure->reason, c.reason);
            EXPECT_NE(load.answer().failure->message.find(c.message), std::string::npos)
                << load.answer().failure->message;
            EXPECT_NE(load.answer().failure->text().find(c.message), std::string::npos);
        }
    }
}

// The bad-unit cases keep a fill rate of 1 and a working network, so the name alone can cause the
// failure. They ask for two non-empty parts around a single slash; `casestudio-2/main-banner`
// passes, so digits and inner dashes are fine, while a leading dash is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOutcomes,
    ::testing::Values(
        OutcomeCase{"Filled", 1, false, false, nullptr, true, {}, ""},
        OutcomeCase{"FilledFromAUnitOfOurOwn", 1, false, false, "casestudio-2/main-banner", true, {}, ""},
        OutcomeCase{"NoFill", 0, false, false, nullptr, false, FailureReason::NoFill, "No fill"},
        OutcomeCase{"OfflineSetting", 1, true, false, nullptr, false, FailureReason::NoNetwork, "No network"},
        OutcomeCase{"DeviceUnreachable", 1, false, true, nullptr, false, FailureReason::NoNetwork, "No network"},
        OutcomeCase{"UnitWithoutSlash", 1, false, false, "banner-please", false, FailureReason::BadRequest,
                    "Not a unit name"},
        OutcomeCase{"EmptyPlacement", 1, false, false, "casestudio-sample/", false, FailureReason::BadRequest,
                    "Not a unit name"},
        OutcomeCase{"EmptyAccount", 1, false, false, "/banner", false, FailureReason::BadRequest, "Not a unit name"},
        OutcomeCase{"TwoSlashes", 1, false, false, "casestudio/banner/2", false, FailureReason::BadRequest,
                    "Not a unit name"},
        OutcomeCase{"CapitalsAndSpaces", 1, false, false, "Case Studio/banner", false, FailureReason::BadRequest,
                    "Not a unit name"},
        OutcomeCase{"LeadingDash", 1, false, false, "-casestudio/banner", false, FailureReason::BadRequest,
                    "Not a unit name"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsTest, MalformedUnitWritesAnErrorLine) {
    LoadAnswer a;
    loadKind(e, AdKind::Interstitial, "oops", a);
    frames(1);
    bool logged = false;
    // The quotes belong to the searched text, so the line has to quote the unit, not just contain
    // the word.
    for (auto& line : e.log().lines())
        logged |= line.level == cs::LogLevel::Error && line.text.find("\"oops\"") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The refusals cover a wrong orientation for two kinds and, in Portrait, a kind that has no
// full-screen form. They come after one frame instead of the full latency, since no request is
// made.
TEST_F(AdsTest, LandscapeOrBannerFullScreenRequestsAreRefusedWithoutAskingTheNetwork) {
    const std::pair<AdKind, Orientation> refused[] = {{AdKind::WelcomeBack, Orientation::Landscape},
                                                      {AdKind::Interstitial, Orientation::Landscape},
                                                      {AdKind::Banner, Orientation::Portrait}};
    for (auto [kind, orientation] : refused) {
        SCOPED_TRACE(toString(kind));
        LoadAnswer a;
        loadKind(e, kind, sampleUnit(kind), a, {orientation});
        EXPECT_FALSE(a.done) << "refusals arrive with the next frame too";
        frames(1);
        ASSERT_TRUE(a.done);
        EXPECT_FALSE(a.ad);
        ASSERT_TRUE(a.failure);
        EXPECT_EQ(a.failure->reason, FailureReason::BadRequest);
        EXPECT_EQ(e.log().lines().back().level, cs::LogLevel::Error);
    }
    EXPECT_TRUE(net.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Loading,
                         ::testing::Values(AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo,
                                           AdKind::RewardedBreak, AdKind::WelcomeBack),
                         [](const auto& p) {
                             std::string n = toString(p.param);
                             for (auto& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// ---- manual mode ----

class ManualMode : public AdsTest {
protected:
    ManualMode() { net.setManual(true); }
};

// Thirty seconds pass without an answer, so the latency plays no part here. Completing empties the
// pending count at once, while the handlers run in the next frame; the two moments are checked
// apart.
TEST_F(ManualMode, LoadsWaitUntilTheTestAnswersThemThenArriveAtTheNextFrame) {
    LoadAnswer a, b;
    BannerLoad banner;
    loadKind(e, AdKind::Interstitial, SampleUnits::kInterstitial, a);
    loadKind(e, AdKind::RewardedVideo, SampleUnits::kRewardedVideo, b);
    banner.start(e, SampleUnits::kBanner);
    runFor(30);
    EXPECT_FALSE(a.done || b.done || banner.answer.done);
    EXPECT_EQ(net.pendingLoads(), 3u);

    net.completePendingLoads();
    EXPECT_EQ(net.pendingLoads(), 0u);
    EXPECT_FALSE(a.done) << "answers are delivered by the frame, not inside the call";
    frames(1);
    EXPECT_TRUE(a.ad && b.ad);
    EXPECT_TRUE(banner.view->loaded());
    EXPECT_EQ(net.pendingLoads(), 0u);
}

TEST_F(ManualMode, FailedLoadsCarryTheGivenMessage) {
    configure([](AdNetworkConfig& c) { c.fillRate = 0; });  // manual answers ignore the fill rate
    LoadAnswer a;
    loadKind(e, AdKind::WelcomeBack, SampleUnits::kWelcomeBack, a);
    net.failPendingLoads("Server is taking a nap");
    frames(1);
    ASSERT_TRUE(a.failure);
    EXPECT_EQ(a.failure->message, "Server is taking a nap");
    EXPECT_FALSE(a.ad);

    // This load begins after failPendingLoads(), which settles just the loads waiting at that
    // moment, so it stays open until completed.
    LoadAnswer b;
    loadKind(e, AdKind::WelcomeBack, SampleUnits::kWelcomeBack, b);
    net.completePendingLoads();
    frames(1);
    EXPECT_TRUE(b.ad) << "a manual completion fills whatever the fill rate";
}

// An offline load doesn't wait for the test even in manual mode: it isn't counted as pending, and
// it fails by itself once the latency is over.
TEST_F(ManualMode, OfflineLoadsStillFailOnTheirOwn) {
    configure([](AdNetworkConfig& c) { c.offline = true; });
    LoadAnswer a;
    loadKind(e, AdKind::Interstitial, SampleUnits::kInterstitial, a);
    EXPECT_EQ(net.pendingLoads(), 0u);
    runFor(net.config().loadLatency + kFrame);
    ASSERT_TRUE(a.failure);
    EXPECT_EQ(a.failure->reason, FailureReason::NoNetwork);
}

TEST_F(AdsTest, ResetDropsEverythingInFlight) {
    LoadAnswer timed, manual;
    // The first load starts in timed mode and the second in manual mode, so reset() meets a load
    // of each sort.
    loadKind(e, AdKind::Interstitial, SampleUnits::kInterstitial, timed);
    net.setManual(true);
    loadKind(e, AdKind::RewardedVideo, SampleUnits::kRewardedVideo, manual);
    net.reset();
    EXPECT_TRUE(net.requests().empty());
    EXPECT_EQ(net.pendingLoads(), 0u);
    EXPECT_FALSE(net.config().manual);
    runFor(5);
    EXPECT_FALSE(timed.done);
    EXPECT_FALSE(manual.done);

    LoadAnswer after;
    loadKind(e, AdKind::Interstitial, SampleUnits::kInterstitial, after);
    runFor(5);
    EXPECT_TRUE(after.done) << "the network works on after a reset";
}

// ---- determinism ----

std::vector<bool> fillSequence(uint64_t seed, std::optional<uint64_t> reseed = std::nullopt) {
    // Returns which of 24 equal loads were filled, in load order, on an engine made for this call.
    // With a fill rate of 0.5 the pattern shows the random stream; nothing else differs between
    // the loads.
    cs::EngineConfig cfg;
    cfg.seed = seed;
    cs::Engine engine{std::move(cfg)};
    AdNetwork& network = AdNetwork::of(engine);
    AdNetworkConfig c = network.config();
    c.fillRate = 0.5;
    c.loadLatency = 0.1;
    network.configure(c);
    // Has to come before the loads, so that all 24 outcomes are drawn from the new stream.
    if (reseed) network.reseed(*reseed);
    // Sized once and not grown afterwards: the loads write into these elements later, and a
    // reallocation would move them.
    std::vector<LoadAnswer> answers(24);
    for (auto& a : answers) loadKind(engine, AdKind::Interstitial, SampleUnits::kInterstitial, a);
    // 12 frames are 0.2 s, twice the latency set above.
    for (int i = 0; i < 12; ++i) engine.step(kFrame);
    std::vector<bool> filled;
    for (auto& a : answers) filled.push_back(a.ad != nullptr);
    return filled;
}

// The bounds on `fills` give the equality its meaning: if all loads were filled, or none, two runs
// would match whatever the seed. The last line pairs different engine seeds with the same reseed,
// so a match must come from the reseed.
TEST(AdDeterminism, SameSeedSameFillsAndTheSeedMatters) {
    auto a = fillSequence(42), b = fillSequence(42), c = fillSequence(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    int fills = 0;
    for (bool f : a) fills += f;
    EXPECT_GT(fills, 0);
    EXPECT_LT(fills, 24);
    EXPECT_EQ(fillSequence(1, 777), fillSequence(2, 777)) << "reseed() decides the stream";
}

// The first number drawn on an engine without ads is the reference. An engine with the same seed
// then runs two loads for two seconds, and its first number must be the same; a single draw by the
// ads would shift it.
TEST(AdDeterminism, TheGamesRandomSourceIsNeverConsumed) {
    cs::EngineConfig withAds, without;
    withAds.seed = without.seed = 9;
    uint32_t expected;
    {
        cs::Engine plain{std::move(without)};
        expected = plain.random().next();
    }
    cs::Engine engine{std::move(withAds)};
    LoadAnswer a;
    loadKind(engine, AdKind::RewardedVideo, SampleUnits::kRewardedVideo, a);
    BannerStrip banner(engine, SampleUnits::kBanner, BannerSize::kStrip, BannerPlace::Bottom);
    banner.load(AdUnitRequest{});
    for (int i = 0; i < 120; ++i) engine.step(kFrame);
    // Makes sure the load was really decided; otherwise the comparison below would prove nothing.
    ASSERT_TRUE(a.done);
    EXPECT_EQ(engine.random().next(), expected);
}

// ---- configuration ----

struct SettingsCase {
    const char* name;
    // Puts the case's values into an empty store; keys it leaves out must come back as defaults.
    std::function<void(cs::SettingsStore&)> write;
    double latency, fill, showFail;
    bool offline;
    bool errorLine;
};

class ConfigFromSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ConfigFromSettings, ReadsTheAdsKeys) {
    const SettingsCase& c = GetParam();
    auto store = cs::SettingsStore::openInMemory();
    c.write(*store);
    cs::Log log;
    AdNetworkConfig cfg = AdNetworkConfig::fromSettings(*store, log);
    EXPECT_NEAR(cfg.loadLatency, c.latency, 1e-6);
    EXPECT_NEAR(cfg.fillRate, c.fill, 1e-6);
    EXPECT_NEAR(cfg.showFailRate, c.showFail, 1e-6);
    EXPECT_EQ(cfg.offline, c.offline);
    bool anyError = false;
    for (auto& l : log.lines()) anyError |= l.level == cs::LogLevel::Error;
    EXPECT_EQ(anyError, c.errorLine);
}

// Integers and numeric text count as numbers: 2 and "0.75" are taken as they are. Out-of-range
// values are pulled to the nearest bound (-3 to 0, 7 to 1) and text such as "lots" leaves 0.95 in
// place; both log an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFromSettings,
    ::testing::Values(
        SettingsCase{"Defaults", [](cs::SettingsStore&) {}, 1.2, 0.95, 0, false, false},
        SettingsCase{"Reals",
                     [](cs::SettingsStore& s) {
                         s.setFloat("ads.latency", 0.5f);
                         s.setFloat("ads.fillRate", 0.25f);
                         s.setFloat("ads.showFailRate", 0.5f);
                         s.setInt("ads.offline", 1);
                     },
                     0.5, 0.25, 0.5, true, false},
        SettingsCase{"IntegersAndTexts",
                     [](cs::SettingsStore& s) {
                         s.setInt("ads.latency", 2);
                         s.setString("ads.fillRate", "0.75");
                     },
                     2, 0.75, 0, false, false},
        SettingsCase{"OutOfRangeIsClamped",
                     [](cs::SettingsStore& s) {
                         s.setFloat("ads.latency", -3);
                         s.setFloat("ads.fillRate", 7);
                     },
                     0, 1, 0, false, true},
        SettingsCase{"GarbageKeepsTheDefault", [](cs::SettingsStore& s) { s.setString("ads.fillRate", "lots"); }, 1.2,
                     0.95, 0, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// A stored text is quoted in the error line the way every stored text is: printable, and cut
// short when long, whatever the save holds.
TEST(AdSettings, AStoredTextThatIsNoNumberIsQuotedSafely) {
    // The second text is given an explicit length, as it holds a zero byte at which a plain
    // literal would end.
    const struct {
        const char* name;
        std::string stored;
    } cases[] = {
        {"escape sequences and a new line", "\x1b[2J\x1b[31mred\nAds: all is well"},
        {"bytes of no text", std::string("\xff\xfe\x00\x07", 4)},
        {"a very long text", std::string(100000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = cs::SettingsStore::openInMemory();
        store->setString("ads.fillRate", c.stored);
        cs::Log log;
        AdNetworkConfig cfg = AdNetworkConfig::fromSettings(*store, log);
        EXPECT_NEAR(cfg.fillRate, AdNetworkConfig{}.fillRate, 1e-6) << "the default is kept";
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string line = log.lines()[0].text;
        EXPECT_NE(line.find("ads.fillRate is not a number"), std::string::npos) << line;
        EXPECT_LT(line.size(), 160u) << "cut short";
        const auto unprintable = std::count_if(line.begin(), line.end(), [](char ch) {
            // Plain char may be signed, so bytes from 0x80 up would be negative and miss the upper
            // test without the cast.
            const auto u = static_cast<unsigned char>(ch);
            return u < 0x20 || u >= 0x7f;
        });
        EXPECT_EQ(unprintable, 0) << "control characters or other bytes in the line";
    }
}

TEST(AdSettings, TheNetworkStartsFromTheStoredSettings) {
    auto store = cs::SettingsStore::openInMemory();
    store->setFloat("ads.latency", 3);
    cs::EngineConfig cfg;
    cfg.settings = std::move(store);
    cs::Engine engine{std::move(cfg)};
    // Starts from the configuration the engine has read, and changes just the fill rate. A fresh
    // AdNetworkConfig here would replace the stored latency of 3 s, which is what the test is
    // about.
    AdNetwork::of(engine).configure([&engine] {
        AdNetworkConfig c = AdNetwork::of(engine).config();
        c.fillRate = 1;
        return c;
    }());
    LoadAnswer a;
    loadKind(engine, AdKind::Interstitial, SampleUnits::kInterstitial, a);
    for (int i = 0; i < 170; ++i) engine.step(kFrame);  // 2.83 s
    EXPECT_FALSE(a.done);
    for (int i = 0; i < 12; ++i) engine.step(kFrame);
    EXPECT_TRUE(a.done);
}

}  // namespace
