#include "tests/engine/helper.h"
#include "tools/soundgen/SoundNames.h"
