// Every screen a player meets, drawn offscreen with the real renderer and looked at by the
// layout check: no texts over texts, texts inside their buttons and panels, no buttons over
// buttons, tap targets a finger can hit and labels that read against what is behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "content/Scenes.h"
#include "content/cases/PhoneModels.h"
#include "content/decor/CaseHolder.h"
#include "content/decor/GestureHint.h"
#include "content/modes/ModeTable.h"
#include "engine/headless/LayoutCheck.h"
#include "engine/render/DrawElements.h"
#include "engine/render/ScreenMapping.h"
#include "engine/headless/TestWorld.h"
#include "engine/platform/Settings.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/ScrollView.h"
#include "game/ads/AdsController.h"
#include "game/gallery/CaseGallery.h"
#include "game/gallery/GalleryScreen.h"
#include "engine/physics/Physics.h"
#include "game/shell/GameManager.h"
#include "game/tools/Injection.h"
#include "game/tools/TapToPop.h"
#include "game/scenes/PaintScene.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/UiManager.h"
#include "game/shop/DailyRewards.h"
#include "game/shop/DateTime.h"
#include "game/shop/FarmItem.h"
#include "game/shop/MainMenu.h"
#include "game/shop/UpgradeShop.h"
#include "sdk/ads/AdNetwork.h"

using namespace cs;

namespace {

// The whole game with the game's own pictures, drawn by an offscreen renderer of the
// reference size. The ad network answers quickly and has no frequency cap, so that every ad
// format can be put on screen when a case asks for it.
struct ScreenWorld : TestWorld {
    ScreenWorld() : TestWorld(options()) {
        content::registerScenes(engine().scenes());
        ads::AdNetworkConfig c = network().config();
        c.loadLatency = 0.2;
        c.fillRate = 1;
        c.interstitialInterval = 0;
        network().configure(c);
        renderer = sdl::makeOffscreenRenderer(720, 1280);
        if (renderer) engine().setRenderer(renderer.get());
    }
    ~ScreenWorld() { engine().setRenderer(nullptr); }
    static Options options() {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options o;
        o.seed = 1;
        o.assetDir = CS_ASSET_DIR;
        return o;
    }
    ads::AdNetwork& network() { return ads::AdNetwork::of(engine()); }
    bool loading() {
        LoadingBar* bar = findFirst<LoadingBar>(engine());
        return bar && bar->shown();
    }
    bool shown(const std::string& name) {
        Object* o = find(name);
        return o && o->visibleInTree();
    }
    // Lets pop-ins and slides finish.
    void settle(double seconds = 1.5) { runFor(seconds); }

