#pragma once
#include <cstdint>

// The page's side of the web backend (backend.js, linked through library.js). Textures and
// voices are small integers; 0 is none.
extern "C" {
int csGlInit();
void csGlResize(int width, int height);
void csGlClear(float r, float g, float b, float a);
void csGlDraw(int texture, const void* vertices, int count);
// Writes the raster's width and height into size[0..1]. 0: no such picture; -1: its pack is on
// its way.
int csGlPicture(const char* path, int boxWidth, int boxHeight, int cover, int* size);
int csGlText(const char* text, int pixelSize, int bold, uint32_t color, uint32_t outlineColor, int outlinePixels,
             int align, int wrapWidth, int* size);
int csGlCreate(int width, int height);
void csGlUpload(int texture, const void* pixels, int width, int y, int rows);
void csGlDelete(int texture);
void csGlRead(void* pixels, int width, int height);
void csGlEndFrame(int frame);
// Draws into a picture of its own until csGlAsideEnd, which reads it (row 0 at the top) and
// goes back to the frame.
int csGlAsideBegin(int width, int height);
void csGlAsideEnd(void* pixels, int width, int height);
// A picture's PNG bytes (malloc'd, their count in *size; null when it cannot be made).
char* csPngEncode(const void* pixels, int width, int height, int* size);
// Decodes a PNG in the browser; the answer comes to cs_web_png_read(request, ...).
void csPngDecode(const void* bytes, int size, int request);

// The gallery's shelf in the browser's storage for files (IndexedDB); each answer comes to
// cs_web_shelf_*(request, ...).
void csShelfPut(const char* name, const void* bytes, int size, int request);
void csShelfGet(const char* name, int request);
void csShelfRemove(const char* name);
void csShelfList(int request);
// The phone's share sheet with a picture where the browser has one (returns 1), else a
// download (returns 0).
int csSharePicture(const char* name, const void* bytes, int size);

int csAudioPlay(const char* clip, float volume, int loop);
void csAudioStop(int voice);
int csAudioPlaying(int voice);
void csAudioVolume(int voice, float volume);
void csAudioPause(int paused);

char* csStorageRead(const char* key);  // malloc'd, or null when the key is not stored
int csStorageWrite(const char* key, const char* value);

int csOpenAddress(const char* url);
int csOnline();

void csPageFrame();  // after every drawn frame: the page's watchers
void csPageReady();  // the first frame is drawn
void csPageLayout(); // the page sizes the canvas now and reports it (cs_web_resize)
int csPageSceneReady(const char* scene);  // every pack the scene draws from is open
void csPageWantScene(const char* scene);  // its packs are fetched next
}
