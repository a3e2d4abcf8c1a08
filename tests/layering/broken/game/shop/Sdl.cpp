#include <SDL.h>
#include <string>
