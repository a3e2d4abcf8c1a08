/*
 * Builds the ads' canvas elements in layers: element() places a named child, adImage() and
 * adText() put a graphic on it, and adButton() and sampleAdTag() combine those. Each builder
 * returns a reference into the object tree, so callers can nest further elements under it.
 */
#include "sdk/ads/AdUi.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Button.h"

namespace cs::ads {

namespace {
Object& element(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& o = parent.addChild(name);
    o.rect().sizeOffset = size;
    o.setLocalPosition({position, 0});
    return o;
}
}  // namespace

Image& adImage(Object& parent, const std::string& name, Sprite sprite, Vec2 position, Vec2 size, Color color) {
    Image& img = element(parent, name, position, size).add<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    // Plain pictures take no pointer input, so one laid over a button does not claim its taps;
    // adButton() switches this back on.
    img.takesPointer = false;
    return img;
}

Text& adText(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
             float fontSize, Color color) {
    Text& t = element(parent, name, position, size).add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Image& adButton(Object& parent, const std::string& name, Sprite sprite, Vec2 position, Vec2 size,
                std::function<void()> onTap) {
    Image& img = adImage(parent, name, std::move(sprite), position, size);
    img.takesPointer = true;
    img.object().add<Button>().addListener(std::move(onTap));
    return img;
}

Object& sampleAdTag(Object& parent, Vec2 position, float scale) {
    // Scale applies to box and font alike: 0.55 gives an 82.5 by 24.2 pill with 14.3 text.
    Image& pill = adImage(parent, "SampleAdTag", Sprite{}, position, Vec2{150, 44} * scale, Color::rgb(0xFFC857));
    adText(pill.object(), "Label", "Sample Ad", {0, 0}, Vec2{150, 44} * scale, 26 * scale, Color::rgb(0x3A2A4D));
    return pill.object();
}

}  // namespace cs::ads
