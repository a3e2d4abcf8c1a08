#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace cs::ads {

// Makes an ad element tappable: a click on its picture runs onTap.
class AdTapTarget : public Component, public IPointerClickHandler {
public:
    std::function<void()> onTap;
    void OnPointerClick(PointerEventData&) override {
        if (onTap) onTap();
    }
};

}  // namespace cs::ads
