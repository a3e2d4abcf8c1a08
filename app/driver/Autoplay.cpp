#include "app/driver/Autoplay.h"

#include <cmath>

#include "app/driver/ModeDrivers.h"
#include "app/driver/ShopFrontDriver.h"
#include "content/modes/ModeTable.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingBar.h"
#include "game/tools/ToolController.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::app {

namespace {
constexpr double kThink = 0.35;  // a player's pause between two actions

// Questions the back key asks, and the answer that keeps the game going.
struct Answer {
    const char* dialogue;
    const char* button;
    const char* said;
};
constexpr Answer kAnswers[] = {
    {"LeaveCaseDialogue", "LeaveNo", "stays with the case"},
    {"ExitDialogue", "ExitNo", "stays in the game"},
};

}  // namespace

Autoplay& Autoplay::attach(Engine& engine, bool claimDouble, const content::ModeRow* onlyMode) {
    Scene& keep = engine.scenes().kept();
    keep.live = true;
    Autoplay& a = keep.create("Autoplay").add<Autoplay>();
    a.claimDouble = claimDouble;
    a.onlyMode = onlyMode;
    return a;
}

void Autoplay::onStart() { run(Play()); }

void Autoplay::log(const std::string& what) const { engine().log().info("Autoplay: " + what); }

Object* Autoplay::find(const std::string& name) const {
    Engine& e = engine();
    if (Object* o = e.scenes().active().find(name)) return o;
    return e.scenes().kept().find(name);
}

bool Autoplay::shown(const std::string& name) const {
    Object* o = find(name);
    return o && o->visibleInTree();
}

bool Autoplay::toolReady(const std::string& name) const {
    Object* o = find(name);
    if (!o || !o->visibleInTree()) return false;
    ToolController* tc = o->get<ToolController>();
    return tc && tc->isDraggable;
}

Vec2 Autoplay::screenOf(const Object& o) const { return engine().camera().worldToScreen(o.position()).xy(); }

Routine Autoplay::TapAt(Vec2 screen) {
    engine().input().pointerDown(screen);
    co_await nextFrame();
    co_await nextFrame();
    engine().input().pointerUp(screen);
    co_await waitRealtime(kThink);
}

Routine Autoplay::Tap(Object& target) { co_await TapAt(screenOf(target)); }

Routine Autoplay::Tap(const std::string& name) {
    if (!shown(name)) co_return;
    co_await TapAt(screenOf(*find(name)));
}

void Autoplay::liftFinger() {
    if (engine().input().pointerHeld()) engine().input().pointerUp(engine().input().pointerPosition());
}

Routine Autoplay::Drag(Vec2 from, Vec2 to, double seconds) {
    engine().input().pointerDown(from);
    co_await nextFrame();
    int frames = std::max(2, static_cast<int>(seconds * 60));
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        engine().input().pointerMove(from + (to - from) * t);
        co_await nextFrame();
    }
    engine().input().pointerUp(to);
    co_await waitRealtime(kThink);
}

// Each pass looks at the screen and takes one step; a step that outlives its scene is dropped
// (its objects are gone) and the next pass starts over in the scene on show.
Routine Autoplay::Play() {
    log("started");
    for (;;) {
        co_await nextFrame();
        const uint64_t loads = engine().scenes().loads();
        if (loads != seenLoads_) {
            seenLoads_ = loads;
            if (stepping_) {
                stopRoutine(step_);
                stepping_ = false;
                liftFinger();
            }
            if (paid_) {  // the reward was taken and the game went on: the case is done
                paid_ = false;
                ++casesFinished;
                visitedUpgrades_ = false;  // new coins: look at the upgrades again
            }
            stickerPlaced_ = keyChainPlaced_ = false;
            notes_.clear();
        }
        if (stepping_) continue;
        stepping_ = true;
        step_ = run(Step());
    }
}

Routine Autoplay::Step() {
    if (ads::AdNetwork::of(engine()).showing()) co_await WatchAd();
    else co_await HandleScene();
    stepping_ = false;
}

// Interstitials are closed once their close button shows; rewarded videos are watched to the
// end; app-open ads are left with "Continue to app".
Routine Autoplay::WatchAd() {
    log("watching an ad");
    for (;;) {
        auto ad = ads::AdNetwork::of(engine()).showing();
        if (!ad) co_return;
        Object* ads = engine().scenes().kept().find("AdsCanvas");
        Object* close = nullptr;
        if (ads)
            for (const char* name : {"CloseButton", "ContinueButton"}) {
                Object* c = ads->findDeep(name);
                // The rewarded video's own close shows only when the reward is earned.
                if (c && c->visibleInTree()) close = c;
            }
        if (close) {
            co_await Tap(*close);
            co_return;
        }
        co_await waitRealtime(0.25);
    }
}

