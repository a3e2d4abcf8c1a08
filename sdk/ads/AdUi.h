#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace cs {
class Object;
class Image;
class Text;
}  // namespace cs

namespace cs::ads {

// Small builders for the ads' canvas elements; positions and sizes in canvas units from the
// parent's centre.
Image& adImage(Object& parent, const std::string& name, Sprite sprite, Vec2 position, Vec2 size,
               Color color = {1, 1, 1, 1});
Text& adText(Object& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
             float fontSize, Color color = {1, 1, 1, 1});
// A picture that runs onTap when the player taps it.
Image& adButton(Object& parent, const std::string& name, Sprite sprite, Vec2 position, Vec2 size,
                std::function<void()> onTap);
// The yellow "Sample Ad" tag every sample creative carries.
Object& sampleAdTag(Object& parent, Vec2 position, float scale = 1);

}  // namespace cs::ads
