#include "tools/soundgen/SoundNames.h"
#include "engine/core/Log.h"