Routine Autoplay::HandleScene() {
    std::string scene = engine().scenes().activeName();
    if (scene != lastScene_) {
        lastScene_ = scene;
        log("in " + scene);
        co_await waitRealtime(0.5);
        co_return;
    }
    for (const Answer& a : kAnswers)
        if (shown(a.dialogue) && shown(a.button)) {
            log(a.said);
            co_await Tap(a.button);
            co_return;
        }
    if (scene == "Splash") {
        co_await Tap("AcceptButton");
    } else if (scene == "MainMenu" || scene == "1_MainMenu") {
        co_await ShopFront();
    } else if (scene == "ModeSelection") {
        co_await PickMode();
    } else if (scene == "Gallery") {
        co_await lookAtGallery(*this);
    } else if (const content::ModeRow* mode = content::modeByScene(scene); mode && driverFor(*mode)) {
        co_await Decorate(*mode);
    } else if (shown("BackButton")) {
        co_await Tap("BackButton");
        co_await waitRealtime(3.5);
    }
}

Routine Autoplay::ShopFront() {
    if (shown("DailyRewardCanvas")) {
        co_await playDailyCalendar(*this);
        co_return;
    }
    if (!noted("window") && shown("ShopWindowButton")) {
        note("window");
        co_await furnishShopWindow(*this);
        co_return;
    }
    // Now and then (after every other case) a look at the finished cases.
    if (!noted("gallery") && casesFinished % 2 == 1 && shown("GalleryButton")) {
        note("gallery");
        log("opens the gallery");
        co_await Tap(*find("GalleryButton"));
        co_await waitRealtime(3.6);
        co_return;
    }
    if (shown("RateUsDialogue") && shown("LaterButton")) {
        co_await Tap("LaterButton");
        co_await waitRealtime(1.2);
        co_return;
    }
    if (!visitedUpgrades_ && shown("UpgradeButton")) {
        visitedUpgrades_ = true;
        log("opens the upgrade panel");
        co_await Tap("UpgradeButton");
        co_await waitRealtime(3.6);
        // Buy what the coins allow, cheapest row first; a short balance offers a video.
        for (const char* buy : {"BuyItems", "BuyFloor", "BuyWall"}) {
            for (int tries = 0; tries < 9 && shown(buy); ++tries) {
                int before = GameManager::Instance(engine()).GetCoinsValue();
                co_await Tap(buy);
                if (shown("RewardedVideoPanel")) {
                    co_await Tap("CloseRewarded");
                    break;
                }
                if (GameManager::Instance(engine()).GetCoinsValue() == before) break;  // at the last level
                log(std::string("bought an upgrade: ") + buy);
            }
        }
        co_await Tap("CloseUpgrade");
        co_await waitRealtime(3.6);
        co_return;
    }
    if (shown("TapToStart")) {
        log("takes the order");
        co_await Tap("TapToStart");
        co_await waitRealtime(4.5);
    }
}

// Sweeps the finger over the case in rows so the tool's tip covers it, until the tool is done.
Routine Autoplay::PaintCase(Ref<Object> phoneCase, Ref<Object> painting, Vec2 fingerOffset) {
    if (!phoneCase || !painting) co_return;
    Camera& cam = engine().camera();
    Vec3 centre = phoneCase->position();
    Vec2 half = phoneCase->worldScale();
    Vec2 size = phoneCase->rectSize();
    float halfW = size.x * half.x / 2, halfH = size.y * half.y / 2;  // world units
    Vec2 topLeft = cam.worldToScreen({centre.x - halfW, centre.y + halfH, 0}).xy();
    Vec2 bottomRight = cam.worldToScreen({centre.x + halfW, centre.y - halfH, 0}).xy();
    float rowStep = 24;  // pixels
    bool right = true;
    engine().input().pointerDown(Vec2{topLeft.x, topLeft.y} + fingerOffset);
    co_await nextFrame();
    for (float y = topLeft.y - 10; y > bottomRight.y && painting && painting->visibleInTree(); y -= rowStep) {
        float from = right ? topLeft.x + 6 : bottomRight.x - 6, to = right ? bottomRight.x - 6 : topLeft.x + 6;
        for (int i = 0; i <= 12; ++i) {
            float x = from + (to - from) * static_cast<float>(i) / 12.f;
            engine().input().pointerMove(Vec2{x, y} + fingerOffset);
            co_await nextFrame();
        }
        right = !right;
    }
    engine().input().pointerUp(Vec2{bottomRight.x, bottomRight.y} + fingerOffset);
    co_await waitRealtime(0.8);
}

