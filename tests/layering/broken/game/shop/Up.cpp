#include "engine/runtime/Engine.h"
#include "sdk/ads/AdNetwork.h"
#include "content/Scenes.h"
