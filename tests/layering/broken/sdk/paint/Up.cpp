#include "sdk/paint/Up.h"
#include "engine/core/Fine.h"
#include "game/shell/GameManager.h"
