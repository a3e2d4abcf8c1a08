// Preloaded into the game by start_time.sh: prints, at the window's first present, how long
// after the launcher's clock reading (CS_START_NS, CLOCK_REALTIME nanoseconds) it came. It
// measures any build of the game the same way, old or new, without a line of its code.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*PresentFn)(void*);

void SDL_RenderPresent(void* renderer) {
    static PresentFn real = NULL;
    static int seen = 0;
    if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (seen++) return;
    const char* start = getenv("CS_START_NS");
    if (!start) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - atoll(start);
    fprintf(stderr, "first present after %.1f ms\n", (double)ns / 1e6);
}
