#include "game/shell/LoadingBar.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/shell/BigBanner.h"

namespace cs {

namespace {
Tween& fadeGroup(CanvasGroup& g, float alpha, float duration) {
    CanvasGroup* p = &g;
    return tween::to(p, g.token(), [p] { return p->alpha; }, [p](float v) { p->alpha = v; }, alpha, duration);
}
Tween& fill(Image& img, float amount, float duration) {
    Image* p = &img;
    return tween::to(p, img.token(), [p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, amount,
                     duration);
}
}  // namespace

void LoadingBar::Start() {
    hide();
    bigBanner = gameObject().get<BigBanner>();
}

void LoadingBar::hide() {
    _CanvasGroup->alpha = 0;
    _CanvasGroup->blocksRaycasts = false;
    _CanvasGroup->interactable = false;
    filling_Bar->fillAmount = 0;
}

bool LoadingBar::shown() const { return _CanvasGroup && _CanvasGroup->blocksRaycasts; }

void LoadingBar::StartLoading(std::function<void()> callback, bool roleback) {
    if (bigBanner) bigBanner->ShowBanner();
    _CanvasGroup->alpha = 1;
    _CanvasGroup->blocksRaycasts = true;
    _CanvasGroup->interactable = true;
    StartCoroutine(Progress(std::move(callback), roleback));
}

Routine LoadingBar::Progress(std::function<void()> callback, bool roleback) {
    fadeGroup(*_CanvasGroup, 1, 0.3f);
    fill(*filling_Bar, 1, Engine::current().random().range(2.f, 4.f));
    co_await wait_seconds(3);
    if (!roleback) {
        if (callback) callback();
        co_return;
    }
    Ref<LoadingBar> self(this);
    fadeGroup(*_CanvasGroup, 0, 0.3f).onComplete([self, callback] {
        if (!self) return;
        self->hide();
        if (callback) callback();
        if (self->bigBanner) self->bigBanner->TearDown();
    });
}

}  // namespace cs
