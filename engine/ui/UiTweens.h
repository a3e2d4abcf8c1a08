#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace cs {

class Graphic;
class FadeGroup;
class Image;
class ScrollView;

// Tweens of user-interface properties. Each one's target is the component itself: it dies with
// that component, and engine().tweens().kill(&component) stops it. A routine can await them.
namespace tween {

Tween& fade(Graphic& g, float alpha, float duration);          // colour alpha
Tween& fade(FadeGroup& group, float alpha, float duration);  // group alpha
Tween& color(Graphic& g, Color to, float duration);            // all four channels
Tween& fillAmount(Image& image, float value, float duration);
Tween& horizontalScroll(ScrollView& view, float normalized, float duration);
Tween& verticalScroll(ScrollView& view, float normalized, float duration);

}  // namespace tween
}  // namespace cs
