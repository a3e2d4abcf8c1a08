// Canvas elements for draw tests that build their scenes outside a DrawFixture: a plain box,
// a picture and a label, each centred at `pos` (canvas units from the canvas' centre).
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphics.h"

namespace cs::testing {

inline Object& canvasRoot(Scene& s, const std::string& name = "Canvas") {
    Object& c = s.create(name);
    c.add<Canvas>();
    return c;
}

inline Image& plainBox(Object& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    Object& o = parent.addChild(name);
    o.rect().sizeOffset = size;
    o.setLocalPosition({pos.x, pos.y, 0});
    Image& img = o.add<Image>();
    img.color = color;
    return img;
}

inline Image& pictureBox(Object& parent, const std::string& name, const char* file, Vec2 pos, Vec2 size) {
    Image& img = plainBox(parent, name, pos, size, {1, 1, 1, 1});
    img.sprite = file;
    return img;
}

inline Text& label(Object& parent, const char* text, Vec2 pos, float fontSize = 80) {
    Object& o = parent.addChild("Label");
    o.rect().sizeOffset = {600, 120};
    o.setLocalPosition({pos.x, pos.y, 0});
    Text& t = o.add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = {0.1f, 0.1f, 0.3f, 1};
    return t;
}

}  // namespace cs::testing
