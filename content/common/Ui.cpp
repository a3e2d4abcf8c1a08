/*
 * Implements the chainable layout calls that scene builders use. The creating calls add a child
 * object and return a Node for it, each building on a simpler one: a pill is a button, which is an
 * image, which is a group. The modifying calls change the wrapped object and return the same Node.
 * A Node is just a pointer to its object, so copies refer to the same object and none of them owns
 * it.
 */
#include "content/common/Ui.h"

#include "content/common/Palette.h"
#include "game/presentation/SoundManager.h"

namespace cs::content {

Node Node::group(const std::string& name, float w, float h) const {
    Object& c = o_->addChild(name);
    c.rect().sizeOffset = {w, h};
    return c;
}

Node Node::image(const std::string& name, const Sprite& sprite, float w, float h) const {
    Node n = group(name, w, h);
    n->add<Image>().sprite = sprite;
    return n;
}

Node Node::solid(const std::string& name, Color color, float w, float h) const {
    Node n = group(name, w, h);
    n->add<Image>().color = color;
    return n;
}

// The box is as wide as the parent, or 600 if the parent has no rect, and 1.6 times the font size
// high: size 30 gives 48. Call size() afterwards for a different box.
Node Node::text(const std::string& name, const std::string& label, float fontSize, Color color) const {
    Node n = group(name, o_->hasRect() ? o_->rectSize().x : 600, fontSize * 1.6f);
    Text& t = n->add<Text>();
    t.text = label;
    t.fontSize = fontSize;
    t.color = color;
    return n;
}

Node Node::button(const std::string& name, const Sprite& sprite, float w, float h,
                  std::function<void()> onClick) const {
    Node n = image(name, sprite, w, h);
    n->add<Button>().addListener(std::move(onClick));
    return n;
}

Node Node::pill(const std::string& name, const std::string& colour, const std::string& label, float w, float h,
                std::function<void()> onClick) const {
    // The colour is part of the picture's file name, so it must be one that has a pill picture:
    // "gold" loads ui/button_pill_gold.svg. At a height of 100 the label gets font size 34 and is
    // raised by 5.
    Node n = button(name, Sprite("ui/button_pill_" + colour + ".svg"), w, h, std::move(onClick));
    // The label sits a little above the centre: the pill's bottom edge is its darker lip.
    Node l = n.text("Label", label, h * 0.34f, palette::white).at(0, h * 0.05f);
    l.txt().outlineColor = palette::ink;
    l.txt().outlineWidth = 4;
    return n;
}

// Returns a reference to this Node, which in a chain is often a temporary, so keep the result as a
// Node by value.
const Node& Node::at(float x, float y) const {
    // Called for its effect: the object must have a rect before its anchor offset is set.
    o_->rect();
    o_->setAnchorOffset({x, y});
    return *this;
}

const Node& Node::size(float w, float h) const {
    o_->rect().sizeOffset = {w, h};
    return *this;
}

const Node& Node::scale(float s) const {
    o_->setLocalScale({s, s, 1});
    return *this;
}

// Colours the node's own graphic only, so a pill's label keeps its colour. Without a graphic it
// does nothing.
const Node& Node::tint(Color c) const {
    if (Graphic* g = o_->get<Graphic>()) g->color = c;
    return *this;
}

const Node& Node::active(bool on) const {
    o_->setVisible(on);
    return *this;
}

const Node& Node::noRaycast() const {
    if (Graphic* g = o_->get<Graphic>()) g->takesPointer = false;
    return *this;
}

const Node& Node::toScreenEdges() const {
    img().toScreenEdges = true;
    return *this;
}

// Needs an Image on the node, since img() does not check for one. An amount of 0 starts it empty.
const Node& Node::fill(FillMethod method, float amount) const {
    Image& i = img();
    i.filled = true;
    i.fillMethod = method;
    i.fillAmount = amount;
    return *this;
}

const Node& Node::outlined() const {
    Text& t = txt();
    t.outlineColor = palette::ink;
    t.outlineWidth = 4;
    return *this;
}

// Uses onPressed, apart from the click listener, so the button's callback still runs. It replaces
// an earlier onPressed.
const Node& Node::clicky() const {
    if (Button* b = o_->get<Button>()) b->onPressed = [b] { SoundManager::call(b->engine(), &SoundManager::PlayClickSound); };
    return *this;
}

Node canvas(Scene& scene, const std::string& name, int drawOrder) {
    Object& root = scene.create(name);
    root.add<Canvas>();
    root.rect().sizeOffset = {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    // Scales canvas units down to world units: a child kUnitsPerWorldUnit wide comes out one world
    // unit wide.
    root.setLocalScale({1 / Canvas::kUnitsPerWorldUnit, 1 / Canvas::kUnitsPerWorldUnit, 1});
    root.drawOrder = drawOrder;
    return root;
}

}  // namespace cs::content
