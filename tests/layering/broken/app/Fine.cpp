#include <SDL.h>
#include "content/Scenes.h"
#include "game/shop/MainMenu.h"
#include "sdk/ads/AdNetwork.h"
#include "engine/core/Log.h"
