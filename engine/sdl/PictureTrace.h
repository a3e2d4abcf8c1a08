#pragma once

namespace cs::sdl {

// CS_PICTURE_TRACE=1 prints each scene hold and each picture a frame had to leave out to
// standard error, for measuring starts and loads.
bool pictureTracing();

}  // namespace cs::sdl
