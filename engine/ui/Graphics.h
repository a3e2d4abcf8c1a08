#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace cs {

// The root of a user-interface tree. Its object carries a rectangle of the reference size
// (720 x 1280 canvas units) and is scaled so that one canvas unit is one reference pixel in the
// world (1/128 world unit): the main camera draws it.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 720, kReferenceHeight = 1280;
    static constexpr float kUnitsPerWorldUnit = 128;
    // Screen pixels per canvas unit (the viewport's height / 1280).
    float scaleFactor() const;
    void onCreate() override;  // sets up the root rectangle and scale
};

// Something drawn in a canvas: a colour and whether it takes pointer hits.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool takesPointer = true;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite stretched over the element's rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    bool filled = false;  // draw only `fillAmount` of the picture
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;   // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    float fillAmount = 1;
    // For the layout check: the screen's background (buttons and labels may sit on it), or a
    // picture the player reads whole (a speech bubble), which nothing else may cover or lie under.
    bool backdrop = false;
    bool keepClear = false;
};

// A texture drawn over the element's rectangle (the paint canvas of the decorating scenes).
class TextureImage : public Graphic {
public:
    Sprite texture;
};

enum class TextAlign { Left, Center, Right };

// A label in Comfortaa (DejaVu Sans for the glyphs Comfortaa lacks), laid out inside the
// element's rectangle; long lines wrap at spaces.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;  // canvas units
    bool bold = true;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;
    Text() { takesPointer = false; }
};

// Opacity, pointer blocking and interactivity for a whole subtree.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
};

// A sprite drawn in the world (outside any canvas), ordered by Object::drawOrder.
class WorldSprite : public Component {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};  // world units
};

}  // namespace cs
