#pragma once
#include <vector>

#include "game/shop/DailyRewards.h"

namespace cs {
class Scene;
class Object;
}

namespace cs::content {

// The week of prizes: coins rising day by day, a chest on the last day.
std::vector<Reward> weekOfPrizes();

// The calendar object (it outlives the scene) with its canvas, drawn over the shop front.
// Returns the canvas, hidden until it opens.
Object& addDailyRewards(Scene& scene, std::vector<Reward> prizes);

}  // namespace cs::content
