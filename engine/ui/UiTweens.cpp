/*
 * Connects interface properties to the tween engine: plain members go through field, values that
 * need code to read or write go through property.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"

namespace cs::tween {

namespace {
// Alpha sits inside the colour member, so it is reached through this pair of functions.
float alphaOf(const Graphic& g) { return g.color.a; }
void setAlpha(Graphic& g, float a) { g.color.a = a; }
}  // namespace

Tween& fade(Graphic& g, float alpha, float duration) { return property(g, alphaOf, setAlpha, alpha, duration); }
Tween& fade(FadeGroup& group, float alpha, float duration) { return field(group, &FadeGroup::alpha, alpha, duration); }
// This writes alpha too, so it competes with a fade running on the same graphic.
Tween& color(Graphic& g, Color target, float duration) { return field(g, &Graphic::color, target, duration); }
Tween& fillAmount(Image& image, float value, float duration) {
    return field(image, &Image::fillAmount, value, duration);
}
// The setter clamps to 0..1 and does nothing while the content has no travel.
Tween& horizontalScroll(ScrollView& view, float normalized, float duration) {
    return property(view, &ScrollView::horizontalNormalizedPosition, &ScrollView::setHorizontalNormalizedPosition,
                    normalized, duration);
}
Tween& verticalScroll(ScrollView& view, float normalized, float duration) {
    return property(view, &ScrollView::verticalNormalizedPosition, &ScrollView::setVerticalNormalizedPosition,
                    normalized, duration);
}

}  // namespace cs::tween
