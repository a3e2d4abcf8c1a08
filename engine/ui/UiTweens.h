#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace cs {

class Graphic;
class CanvasGroup;
class Image;
class ScrollRect;

// Tweens of user-interface properties. Each one's target is the component itself: it dies with
// that component, and engine().tweens().kill(&component) stops it.
namespace tween {

Tween& fade(Graphic& g, float alpha, float duration);          // colour alpha
Tween& fade(CanvasGroup& group, float alpha, float duration);  // group alpha
Tween& color(Graphic& g, Color to, float duration);            // all four channels
Tween& fillAmount(Image& image, float value, float duration);
Tween& horizontalScroll(ScrollRect& view, float normalized, float duration);
Tween& verticalScroll(ScrollRect& view, float normalized, float duration);

}  // namespace tween
}  // namespace cs
