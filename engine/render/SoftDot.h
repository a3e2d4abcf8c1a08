#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace cs {

// A white round dot with a soft edge: what a particle without a sprite looks like.
const std::shared_ptr<Texture>& softDotTexture();

}  // namespace cs
