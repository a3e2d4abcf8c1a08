/*
 * Puts the scroll view on its own object at 0.7 when it starts and lets one tween carry it to 0;
 * without a scroll view it logs an error and moves nothing.
 */
#include "game/presentation/ScrollAnimator.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace cs {

void ScrollAnimator::onStart() {
    ScrollView* view = object().get<ScrollView>();
    if (!view) {
        engine().log().error("ScrollAnimator: " + object().name + " has no scroll view");
        return;
    }
    view->setHorizontalNormalizedPosition(0.7f);
    tween::horizontalScroll(*view, 0, 2.5f).ease(Ease::OutExpo);
}

}  // namespace cs