Routine Autoplay::PlaceDecoration(Ref<Object> entry, Ref<Object> phoneCase, Vec2 canvasOffset) {
    if (!entry || !phoneCase) co_return;
    Vec2 target = screenOf(*phoneCase) + canvasOffset * engine().camera().pixelsPerUnit() / 128.f;
    co_await Drag(screenOf(*entry), target, 0.5);
    co_await waitRealtime(0.4);
    // The new decoration is the last one on the case; fix it with its Done badge.
    Object* layer = find("StickersLayer");
    if (!layer || layer->childCount() == 0) co_return;
    Object& deco = layer->child(layer->childCount() - 1);
    if (Object* done = deco.findDeep("Done"); done && done->visibleInTree()) co_await Tap(*done);
}

// The mode the player takes: the given one, or the next one with a driver in the order of the
// cards.
Routine Autoplay::PickMode() {
    std::span<const content::ModeRow> rows = content::modeRows();
    const content::ModeRow* pick = onlyMode;
    for (size_t i = 0; !pick && i < rows.size(); ++i) {
        const content::ModeRow& row = rows[(nextMode_ + i) % rows.size()];
        if (driverFor(row)) {
            pick = &row;
            nextMode_ = static_cast<size_t>(content::modeNumber(row)) + 1;
        }
    }
    if (!pick) co_return;
    std::string card = content::modeCardName(*pick);
    if (!shown(card)) co_return;
    log(std::string("picks the ") + pick->id + " mode");
    co_await Tap(card);
    co_await waitRealtime(3.5);
}

// The mode's own steps first; then the add-on panel, the key-chain and the reward, which every
// mode shares.
Routine Autoplay::Decorate(const content::ModeRow& mode) {
    Ref<Object> phoneCase = find("PhoneCase");
    if (!phoneCase) co_return;
    Routine own = driverFor(mode)(*this);
    if (!own.await_ready()) {
        co_await own;
    } else if (shown("AddOns") && shown("TickButton")) {
        co_await AddOns(phoneCase);
    } else if (shown("KeyChainGrid") && !keyChainPlaced_) {
        log("hangs a key-chain");
        co_await PlaceDecoration(find("KeyChain3"), phoneCase, {40, 180});
        keyChainPlaced_ = true;
    } else if (shown("WinDialogue")) {
        co_await FinishCase(mode.scene);
    }
}

Routine Autoplay::AddOns(Ref<Object> phoneCase) {
    if (!stickerPlaced_) {
        log("places a sticker");
        co_await Tap("AddOn0");
        co_await PlaceDecoration(find("Sticker2"), phoneCase, {-50, 90});
        co_await Tap("AddOn1");
        co_await PlaceDecoration(find("Sticker4"), phoneCase, {60, -110});
        // A little doodle with the marker.
        co_await Tap("AddOn2");
        co_await Tap("MarkerColour1");
        if (!phoneCase) co_return;
        Vec2 c = screenOf(*phoneCase);
        engine().input().pointerDown(c + Vec2{-60, -40});
        co_await nextFrame();
        for (int i = 0; i <= 40; ++i) {
            float t = static_cast<float>(i) / 40.f;
            engine().input().pointerMove(c + Vec2{-60 + 120 * t, -40 + 30.f * std::sin(t * 12.f)});
            co_await nextFrame();
        }
        engine().input().pointerUp(c + Vec2{60, -40});
        co_await waitRealtime(kThink);
        stickerPlaced_ = true;
    }
    log("finishes the add-ons");
    co_await Tap("TickButton");
}

// Doubles the coins with a video (or declines) and waits for the way back to the shop.
Routine Autoplay::FinishCase(std::string scene) {
    if (claimDouble && shown("ClaimDoubleButton")) {
        co_await waitRealtime(1.0);
        log("claims double coins");
        co_await Tap("ClaimDoubleButton");
        co_await waitRealtime(1.0);
        // No video to watch: the decline button is the way out.
        LoadingBar* overlay = findFirst<LoadingBar>(engine());
        if (!ads::AdNetwork::of(engine()).showing() && engine().scenes().activeName() == scene &&
            shown("NoThanksButton") && !(overlay && overlay->shown()))
            co_await Tap("NoThanksButton");
    } else if (shown("NoThanksButton")) {
        log("declines the video");
        co_await Tap("NoThanksButton");
    } else {
        co_return;
    }
    // Paid: the loading overlay leads back to the shop (a video may still be on screen); the
    // case counts as finished when the scene changes.
    paid_ = true;
    for (int i = 0; i < 40; ++i) {
        if (ads::AdNetwork::of(engine()).showing()) co_await WatchAd();
        co_await waitRealtime(0.25);
    }
}

}  // namespace cs::app
