#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Graphics.h"

namespace cs {

// Shows the same picture as another image (the phone in a customer's speech bubble shows the
// phone in the customer's hand).
class MirrorSprite : public Component {
public:
    Ref<Image> source;
    void onUpdate() override {
        if (!source) return;
        if (Image* mine = object().get<Image>()) mine->sprite = source->sprite;
    }
};

}  // namespace cs
