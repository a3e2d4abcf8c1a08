#pragma once
#include <vector>
#include "engine/core/Other.h"
