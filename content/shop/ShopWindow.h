#pragma once
#include <functional>
#include <string>

#include "content/common/Ui.h"

namespace cs::content {

// One thing the player can stand in the shop window.
struct WindowItem {
    const char* name;     // its object name, which is also its stored unlock
    const char* picture;
    bool unlocked;        // from the first start
};
extern const WindowItem kWindowItems[15];

// The shop window panel: the display above, the scrolling shelf of items below, the waste bin.
// Hidden until opened; its close button and the back key run onClose. Returns the panel.
Object& addShopWindow(Node panels, std::function<void()> onClose);
// Shows the furnished window in small on a shop-front button.
void addWindowPreview(Node button, Object& shopWindow);

}  // namespace cs::content
