#pragma once
#include <string>

namespace cs {
class Log;
}

namespace cs::sdl {

// Starts SDL video, SDL_ttf and SDL_image (PNG) once per process; later calls only report
// whether that worked. Leaves them running until the process ends.
bool ensureInitialised();

// Loads the GL library (and with it the graphics driver) once per process and keeps it for the
// whole run, so that renderers made one after another (screenshots, tests) do not load and
// unload the driver each time. Loading it takes a good part of a start, so it waits for the
// first renderer. Without GL, SDL's software renderer is used.
void keepGraphicsLibraryLoaded();

// An error line of the SDL parts: in the log of the engine that draws through SDL (see logTo),
// else in SDL's own log. SDL is one per process, and so is the log its parts write to.
void logError(const std::string& text);
void logTo(Log* log);

}  // namespace cs::sdl
