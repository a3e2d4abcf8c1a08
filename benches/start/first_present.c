// Preloaded into the game by start_time.py: prints how long after the launcher's clock reading
// (CS_START_NS, CLOCK_REALTIME nanoseconds) the window showed its first frame, and its first
// frame after the log said "Scene loaded: <CS_START_SCENE>" (default MainMenu), or its
// CS_START_FRAME-th (default 1: a build that shows a scene before it has started, the loading
// overlay still up, takes a tap only from its second). With
// CS_FRAME_GAPS=1 it also prints, for each scene load, the longest wait between two frames shown
// in the two seconds after it. It measures any build of the game the same way, old or new,
// without a line of the game's code. With CS_START_PHASES=1 it also prints where the start went,
// before the first frame: when the probe was loaded (the process's libraries mapped), and the
// time spent in SDL's start, the window, the GL renderer, fonts, the settings file, the sound
// device, and textures made and filled, each with the time it first began.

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

// The start's phases: calls of a kind before the first frame, their time and when the first began.
enum { kSdlInit, kWindow, kRenderer, kFont, kSettings, kSound, kTextures, kPhases };
static const char* const kPhaseNames[kPhases] = {"SDL start", "window", "GL renderer", "fonts", "settings file",
                                                 "sound device", "textures made and filled"};
static long long phaseFirst[kPhases], phaseTotal[kPhases], loadedAt0 = 0;
static int firstShown = 0;

static void phaseAdd(int phase, long long began) {
    if (firstShown) return;
    if (!phaseFirst[phase]) phaseFirst[phase] = began;
    phaseTotal[phase] += nowNs() - began;
}

__attribute__((constructor)) static void probeLoaded(void) { loadedAt0 = nowNs(); }

static void reportPhases(long long start, long long now) {
    if (!getenv("CS_START_PHASES")) return;
    fprintf(stderr, "start phase: libraries mapped, the game's code loaded at %.1f ms\n", (double)(loadedAt0 - start) / 1e6);
    for (int i = 0; i < kPhases; ++i)
        if (phaseFirst[i])
            fprintf(stderr, "start phase: %s from %.1f ms, %.1f ms in all\n", kPhaseNames[i], (double)(phaseFirst[i] - start) / 1e6,
                    (double)phaseTotal[i] / 1e6);
    fprintf(stderr, "start phase: first frame shown at %.1f ms\n", (double)(now - start) / 1e6);
}

#define TIMED(phase, type, name, params, args)                 \
    type name params {                                         \
        static type(*real) params = NULL;                      \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name); \
        long long began = nowNs();                             \
        type out = real args;                                  \
        phaseAdd(phase, began);                                \
        return out;                                            \
    }

TIMED(kSdlInit, int, SDL_Init, (unsigned flags), (flags))
TIMED(kWindow, void*, SDL_CreateWindow, (const char* t, int x, int y, int w, int h, unsigned f), (t, x, y, w, h, f))
TIMED(kRenderer, void*, SDL_CreateRenderer, (void* w, int i, unsigned f), (w, i, f))
TIMED(kFont, void*, TTF_OpenFont, (const char* file, int size), (file, size))
TIMED(kSettings, int, sqlite3_open_v2, (const char* f, void** db, int flags, const char* vfs), (f, db, flags, vfs))
TIMED(kSound, unsigned, SDL_OpenAudioDevice, (const char* d, int c, const void* want, void* have, int changes),
      (d, c, want, have, changes))
TIMED(kTextures, void*, SDL_CreateTexture, (void* r, unsigned fmt, int a, int w, int h), (r, fmt, a, w, h))
TIMED(kTextures, int, SDL_UpdateTexture, (void* t, const void* rect, const void* px, int pitch), (t, rect, px, pitch))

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
    if (presents++ == 0) {
        fprintf(stderr, "first frame after %.1f ms\n", (double)(now - atoll(start)) / 1e6);
        reportPhases(atoll(start), now);
        firstShown = 1;
    }
    const char* wantedFrame = getenv("CS_START_FRAME");
    if (sceneSeen && !sceneShown && ++sceneFrames >= (wantedFrame ? atoi(wantedFrame) : 1)) {
        sceneShown = 1;
        fprintf(stderr, "first shop frame after %.1f ms\n", (double)(now - atoll(start)) / 1e6);
    }
}
