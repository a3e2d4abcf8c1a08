#pragma once
#include <vector>

#include "engine/core/Scene.h"
#include "game/shop/Customer.h"

namespace cs::content {

// The four customer templates: different figures, each with a happy and a sad look, a phone in
// the hand and a speech bubble that shows the wanted phone.
std::vector<PrefabOf<Customer>> customerTemplates();

// Where customers stop: the desk spot in the shop canvas (canvas units).
inline constexpr float kDeskSpotX = 0, kDeskSpotY = -120;

}  // namespace cs::content
