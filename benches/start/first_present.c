// Preloaded into the game by start_time.py: prints how long after the launcher's clock reading
// (CS_START_NS, CLOCK_REALTIME nanoseconds) the window showed its first frame, and its first
// frame after the log said "Scene loaded: <CS_START_SCENE>" (default MainMenu), or its
// CS_START_FRAME-th (default 1: a build that shows a scene before it has started, the loading
// overlay still up, takes a tap only from its second). With
// CS_FRAME_GAPS=1 it also prints, for each scene load, the longest wait between two frames shown
// in the two seconds after it. It measures any build of the game the same way, old or new,
// without a line of the game's code.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef void (*PresentFn)(void*);
typedef int (*PutsFn)(const char*, FILE*);

static long long nowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int sceneSeen = 0, sceneShown = 0, presents = 0, sceneFrames = 0;
static char loading[64] = "";
static long long loadedAt = 0, lastPresent = 0, longestGap = 0;

static void reportGap(void) {
    if (!loading[0] || !getenv("CS_FRAME_GAPS")) return;
    fprintf(stderr, "load of %s: longest gap between frames %.1f ms\n", loading, (double)longestGap / 1e6);
    loading[0] = 0;
}

int fputs(const char* text, FILE* stream) {
    static PutsFn real = NULL;
    if (!real) real = (PutsFn)dlsym(RTLD_NEXT, "fputs");
    const char* scene = getenv("CS_START_SCENE");
    char wanted[96];
    snprintf(wanted, sizeof wanted, "Scene loaded: %s", scene ? scene : "MainMenu");
    const char* at = strstr(text, "Scene loaded: ");
    if (at) {
        if (strncmp(at, wanted, strlen(wanted)) == 0) sceneSeen = 1;
        reportGap();
        snprintf(loading, sizeof loading, "%.*s", (int)strcspn(at + 14, "\n"), at + 14);
        loadedAt = nowNs();
        longestGap = 0;
    }
    return real(text, stream);
}

void SDL_RenderPresent(void* renderer) {
    static PresentFn real = NULL;
    if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    long long now = nowNs();
    if (loading[0] && lastPresent && now - loadedAt < 2000000000LL && now - lastPresent > longestGap)
        longestGap = now - lastPresent;
    if (loading[0] && now - loadedAt >= 2000000000LL) reportGap();
    lastPresent = now;
    const char* start = getenv("CS_START_NS");
    if (!start) return;
    if (presents++ == 0) fprintf(stderr, "first frame after %.1f ms\n", (double)(now - atoll(start)) / 1e6);
    const char* wantedFrame = getenv("CS_START_FRAME");
    if (sceneSeen && !sceneShown && ++sceneFrames >= (wantedFrame ? atoi(wantedFrame) : 1)) {
        sceneShown = 1;
        fprintf(stderr, "first shop frame after %.1f ms\n", (double)(now - atoll(start)) / 1e6);
    }
}
