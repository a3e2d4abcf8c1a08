#include "GameWorld.h"
#include "app/driver/Autoplay.h"
#include "content/Scenes.h"
