#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs::content {

// Pops in from a little smaller each time it is shown, back to the scale it was built with.
class PopIn : public Component {
public:
    void onCreate() override { rest_ = object().localScale(); }
    void onEnable() override {
        Object& o = object();
        tween::kill(o);
        o.setLocalScale({rest_.x * 0.6f, rest_.y * 0.6f, rest_.z});
        tween::scale(o, rest_, 0.3f).ease(Ease::OutBack);
    }

private:
    Vec3 rest_{1, 1, 1};
};

}  // namespace cs::content
