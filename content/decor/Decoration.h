#pragma once
#include <memory>

#include "engine/core/Scene.h"

namespace cs::content {

// The template of a sticker or charm placed on the case: the editing frame (child 0, with the
// resize-and-turn handle first, then delete and done badges) and the picture (child 1).
std::shared_ptr<Prefab> decorationTemplate();

}  // namespace cs::content
