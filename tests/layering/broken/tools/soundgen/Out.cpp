#include "tools/soundgen/Wav.h"
#include "engine/core/Log.h"
