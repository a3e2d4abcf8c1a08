#pragma once

namespace cs::sdl {

// ALSA prints a page of its own messages to the terminal when it finds no sound card. The
// game says so in one log line of its own, so ALSA's error printer is switched off before SDL
// opens sound (when the library is there at all; nothing changes otherwise).
void quietenAlsa();

}  // namespace cs::sdl
