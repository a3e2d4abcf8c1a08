#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace cs {

// The pictures the object's Image may be switched to while its scene is on show (a tool's
// colours, the phone a customer brings). Nothing draws them from here: the build's picture
// lister reads them, so that each is baked at the Image's size before a player meets it.
class PictureChoices : public Component {
public:
    std::vector<Sprite> pictures;
};

}  // namespace cs
