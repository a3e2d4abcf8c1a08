#include "engine/core/Log.h"
#include "../../content/Scenes.h"
