/*
 * Returns the version text from the CS_VERSION macro; compilation stops if the build does not
 * define it.
 */
#include "game/shell/Version.h"

#ifndef CS_VERSION
#error "the build names the game's version"
#endif

namespace cs {

const char* gameVersion() { return CS_VERSION; }

}  // namespace cs
