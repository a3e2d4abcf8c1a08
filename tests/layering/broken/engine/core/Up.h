#pragma once
#include "sdk/paint/PaintCanvas.h"
