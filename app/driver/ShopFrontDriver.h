#pragma once
#include "engine/core/Routine.h"

namespace cs::app {

class Autoplay;

// The daily calendar when it is open: claims the prize that waits, or closes it.
Routine playDailyCalendar(Autoplay& player);
// Opens the shop window, drags one open item from the shelf into it and closes it again.
Routine furnishShopWindow(Autoplay& player);
// In the gallery: the newest case shown large, then back to the shop. The picture is not saved
// (a window's run would write into the player's pictures folder).
Routine lookAtGallery(Autoplay& player);

}  // namespace cs::app
