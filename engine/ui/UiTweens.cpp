#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"

namespace cs::tween {

Tween& fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return to(p, g.token(), [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
}

Tween& fade(FadeGroup& group, float alpha, float duration) {
    FadeGroup* p = &group;
    return to(p, group.token(), [p] { return p->alpha; }, [p](float a) { p->alpha = a; }, alpha, duration);
}

Tween& color(Graphic& g, Color target, float duration) {
    Graphic* p = &g;
    auto start = std::make_shared<Color>();
    // The start colour is read when the tween starts (after its delay), as every tween does.
    return to(
        p, g.token(), [p, start] { *start = p->color; return 0.f; },
        [p, start, target](float t) { p->color = lerp(*start, target, t); }, 1.f, duration);
}

Tween& fillAmount(Image& image, float value, float duration) {
    Image* p = &image;
    return to(p, image.token(), [p] { return p->fillAmount; }, [p](float v) { p->fillAmount = v; }, value, duration);
}

Tween& horizontalScroll(ScrollView& view, float normalized, float duration) {
    ScrollView* p = &view;
    return to(
        p, view.token(), [p] { return p->horizontalNormalizedPosition(); },
        [p](float v) { p->setHorizontalNormalizedPosition(v); }, normalized, duration);
}

Tween& verticalScroll(ScrollView& view, float normalized, float duration) {
    ScrollView* p = &view;
    return to(
        p, view.token(), [p] { return p->verticalNormalizedPosition(); },
        [p](float v) { p->setVerticalNormalizedPosition(v); }, normalized, duration);
}

}  // namespace cs::tween
