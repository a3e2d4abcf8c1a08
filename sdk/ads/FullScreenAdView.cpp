#include "sdk/ads/FullScreenAdView.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdUi.h"
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {

constexpr Color kInk = Color::rgb(0x3A2A4D);
constexpr Color kBackdrop = Color::rgb(0x1B1330, 0.96f);
const Sprite kClose{"ui/badge_close.svg"};
const Sprite kPill{"ui/button_pill_mint.svg"};
const Sprite kPinkPill{"ui/button_pill_pink.svg"};

std::function<void()> closer(const std::weak_ptr<AdNetwork>& weak) {
    return [weak] {
        if (auto n = weak.lock()) n->closeShowingAd();
    };
}

std::function<void()> clicker(const std::weak_ptr<AdNetwork>& weak) {
    return [weak] {
        if (auto n = weak.lock()) n->clickShowingAd();
    };
}

void buildCreative(Object& root, FullScreenAdView& view, const SampleCreative& c, const std::weak_ptr<AdNetwork>& net) {
    // The creative itself: tapping it is a click on the ad.
    // The pictures leave a title plaque at the top, a strip for the tagline and a button shape
    // near the bottom; the texts go there.
    Image& picture = adButton(root, "Picture", c.fullScreenPicture, {0, 0}, {720, 1280}, clicker(net));
    view.illustration = &picture.object();
    adText(root, "Product", c.product, {0, 458}, {540, 110}, 50, kInk);
    adText(root, "Tagline", c.tagline, {0, -465}, {480, 40}, 26, kInk);
    Image& cta = adButton(root, "InstallButton", Sprite{}, {0, -558}, {440, 110}, clicker(net));
    cta.color = {1, 1, 1, 0};  // the picture draws the button; this takes the tap
    adText(cta.object(), "Label", "Install", {0, 0}, {440, 110}, 44, kInk);
}

void buildInterstitialChrome(Object& root, FullScreenAdView& view, const std::weak_ptr<AdNetwork>& net) {
    view.countdown = &adText(root, "Countdown", "", {290, 580}, {90, 90}, 40, kInk);
    view.closeButton = &adButton(root, "CloseButton", kClose, {290, 580}, {88, 88}, closer(net)).object();
}

// Shows or hides an object of the view; for the buttons' taps.
std::function<void()> shower(Object& o, bool on) {
    Ref<Object> target(&o);
    return [target, on] {
        if (target) target->setVisible(on);
    };
}

// A card's title on its pink head band, white in an ink outline, as the game's own dialogues
// title theirs.
Text& cardTitle(Object& card, const std::string& name, const std::string& title) {
    Text& t = adText(card, name, title, {0, 178}, {520, 70}, 44, Color{1, 1, 1, 1});
    t.outlineColor = kInk;
    t.outlineWidth = 4;
    return t;
}

// Asked before a rewarded video is cut short: the reward goes with it.
Object& buildLeaveQuestion(Object& root, const std::weak_ptr<AdNetwork>& net) {
    Image& dim = adImage(root, "LeaveQuestion", Sprite{}, {0, 0}, {720, 1280}, kInk.withAlpha(0.6f));
    dim.toScreenEdges = true;
    dim.takesPointer = true;
    Image& card = adImage(dim.object(), "Card", Sprite{"ui/panel_small.svg"}, {0, 0}, {600, 460});
    cardTitle(card.object(), "Question", "Close the video?");
    adText(card.object(), "Warning", "You will lose your reward.", {0, 75}, {520, 60}, 32, kInk);
    Image& stay = adButton(card.object(), "KeepWatchingButton", kPill, {0, -25}, {360, 100}, shower(dim.object(), false));
    adText(stay.object(), "Label", "Keep watching", {0, 0}, {340, 100}, 36, kInk);
    Image& leave = adButton(card.object(), "LeaveButton", kPinkPill, {0, -145}, {300, 90}, closer(net));
    adText(leave.object(), "Label", "Close video", {0, 0}, {280, 90}, 32, kInk);
    dim.object().setVisible(false);
    return dim.object();
}

void buildRewardedChrome(Object& root, FullScreenAdView& view, const std::weak_ptr<AdNetwork>& net) {
    // The video's timer: a rounded bar along the top, between the tag and the skip button,
    // and "Reward in N" on a dark plaque below it, readable over any picture.
    Image& back = adImage(root, "ProgressBack", Sprite{"ui/progress_frame.svg"}, {0, 588}, {380, 44});
    Image& fill = adImage(back.object(), "ProgressFill", Sprite{"ui/progress_fill.svg"}, {0, 0}, {368, 32});
    fill.filled = true;
    fill.fillAmount = 0;
    view.progressFill = &fill;
    Image& plaque = adImage(root, "RewardInPlaque", Sprite{"ui/toast_pill.svg"}, {0, 546}, {260, 40});
    view.countdown = &adText(plaque.object(), "RewardIn", "", {0, 1}, {240, 38}, 28, Color{1, 1, 1, 1});
    view.countdownPlaque = &plaque.object();
    // An early X: asks first, as the reward is lost.
    view.leaveQuestion = &buildLeaveQuestion(root, net);
    view.skipButton = &adButton(root, "SkipButton", kClose, {290, 580}, {88, 88}, shower(*view.leaveQuestion, true)).object();

    // The end card: the video dims behind a rounded panel.
    Image& dim = adImage(root, "RewardEarned", Sprite{}, {0, 0}, {720, 1280}, kInk.withAlpha(0.6f));
    dim.toScreenEdges = true;
    dim.takesPointer = true;
    Image& card = adImage(dim.object(), "Card", Sprite{"ui/panel_small.svg"}, {0, 0}, {600, 460});
    cardTitle(card.object(), "Title", "Reward earned!");
    Image& close = adButton(card.object(), "CloseButton", kPill, {0, -30}, {320, 110}, closer(net));
    adText(close.object(), "Label", "Close", {0, 0}, {320, 110}, 40, kInk);
    view.rewardEarned = &dim.object();
    view.closeButton = &close.object();
}

void buildWelcomeBackChrome(Object& root, const std::weak_ptr<AdNetwork>& net) {
    // The app's own bar takes the head of the screen, above the product's plaque, so the
    // picture's Install button stays in sight and takes its taps; the ad's tag sits on the bar.
    Image& bar = adImage(root, "AppBar", Sprite{}, {0, 592}, {720, 96}, Color::rgb(0xFFF6E8));
    bar.takesPointer = true;
    adText(bar.object(), "AppName", "Case Studio", {-70, 0}, {210, 60}, 30, kInk);
    Image& go = adButton(bar.object(), "ContinueButton", kPill, {195, 0}, {290, 88}, closer(net));
    adText(go.object(), "Label", "Continue to app", {0, 0}, {270, 88}, 30, kInk);
}

}  // namespace

