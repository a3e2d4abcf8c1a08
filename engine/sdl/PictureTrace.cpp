/*
 * Reads the switch from the environment once; unset, empty or starting with '0' means off.
 */
#include "engine/sdl/PictureTrace.h"

#include <cstdlib>

namespace cs::sdl {

bool pictureTracing() {
    static const bool on = [] {
        const char* v = std::getenv("CS_PICTURE_TRACE");
        return v && *v && *v != '0';
    }();
    return on;
}

}  // namespace cs::sdl
