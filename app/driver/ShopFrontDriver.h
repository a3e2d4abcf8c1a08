#pragma once
#include "engine/core/Routine.h"

namespace cs::app {

class Autoplay;

// The daily calendar when it is open: claims the prize that waits, or closes it.
Routine playDailyCalendar(Autoplay& player);
// Opens the shop window, drags one open item from the shelf into it and closes it again.
Routine furnishShopWindow(Autoplay& player);

}  // namespace cs::app
