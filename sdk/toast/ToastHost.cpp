/*
 * Queues short messages and shows them one at a time on a canvas that is kept across scene loads.
 * The free function show finds or builds that canvas and passes the text to enqueue, which starts
 * Present if no routine is presenting. Present drains waiting_ and then clears presenting_, so a
 * single routine drives the pill. Asking what is showing looks the host up without building it.
 */
#include "sdk/toast/ToastHost.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"

namespace cs::toast {

namespace {

constexpr float kRestY = -330;  // canvas units from the centre: above the bottom banner
constexpr float kRise = 24;     // it comes up from a little lower as it fades in
constexpr float kWidth = 640, kHeight = 96;

// Runs in real time like the waits in Present, so fade and hold keep step when game time is
// paused.
Tween& fadeTo(FadeGroup& g, float alpha) {
    FadeGroup* p = &g;
    return tween::to(g.engine(), p, g.token(), [p] { return p->alpha; }, [p](float v) { p->alpha = v; }, alpha,
                     static_cast<float>(kFadeSeconds))
        .realtime();
}

double holdSeconds(Duration d) { return d == Duration::Long ? kLongSeconds : kShortSeconds; }

ToastHost& host(Engine& engine) {
    Scene& kept = engine.scenes().kept();
    if (Object* existing = kept.find("ToastCanvas"))
        if (ToastHost* h = existing->get<ToastHost>()) return *h;
    kept.live = true;  // as when the game marks its first object to survive loads
    Object& canvas = kept.create("ToastCanvas");
    canvas.drawOrder = kToastSortingOrder;
    canvas.add<Canvas>();
    ToastHost& h = canvas.add<ToastHost>();

    Object& pill = canvas.addChild("Toast");
    pill.rect().sizeOffset = {kWidth, kHeight};
    pill.setLocalPosition({0, kRestY, 0});
    Image& back = pill.add<Image>();
    back.sprite = "ui/toast_pill.svg";
    back.takesPointer = false;
    FadeGroup& fade = pill.add<FadeGroup>();
    fade.alpha = 0;
    fade.blocksPointer = false;
    fade.interactable = false;

    Object& text = pill.addChild("ToastText");
    text.rect().sizeOffset = {kWidth - 70, kHeight - 24};
    text.setLocalPosition({0, 4, 0});
    Text& label = text.add<Text>();
    label.fontSize = 30;
    label.color = Color::rgb(0xFFF6EC);  // cream on ink

    // Present uses the three references set below without checking them, so they must be in place
    // before the first enqueue.
    pill.setVisible(false);
    h.pill = &pill;
    h.fade = &fade;
    h.label = &label;
    return h;
}

}  // namespace

void ToastHost::enqueue(std::string text, Duration duration) {
    waiting_.push_back({std::move(text), duration});
    // While a routine is presenting, adding to the queue is enough, since its loop looks at
    // waiting_ again after each message.
    if (!presenting_) run(Present());
}

std::string ToastHost::showing() const {
    // The text is still reported during the fade-out, because the pill is hidden after that.
    return presenting_ && pill && pill->visibleSelf() ? label->text : std::string();
}

void ToastHost::onDisable() {
    // Its routine ends with it; whatever waited is dropped and the next message starts afresh.
    presenting_ = false;
    waiting_.clear();
    if (pill) pill->setVisible(false);
}

Routine ToastHost::Present() {
    presenting_ = true;
    while (!waiting_.empty()) {
        Message m = std::move(waiting_.front());
        waiting_.pop_front();
        label->text = m.text;
        fade->alpha = 0;
        pill->setLocalPosition({0, kRestY - kRise, 0});
        pill->setVisible(true);
        fadeTo(*fade, 1);
        tween::localMove(*pill, {0, kRestY, 0}, static_cast<float>(kFadeSeconds)).realtime();
        // Covers the fade-in as well as the hold: a short message waits 0.25 + 2.0 = 2.25 s here,
        // then 0.25 s more to fade out.
        co_await waitRealtime(kFadeSeconds + holdSeconds(m.duration));
        fadeTo(*fade, 0);
        co_await waitRealtime(kFadeSeconds);
        pill->setVisible(false);
    }
    presenting_ = false;
}

void show(Engine& engine, const std::string& text, Duration duration) { host(engine).enqueue(text, duration); }

std::string showing(Engine& engine) {
    Scene& kept = engine.scenes().kept();
    Object* canvas = kept.find("ToastCanvas");
    ToastHost* h = canvas ? canvas->get<ToastHost>() : nullptr;
    return h ? h->showing() : std::string();
}

}  // namespace cs::toast
