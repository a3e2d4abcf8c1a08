#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs::content {

// A card that pops in each time it is shown (the idle effects breathe and pulse; this is the
// entrance).
class PopIn : public Component {
public:
    void onEnable() override {
        Object* o = &object();
        tween::kill(*o);
        o->setLocalScale({0.6f, 0.6f, 1});
        tween::scale(*o, {1, 1, 1}, 0.35f).ease(Ease::OutBack);
    }
    void onDisable() override { tween::kill(object()); }
};

}  // namespace cs::content