    std::unique_ptr<sdl::SdlRenderer> renderer;
};

// From a fresh start through the privacy question to the shop front, a customer at the desk;
// the daily calendar that greets a first visit is closed unless it is what we look at.
bool toShop(ScreenWorld& w, bool keepCalendar = false) {
    w.load("Splash");
    if (!w.runUntil([&] { return w.shown("AcceptButton"); }, 10)) return false;
    w.settle(1);
    w.tap(*w.find("AcceptButton"));
    if (!w.runUntil([&] { return w.activeScene() == "MainMenu"; }, 15)) return false;
    w.settle(2);
    if (keepCalendar) return w.shown("CloseWindow");
    if (w.shown("CloseWindow")) w.pressBack();
    w.settle(5);
    return !w.shown("CloseWindow");
}

// The shop at these upgrade levels, with a customer at the desk and the speech bubble out.
bool shopAt(ScreenWorld& w, int floor, int wall, int items) {
    w.settings().setInt(UpgradeShop::floorPlayerPref, floor);
    w.settings().setInt(UpgradeShop::wallPlayerPref, wall);
    w.settings().setInt(UpgradeShop::itemsPlayerPref, items);
    if (!toShop(w)) return false;
    return w.runUntil([&] {
        MainMenu* menu = findFirst<MainMenu>(w.engine());
        Customer* c = menu ? menu->CurrentCustomer.get() : nullptr;
        return c && c->bubbleDialogue && c->bubbleDialogue->visibleInTree() && c->bubbleDialogue->localScale().x >= 0.999f;
    }, 15);
}

// The calendar on the day it offers: the day before was claimed a little over a day ago.
bool calendarOnDay(ScreenWorld& w, int day) {
    if (day > 1) {
        w.settings().setInt("LastReward", day - 1);
        w.settings().setString("LastRewardTime", datetime::format(datetime::fromClock(w.clock().now() - std::chrono::hours(25))));
    }
    if (!toShop(w, true)) return false;
    DailyRewards* calendar = DailyRewards::instance(w.engine());
    return calendar && calendar->availableReward == day;
}

// Taps a button (in the shop, or where the world is when `fromShop` is false) and waits for
// what it opens.
bool tapThenSee(ScreenWorld& w, const std::string& button, const std::string& shows, bool fromShop = true) {
    if (fromShop && !toShop(w)) return false;
    if (!w.shown(button)) return false;
    w.tap(*w.find(button));
    if (!w.runUntil([&] { return w.shown(shows); }, 10)) return false;
    w.settle();
    return true;
}

bool openDialogue(ScreenWorld& w, Ref<Object> UiManager::*which) {
    if (!toShop(w)) return false;
    UiManager* ui = findFirst<UiManager>(w.engine());
    if (!ui || !(ui->*which)) return false;
    ui->OpenDialogue((ui->*which).get());
    w.settle();
    return true;
}

bool fullScreenAd(ScreenWorld& w, const std::function<void(AdsController&)>& show, double into) {
    if (!toShop(w)) return false;
    AdsController* ads = findFirst<AdsController>(w.engine());
    if (!ads) return false;
    show(*ads);
    if (!w.runUntil([&] { return w.network().showing().has_value(); }, 5)) return false;
    w.settle(into);
    return true;
}

// `count` finished cases in the gallery, each the picture of a bare case of the spray scene, and
// the gallery opened from the shop; `openFirst` shows the newest large.
bool galleryWith(ScreenWorld& w, int count, bool openFirst = false) {
    if (!toShop(w)) return false;
    {
        TestWorld maker(ScreenWorld::options());
        content::registerScenes(maker.engine().scenes());
        auto renderer = sdl::makeOffscreenRenderer(720, 1280);
        if (!renderer) return false;
        maker.engine().setRenderer(renderer.get());
        maker.load("Spray");
        maker.step(2);
        Object* phone = maker.find("CompletePhone");
        std::string png = phone ? CaseGallery::of(maker.engine()).pictureOf(*phone) : "";
        maker.engine().setRenderer(nullptr);
        if (png.empty()) return false;
        for (int i = 0; i < count; ++i) CaseGallery::of(w.engine()).keepPaidCase(png, i % 5, 25 + i % 150, 1 + i % 3, [] {});
    }
    if (!tapThenSee(w, "GalleryButton", "GalleryCanvas", false)) return false;
    if (!w.runUntil([&] { return !w.loading(); }, 10)) return false;
    w.settle(2);
    if (!openFirst) return true;
    GalleryScreen* gallery = findFirst<GalleryScreen>(w.engine());
    if (!gallery || gallery->tileCount() == 0) return false;
    gallery->Open(0);
    w.settle();
    return gallery->largeTexture() != nullptr;
}

// A window furnished as far as it goes: every open item on each of the window's shelves, side
// by side (display units: the display is 680 x 600 around its middle).
std::string fullWindow() {
    std::string lines;
    const char* pictures[] = {"WindowPlant", "WindowCactus", "WindowLamp", "WindowPhoneStand",
                              "WindowBear", "WindowHeartSign", "WindowCandle", "WindowBalloons"};
    int i = 0;
    for (float y : {-2.4f, 2.4f})  // on the sill and on the glass shelf
        for (float x = -5.4f; x <= 5.5f; x += 2.7f) {
            char line[96];
            std::snprintf(line, sizeof line, "%.1f %.1f %s\n", x, y, pictures[i++ % 8]);
            lines += line;
        }
    return lines;
}

struct Screen {
    const char* name;
    std::function<bool(ScreenWorld&)> reach;
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};

// One line per screen.
const Screen kScreens[] = {
    {"privacy question", [](ScreenWorld& w) { w.load("Splash"); w.settle(3); return w.shown("AcceptButton"); }},
    {"daily calendar, day 1", [](ScreenWorld& w) { return calendarOnDay(w, 1); }},
    {"daily calendar, day 2", [](ScreenWorld& w) { return calendarOnDay(w, 2); }},
    {"daily calendar, day 3", [](ScreenWorld& w) { return calendarOnDay(w, 3); }},
    {"daily calendar, day 4", [](ScreenWorld& w) { return calendarOnDay(w, 4); }},
    {"daily calendar, day 5", [](ScreenWorld& w) { return calendarOnDay(w, 5); }},
    {"daily calendar, day 6", [](ScreenWorld& w) { return calendarOnDay(w, 6); }},
    {"daily calendar, day 7", [](ScreenWorld& w) { return calendarOnDay(w, 7); }},
    {"daily calendar, day 7 claimed", [](ScreenWorld& w) {
         return calendarOnDay(w, 7) && tapThenSee(w, "ClaimButton", "RewardPanel", false);
     }},
    {"daily calendar, waiting for tomorrow", [](ScreenWorld& w) {
         w.settings().setInt("LastReward", 1);
         w.settings().setString("LastRewardTime", datetime::format(datetime::fromClock(w.clock().now())));
         if (!toShop(w)) return false;
         return tapThenSee(w, "DailyRewardButton", "DailyRewardCanvas", false);
     }},
    {"upgrade panel", [](ScreenWorld& w) { return tapThenSee(w, "UpgradeButton", "UpgradePanel"); }},
    {"upgrade panel with coins", [](ScreenWorld& w) {
         GameManager::Instance(w.engine()).AddCoins(5000);
         return tapThenSee(w, "UpgradeButton", "UpgradePanel");
     }},
    {"upgrade panel at the last levels", [](ScreenWorld& w) {
         for (const char* key : {UpgradeShop::floorPlayerPref, UpgradeShop::wallPlayerPref, UpgradeShop::itemsPlayerPref})
             w.settings().setInt(key, 9);
         return tapThenSee(w, "UpgradeButton", "UpgradePanel");
     }},
    {"shop with its window furnished", [](ScreenWorld& w) {
         w.settings().setString(ShopWindowDisplay::kKey, fullWindow());
         return shopAt(w, 9, 9, 9);
     }},
    {"shop window", [](ScreenWorld& w) { return tapThenSee(w, "ShopWindowButton", "ShopWindowPanel"); }},
    {"shop window full, the shelf slid to its locked things", [](ScreenWorld& w) {
         w.settings().setString(ShopWindowDisplay::kKey, fullWindow());
         if (!tapThenSee(w, "ShopWindowButton", "ShopWindowPanel")) return false;
         Object* shelf = w.find("Shelf");
         if (!shelf || !shelf->get<ScrollView>()) return false;
         // Far along, where no badge is cut by the screen's edge.
         shelf->get<ScrollView>()->setHorizontalNormalizedPosition(0.908f);
         w.settle(0.5);
         return true;
     }},
    {"settings", [](ScreenWorld& w) { return tapThenSee(w, "SettingsButton", "SettingsDialogue"); }},
    {"free coins", [](ScreenWorld& w) { return tapThenSee(w, "FreeCoinsButton", "WatchVideoDialogue"); }},
    {"need more coins", [](ScreenWorld& w) { return tapThenSee(w, "UpgradeButton", "UpgradePanel") && tapThenSee(w, "BuyFloor", "RewardedVideoPanel", false); }},
    {"rate us", [](ScreenWorld& w) { return openDialogue(w, &UiManager::rate_us_dialogue); }},
    {"leave the game", [](ScreenWorld& w) { return openDialogue(w, &UiManager::exit_dialogue); }},
    {"interstitial ad", [](ScreenWorld& w) { return fullScreenAd(w, [](AdsController& a) { a.ShowInterstitialAd(); }, 1); }},
    {"interstitial ad, closable", [](ScreenWorld& w) { return fullScreenAd(w, [](AdsController& a) { a.ShowInterstitialAd(); }, 4); }},
    {"rewarded video", [](ScreenWorld& w) { return fullScreenAd(w, [](AdsController& a) { a.ShowRewardedAd([] {}); }, 1); }},
    {"rewarded video, earned", [](ScreenWorld& w) { return fullScreenAd(w, [](AdsController& a) { a.ShowRewardedAd([] {}); }, 7); }},
    {"rewarded video, asked before it is cut short", [](ScreenWorld& w) {
         if (!fullScreenAd(w, [](AdsController& a) { a.ShowRewardedAd([] {}); }, 1)) return false;
         w.tap(*w.find("SkipButton"));
         w.settle(0.5);
         return w.shown("LeaveQuestion");
     }},
    {"app-open ad", [](ScreenWorld& w) { return fullScreenAd(w, [](AdsController& a) { a.ShowAppOpenAd(); }, 1); }},
    {"gallery, empty", [](ScreenWorld& w) { return galleryWith(w, 0); }},
    {"gallery, one case", [](ScreenWorld& w) { return galleryWith(w, 1); }},
    {"gallery, seven cases", [](ScreenWorld& w) { return galleryWith(w, 7); }},
    {"gallery, 200 cases", [](ScreenWorld& w) { return galleryWith(w, 200); }},
    {"gallery, a case shown large", [](ScreenWorld& w) { return galleryWith(w, 7, true); }},
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

// Writes the frame where a person can look at it when CS_LAYOUT_SHOTS names a folder.
void keepShot(ScreenWorld& w, const std::string& name) {
    const char* dir = std::getenv("CS_LAYOUT_SHOTS");
    if (!dir) return;
    std::string file = name;
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    w.engine().render();
    w.renderer->savePng((std::filesystem::path(dir) / (file + ".png")).string());
}

void expectClean(ScreenWorld& w, const std::string& screen, LayoutCheck::Rules rules = {}) {
    keepShot(w, screen);
    LayoutCheck check(w.engine(), *w.renderer, rules);
    std::vector<std::string> faults = check.run();
    EXPECT_TRUE(faults.empty()) << screen << ":\n" << joined(faults);
}

// Where an object's own rectangle, or a part of it (local units around its pivot), is on screen.
Rect onScreen(ScreenWorld& w, const Object& o, Rect local) { return screenBox(ScreenMapping::of(o, w.engine().camera()), local); }
Rect onScreen(ScreenWorld& w, const Object& o) { return onScreen(w, o, o.localRect()); }
Vec2 centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
bool apart(Rect a, Rect b) { return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y; }
bool within(Rect inner, Rect outer, float margin) {
    return inner.x >= outer.x + margin && inner.y >= outer.y + margin && inner.x + inner.w <= outer.x + outer.w - margin &&
           inner.y + inner.h <= outer.y + outer.h - margin;
}

// The customer's case lies centred on the cutting mat, its body on the mat's face and clear of
// the sticker tray, shown or not; brought closer for popping it comes down clear of the prompt
// line, and the other checks of the step hold it.
void expectCaseOnTheMat(ScreenWorld& w, const std::string& screen) {
    Object* holder = w.find("CompletePhone");
    Object* mat = w.find("Mat");
    Object* tray = w.find("Tray");
    ASSERT_TRUE(holder && mat && tray) << screen;
    const int phone = GameManager::Instance(w.engine()).selectedPhone;
    const content::PhoneModel& m = content::kPhoneModels[static_cast<size_t>(phone >= 0 && phone < 10 ? phone : 0)];
    const Rect body = onScreen(w, *holder, {-m.width / 2.f, -m.height / 2.f, static_cast<float>(m.width), static_cast<float>(m.height)});
    const Rect face = onScreen(w, *mat, {-290, -270, 580, 540});  // the mat picture's face
    const Vec2 c = centre(body), f = centre(face);
    EXPECT_NEAR(c.x, f.x, 3) << screen << ": the case sits in the middle of the mat";
    if (std::abs(holder->localScale().x - content::kCaseScale) > 1e-3f) return;
    EXPECT_NEAR(c.y, f.y, 3) << screen << ": the case sits in the middle of the mat";
    EXPECT_TRUE(within(body, face, 12)) << screen << ": the case lies on the mat with room around it";
    EXPECT_TRUE(apart(body, onScreen(w, *tray))) << screen << ": the case is clear of the sticker tray";
}

// Each step of a case says what to do, in its one prompt line, and the hint hand has the step's
// first gesture to show (it shows it while the player's finger is off the screen).
void expectPromptAndHint(ScreenWorld& w, const std::string& screen) {
    Object* line = w.find("StepPrompt");
    ASSERT_TRUE(line && line->visibleInTree()) << screen << ": no prompt";
    EXPECT_FALSE(line->get<Text>()->text.empty()) << screen << ": an empty prompt";
    Object* hand = w.find("DragHint");
    content::GestureHint* hint = hand ? hand->get<content::GestureHint>() : nullptr;
    ASSERT_NE(hint, nullptr) << screen;
    EXPECT_NE(hint->kind, content::GestureHint::Kind::None) << screen << ": no gesture to show";
    EXPECT_TRUE(hint->target) << screen << ": the hint has nothing to show the gesture on";
}

// Every object of the active scene, depth first.
void eachObject(ScreenWorld& w, const std::function<void(Object&)>& visit) {
    auto walk = [&](auto&& self, Object& o) -> void {
        visit(o);
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : w.engine().scenes().active().roots()) walk(walk, *root);
}

// The on-screen width and height of a box in an object's local space (rotation included).
Vec2 sidesOnScreen(ScreenWorld& w, const Object& o, Vec2 centre, Vec2 size) {
    auto at = [&](float x, float y) { return w.screenOfWorld(o.localToWorld({centre.x + x, centre.y + y, 0})); };
    return {(at(size.x / 2, 0) - at(-size.x / 2, 0)).length(), (at(0, size.y / 2) - at(0, -size.y / 2)).length()};
}

// The targets that are not buttons: the bubbles still to pop and the cells still to fill. Each
// touch area is a finger wide at the reference size; where areas overlap the nearest target
// wins, so a bubble's own centre pops that bubble.
void expectFingerWideTargets(ScreenWorld& w, const std::string& screen) {
    const float finger = 0.88f * (w.screenOfCanvas({0, 100}).y - w.screenOfCanvas({0, 0}).y);
    eachObject(w, [&](Object& o) {
        if (!o.visibleInTree()) return;
        if (tapToPop* bubble = o.get<tapToPop>(); bubble && !bubble->popped() && o.get<Image>()->takesPointer) {
            const Rect r = o.localRect();
            const Vec2 sides = sidesOnScreen(w, o, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h});
            EXPECT_GE(std::min(sides.x, sides.y), finger - 0.5f) << screen << ": bubble " << objectPath(o);
            EXPECT_EQ(tapToPop::nearestAt(o, o.position()), bubble) << screen << ": a neighbour takes the middle of " << objectPath(o);
        }
        if (const FlatBox* box = o.get<FlatBox>(); box && box->enabled() && o.tag == Injection::kCellTag) {
            const Vec2 sides = sidesOnScreen(w, o, box->center.xy(), box->size.xy());
            EXPECT_GE(std::min(sides.x, sides.y), finger - 0.5f) << screen << ": cell " << objectPath(o);
        }
    });
}

}  // namespace

