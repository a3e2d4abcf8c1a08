#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace cs::content {

// A button that breathes so the player sees it is the thing to press.
class Breathe : public Component {
public:
    float amount = 1.06f;
    void onEnable() override {
        Object* o = &object();
        tween::kill(*o);
        o->setLocalScale({1, 1, 1});
        tween::scale(*o, {amount, amount, 1}, 0.7f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    }
    void onDisable() override { tween::kill(object()); }
};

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
