#include "game/shell/LoadingBar.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/BigBanner.h"

namespace cs {

void LoadingBar::onStart() {
    hide();
    bigBanner = object().get<BigBanner>();
}

void LoadingBar::hide() {
    _CanvasGroup->alpha = 0;
    _CanvasGroup->blocksPointer = false;
    _CanvasGroup->interactable = false;
    filling_Bar->fillAmount = 0;
}

bool LoadingBar::shown() const { return _CanvasGroup && _CanvasGroup->blocksPointer; }

void LoadingBar::StartLoading(std::function<void()> callback, bool rollback) {
    if (bigBanner) bigBanner->ShowBanner();
    // It takes taps at once and fades in from where it is (Progress fades it up).
    _CanvasGroup->blocksPointer = true;
    _CanvasGroup->interactable = true;
    run(Progress(std::move(callback), rollback));
}

void LoadingBar::LoadScene(const std::string& name) {
    Engine* e = &engine();
    StartLoading([e, name] { e->scenes().load(name); }, false);
    run(AnnounceOnceCovering(name));
}

Routine LoadingBar::AnnounceOnceCovering(std::string name) {
    // The fade Progress started; the load is 3 s away, so a frame or two here costs nothing.
    while (shown() && _CanvasGroup->alpha < 1) co_await nextFrame();
    if (shown()) engine().scenes().announceCovered(name);
}

Routine LoadingBar::Progress(std::function<void()> callback, bool rollback) {
    tween::fade(*_CanvasGroup, 1, 0.3f);
    tween::fillAmount(*filling_Bar, 1, engine().random().range(2.f, 4.f));
    co_await waitSeconds(3);
    if (!rollback) {
        if (callback) callback();
        co_return;
    }
    // The fade is awaited here, not given a completion callback, so that the roll-back ends with
    // the routine when the overlay is deactivated or destroyed part way.
    bool faded = co_await tween::fade(*_CanvasGroup, 0, 0.3f);
    if (!faded) co_return;  // killed: it never finished
    hide();
    if (callback) callback();
    if (bigBanner) bigBanner->TearDown();
}

}  // namespace cs
