#include "game/tools/Injection.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/FillUp.h"

namespace cs {

void Injection::onCreate() { rectTransform = &object(); }

Image* Injection::fillOf(Object& cell) {
    if (cell.tag != kCellTag || cell.childCount() == 0) return nullptr;
    return cell.child(0).get<Image>();
}

void Injection::onPress(PointerEvent&) {
    if (!is_draggable) return;
    if (startRectTransform) startRectTransform->setAnchorOffset(rectTransform->anchorOffset());
    SoundManager::call(engine(), &SoundManager::PlayPickupSound);
    // Lifted a little while held; the release sets it down again.
    tween::scale(object(), {1.08f, 1.08f, 1}, 0.12f).ease(Ease::OutBack);
}

void Injection::onDrag(PointerEvent& e) {
    if (!is_draggable) return;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    rectTransform->setAnchorOffset(rectTransform->anchorOffset() + e.delta / (scale > 0 ? scale : 1.f));
}

void Injection::onRelease(PointerEvent&) {
    if (is_draggable) {
        tween::kill(object());
        tween::scale(object(), {1, 1, 1}, 0);
        object().setLocalScale({1, 1, 1});
        object().setLocalRotation(0);  // upright again after the filling wobble
        if (startRectTransform) rectTransform->setAnchorOffset(startRectTransform->anchorOffset());
        if (Object* holder = object().parent()) holder->setLocalScale({1, 1, 1});
    }
    pause();
}

void Injection::pause() {
    if (Animator* a = object().get<Animator>()) a->setEnabled(false);
    if (par) par->stop();
}

Vec3 Injection::needle() const {
    const FlatBox* box = object().get<FlatBox>();
    return box ? object().localToWorld(box->center) : object().position();
}

namespace {

// How far a world point is from the shape a cell draws (its own rectangle), in world units.
float distanceToShape(const Object& cell, Vec3 world) {
    const Rect r = cell.localRect();
    const Vec2 p = cell.worldToLocal(world).xy();
    const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.w)}), dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.h)});
    return std::hypot(dx, dy) * cell.worldScale().x;
}

}  // namespace

bool Injection::aimAt(Object& cell) {
    // Ties (the needle on two shapes at once) go to the nearer centre.
    const Vec3 tip = needle();
    auto distance = [&tip](const Object& c) {
        const Vec3 d = c.position() - tip;
        return distanceToShape(c, tip) + 1e-4f * std::hypot(d.x, d.y);
    };
    // The cells beside this one count, full ones too: the needle on a full shape fills no neighbour.
    const Object* nearest = &cell;
    float best = distance(cell);
    if (const Object* all = cell.parent())
        for (const auto& c : all->children())
            if (c.get() != &cell && c->tag == kCellTag && c->visibleInTree() && distance(*c) < best)
                nearest = c.get(), best = distance(*c);
    if (nearest != &cell) return false;
    if (target_.get() == &cell || !_script) return true;
    target_ = &cell;
    const int n = _script->selColor;
    if (n < 0 || n >= static_cast<int>(_script->colors.size())) {
        engine().log().error("Fill colour " + std::to_string(n) + " does not exist");
        return true;
    }
    // A cell takes the colour chosen now, also when it is partly filled with another.
    if (Image* fill = fillOf(cell)) fill->color = _script->colors[static_cast<size_t>(n)];
    return true;
}

void Injection::onOverlapBegin(Object& other) {
    if (!fillOf(other)) return;
    aimAt(other);
}

void Injection::onOverlapStay(Object& other) {
    Image* fill = fillOf(other);
    if (!fill || !aimAt(other)) return;
    Animator* a = object().get<Animator>();
    if (a && !a->enabled()) {
        a->setEnabled(true);
        if (par) par->play();
    }
    fill->fillAmount += kFillPerStep;
    if (fill->fillAmount < kCompleteAt) return;
    fill->fillAmount = 1;
    if (FlatBox* box = other.get<FlatBox>()) box->setEnabled(false);
    SoundManager::call(engine(), &SoundManager::PlayApplySound);
    // A little bounce says the cell is done.
    other.setLocalScale({1.15f, 1.15f, 1});
    tween::scale(other, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
    if (_script) _script->FillCall();
}

void Injection::onOverlapEnd(Object& other) {
    if (target_.get() == &other) target_ = nullptr;
    pause();
}

}  // namespace cs
