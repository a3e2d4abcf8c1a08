#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"

namespace cs::content {

// A small layout vocabulary for scene builders: positions and sizes are canvas units (reference
// pixels) relative to the parent's centre, y up.
//   auto desk = root.image("Desk", "shop/desk.svg", 720, 330).at(0, -470);
class Node {
public:
    Node(Object& o) : o_(&o) {}
    Object& object() const { return *o_; }
    operator Object&() const { return *o_; }
    Object* operator->() const { return o_; }

    Node group(const std::string& name, float w = 720, float h = 1280) const;
    Node image(const std::string& name, const Sprite& sprite, float w, float h) const;
    Node solid(const std::string& name, Color color, float w, float h) const;  // a plain rectangle
    Node text(const std::string& name, const std::string& text, float fontSize, Color color) const;
    // An image that clicks: the picture, a pressed look, and the callback.
    Node button(const std::string& name, const Sprite& sprite, float w, float h, std::function<void()> onClick) const;
    // A pill button with a bold label on it.
    Node pill(const std::string& name, const std::string& colour, const std::string& label, float w, float h,
              std::function<void()> onClick) const;

    const Node& at(float x, float y) const;
    const Node& size(float w, float h) const;
    const Node& scale(float s) const;
    const Node& tint(Color c) const;
    const Node& active(bool on) const;
    const Node& noRaycast() const;  // its graphic lets pointer presses through
    // A background or a dim: on a screen taller or wider than the play area it reaches on to
    // the screen's edges (Image::toScreenEdges).
    const Node& toScreenEdges() const;
    const Node& fill(FillMethod method, float amount) const;
    // The button clicks audibly when pressed (for buttons whose handler plays no sound itself).
    const Node& clicky() const;
    // A white label gets the ink outline that makes it read on any pastel.
    const Node& outlined() const;

    Image& img() const { return *o_->get<Image>(); }
    Text& txt() const { return *o_->get<Text>(); }
    Button& btn() const { return *o_->get<Button>(); }

private:
    Object* o_;
};

// A new canvas (the root of an interface) drawn at this sorting order.
Node canvas(Scene& scene, const std::string& name, int drawOrder = 0);

}  // namespace cs::content