// The gallery's header: the title hangs under the background's bunting (which dips to 118 px
// from the top in its middle), on one line with the close badge, above the tiles.
TEST(GalleryHeader, TheTitleHangsUnderTheBuntingBesideTheCloseBadge) {
    ScreenWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    ASSERT_TRUE(galleryWith(w, 7));
    const float scale = w.renderer->size().y / 1280.f;  // viewport pixels per reference pixel
    const Rect title = textScreenBox(*w.renderer, w.engine().camera(), *w.find("Title")->get<Text>());
    const Rect close = onScreen(w, *w.find("CloseGallery"));
    const Rect view = onScreen(w, *w.find("GalleryView"));
    const float screenTop = w.renderer->size().y;  // screen y grows upward
    EXPECT_GE((screenTop - (title.y + title.h)) / scale, 122) << "under the bunting";
    EXPECT_GE(title.y, view.y + view.h) << "above the tiles";
    EXPECT_NEAR(centre(close).y, centre(title).y, 8 * scale) << "the close badge on the title's line";
    EXPECT_LE(title.x + title.w, close.x) << "beside it";
}

class EveryScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, ReadsCleanly) {
    ScreenWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    ASSERT_TRUE(GetParam().reach(w)) << "could not reach " << GetParam().name;
    expectClean(w, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Layout, EveryScreen, ::testing::ValuesIn(kScreens), [](const ::testing::TestParamInfo<Screen>& p) {
    std::string n = p.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// The shop front at every stage of progress: each upgrade track at levels 0, 3, 6 and 9, in
// every combination, a customer at the desk with the speech bubble out.
struct Levels {
    int floor, wall, items;
    friend void PrintTo(const Levels& l, std::ostream* out) { *out << l.floor << "/" << l.wall << "/" << l.items; }
};
class EveryShopStage : public ::testing::TestWithParam<Levels> {};

TEST_P(EveryShopStage, ReadsCleanly) {
    const Levels l = GetParam();
    ScreenWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    ASSERT_TRUE(shopAt(w, l.floor, l.wall, l.items));
    expectClean(w, "shop floor " + std::to_string(l.floor) + " walls " + std::to_string(l.wall) + " items " +
                       std::to_string(l.items));
}

std::vector<Levels> everyStage() {
    std::vector<Levels> out;
    for (int floor : {0, 3, 6, 9})
        for (int wall : {0, 3, 6, 9})
            for (int items : {0, 3, 6, 9}) out.push_back({floor, wall, items});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Layout, EveryShopStage, ::testing::ValuesIn(everyStage()), [](const ::testing::TestParamInfo<Levels>& p) {
    return "floor" + std::to_string(p.param.floor) + "_walls" + std::to_string(p.param.wall) + "_items" +
           std::to_string(p.param.items);
});

// Every mode that the autoplay can play, looked at in each step, in the add-ons, on the
// loading overlay and in the reward dialogue; each mode with two of the ten phones, so that
// every phone's case is looked at once.
struct Decorating {
    std::string mode;
    int phone;
    friend void PrintTo(const Decorating& d, std::ostream* out) { *out << d.mode << " phone " << d.phone; }
};
class EveryDecoratingStep : public ::testing::TestWithParam<Decorating> {};

TEST_P(EveryDecoratingStep, ReadsCleanly) {
    const content::ModeRow* row = content::modeById(GetParam().mode);
    ASSERT_NE(row, nullptr);
    ScreenWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    ASSERT_TRUE(toShop(w));
    app::Autoplay& player = app::Autoplay::attach(w.engine(), false, row);
    std::string mode = std::string(row->id) + " phone " + std::to_string(GetParam().phone);

    ASSERT_TRUE(w.runUntil([&] { return w.loading(); }, 30));
    w.settle(1);
    expectClean(w, mode + " loading overlay");

    ASSERT_TRUE(w.runUntil([&] { return w.activeScene() == "ModeSelection" && !w.loading(); }, 30));
    w.settle(1);
    expectClean(w, mode + " mode selection");
    GameManager::Instance(w.engine()).selectedPhone = GetParam().phone;  // the case the scene is built for

    ASSERT_TRUE(w.runUntil([&] { return w.activeScene() == row->scene && !w.loading(); }, 30));
    for (size_t step = 0; step <= row->checklist.size(); ++step) {
        bool reached = w.runUntil([&] {
            PaintScene* s = findFirst<PaintScene>(w.engine());
            return (s && s->toolsCounter >= static_cast<int>(step)) || w.shown("WinDialogue");
        }, 120);
        ASSERT_TRUE(reached) << mode << " step " << step;
        if (w.shown("WinDialogue")) break;
        w.runUntil([&] { return !w.network().showing(); }, 15);  // the autoplay closes an ad
        w.settle(1.2);
        expectClean(w, mode + " step " + std::to_string(step));
        expectCaseOnTheMat(w, mode + " step " + std::to_string(step));
        expectFingerWideTargets(w, mode + " step " + std::to_string(step));
        expectPromptAndHint(w, mode + " step " + std::to_string(step));
        // A button that comes in later in the step (pop-it's skip, with the last few bubbles).
        auto stepOver = [&] {
            PaintScene* s = findFirst<PaintScene>(w.engine());
            return !s || s->toolsCounter > static_cast<int>(step) || w.shown("WinDialogue");
        };
        for (const char* late : {"SkipPop"})
            if (w.find(late) && w.runUntil([&] { return w.shown(late) || stepOver(); }, 60) && w.shown(late)) {
                w.settle(0.4);
                expectClean(w, mode + " step " + std::to_string(step) + " with " + late);
            }
    }
    ASSERT_TRUE(w.runUntil([&] { return w.shown("WinDialogue"); }, 120));
    destroy(player);  // the player stops to look at the reward
    w.runUntil([&] { return !w.network().showing(); }, 15);
    if (w.network().showing()) w.network().closeShowingAd();
    w.settle(2);
    expectClean(w, mode + " win dialogue");
}

std::vector<Decorating> decoratingRuns() {
    std::vector<std::string> ids;
    for (const content::ModeRow& row : content::modeRows())
        if (row.build && app::driverFor(row)) ids.push_back(row.id);
    std::vector<Decorating> runs;
    const int phones = static_cast<int>(content::kPhoneModels.size());
    for (int phone = 0; phone < phones && !ids.empty(); ++phone)
        runs.push_back({ids[static_cast<size_t>(phone) % ids.size()], phone});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Layout, EveryDecoratingStep, ::testing::ValuesIn(decoratingRuns()),
                         [](const ::testing::TestParamInfo<Decorating>& p) { return p.param.mode + "_phone" + std::to_string(p.param.phone); });
