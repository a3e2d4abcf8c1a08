#pragma once
#include <string>

namespace cs::sdl {

// Starts SDL video, SDL_ttf and SDL_image (PNG) once per process; later calls only report
// whether that worked. Leaves them running until the process ends.
bool ensureInitialised();

// An error line in the running engine's log (or SDL's log when no engine runs).
void logError(const std::string& text);

}  // namespace cs::sdl
