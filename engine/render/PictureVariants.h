#pragma once
#include <map>
#include <string>

namespace cs {

// The game's state as far as it chooses among the pictures a scene can draw: a value per
// variant ("phone" 3, "wall" 9). The baked pictures of each value are a group of their own,
// loaded only while the game is in that state; a variant not named loads every group of it.
using PictureVariants = std::map<std::string, int>;

}  // namespace cs
