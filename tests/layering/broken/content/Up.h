#pragma once
#include "game/shop/MainMenu.h"
#include "app/driver/Autoplay.h"
#include "tests/game/GameWorld.h"