Object& buildFullScreenAdView(Object& canvas, AdNetwork& network, AdKind kind, int creative) {
    std::weak_ptr<AdNetwork> net = network.weak_from_this();
    Object& root = canvas.addChild(std::string("FullScreenAd_") + toString(kind));
    root.rect().sizeOffset = {720, 1280};
    root.moveToFront();
    // Wider than any screen, and it takes pointer hits: taps stop here.
    Image& backdrop = adImage(root, "Backdrop", Sprite{}, {0, 0}, {2160, 3840}, kBackdrop);
    backdrop.takesPointer = true;
    backdrop.toScreenEdges = true;

    FullScreenAdView& view = root.add<FullScreenAdView>();
    view.network = net;
    view.kind = kind;
    view.length = kind == AdKind::Interstitial ? network.config().interstitialCloseDelay
                  : isRewardedKind(kind)              ? network.config().rewardedVideoLength
                                                : 0;

    buildCreative(root, view, sampleCreative(creative), net);
    if (kind == AdKind::Interstitial) buildInterstitialChrome(root, view, net);
    else if (isRewardedKind(kind)) buildRewardedChrome(root, view, net);
    else buildWelcomeBackChrome(root, net);
    sampleAdTag(root, kind == AdKind::WelcomeBack ? Vec2{-272, 592} : Vec2{-270, 590});
    view.onUpdate();  // right from the first frame, as the state is
    return root;
}

void FullScreenAdView::onUpdate() {
    auto net = network.lock();
    if (!net) return;
    // Banners that appear while the ad is up must not be drawn over it.
    if (Object* parent = object().parent(); parent && object().siblingIndex() != parent->childCount() - 1)
        object().moveToFront();
    auto state = net->showing();
    if (!state || state->kind != kind) return;
    clock_ += net->engine().time().realDelta;

    // The "video": the illustration breathes while it plays, never smaller than the screen.
    if (Object* art = illustration.get()) {
        float s = state->finished && isRewardedKind(kind) ? 1.f : 1.025f - 0.025f * std::cos(clock_ * 3.f);
        art->setLocalScale({s, s, 1});
    }
    int left = static_cast<int>(std::ceil(state->secondsLeft - 1e-6));
    if (Text* t = countdown.get()) {
        t->text = state->finished ? "" : isRewardedKind(kind) ? "Reward in " + std::to_string(left) : std::to_string(left);
    }
    if (Image* fill = progressFill.get())
        fill->fillAmount = length > 0 ? static_cast<float>(1 - state->secondsLeft / length) : 1.f;
    if (Object* o = skipButton.get()) o->setVisible(!state->finished);
    if (Object* o = countdownPlaque.get()) o->setVisible(!state->finished);
    // Watched to the end while the player was asked: nothing is lost any more.
    if (Object* o = leaveQuestion.get(); o && state->finished) o->setVisible(false);
    if (Object* o = rewardEarned.get()) o->setVisible(state->finished);
    if (Object* o = closeButton.get()) o->setVisible(state->finished);
}

bool FullScreenAdView::onBack() {
    auto net = network.lock();
    if (!net) return false;
    auto state = net->showing();
    if (!state || state->kind != kind) return false;  // already on its way off the screen
    if (kind == AdKind::WelcomeBack || state->finished) net->closeShowingAd();
    else if (Object* o = leaveQuestion.get(); o && o->visibleSelf()) o->setVisible(false);  // back to the video
    return true;
}

}  // namespace cs::ads
