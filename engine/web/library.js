// The calls the game's module makes into the page (backend.js), in the form Emscripten links.
mergeInto(LibraryManager.library, {
  csGlInit: function () {
    return csBackend.initGl(document.getElementById('game')) ? 1 : 0;
  },
  csGlResize: function (w, h) { csBackend.resize(w, h); },
  csGlClear: function (r, g, b, a) { csBackend.clear(r, g, b, a); },
  csGlDraw: function (texture, vertices, count) {
    csBackend.draw(texture, HEAPU8.subarray(vertices, vertices + count * 20), count);
  },
  csGlPicture: function (path, boxW, boxH, cover, size) {
    var r = csBackend.picture(UTF8ToString(path), boxW, boxH, !!cover);
    if (r === csBackend.COMING) return -1;
    if (!r) return 0;
    HEAP32[size >> 2] = r.w;
    HEAP32[(size >> 2) + 1] = r.h;
    return r.id;
  },
  csGlText: function (text, px, bold, color, outline, outlinePx, align, wrap, size) {
    var r = csBackend.text(UTF8ToString(text), px, !!bold, color >>> 0, outline >>> 0, outlinePx, align, wrap);
    HEAP32[size >> 2] = r.w;
    HEAP32[(size >> 2) + 1] = r.h;
    return r.id;
  },
  csGlCreate: function (w, h) { return csBackend.createBlank(w, h); },
  csGlUpload: function (texture, pixels, width, y, rows) {
    csBackend.upload(texture, HEAPU8.subarray(pixels, pixels + width * rows * 4), width, y, rows);
  },
  csGlDelete: function (texture) { csBackend.release(texture); },
  csGlRead: function (pixels, w, h) { csBackend.read(HEAPU8.subarray(pixels, pixels + w * h * 4), w, h); },
  csGlEndFrame: function (frame) { csBackend.endFrame(frame); },
  csGlAsideBegin: function (w, h) { return csBackend.asideBegin(w, h) ? 1 : 0; },
  csGlAsideEnd: function (pixels, w, h) { csBackend.asideEnd(HEAPU8.subarray(pixels, pixels + w * h * 4), w, h); },
  csPngEncode: function (pixels, w, h, size) {
    var bytes = csBackend.pngEncode(HEAPU8.subarray(pixels, pixels + w * h * 4), w, h);
    if (!bytes) return 0;
    var p = _malloc(bytes.length);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
  },
  csPngDecode: function (bytes, size, request) {
    csBackend.pngDecode(HEAPU8.slice(bytes, bytes + size), function (px, w, h) {
      if (!px) { Module._cs_web_png_read(request, 0, 0, 0); return; }
      var p = _malloc(px.length);
      HEAPU8.set(px, p);
      Module._cs_web_png_read(request, p, w, h);
      _free(p);
    });
  },

  csShelfPut: function (name, bytes, size, request) {
    csBackend.shelfPut(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), function (ok) {
      Module._cs_web_shelf_stored(request, ok ? 1 : 0);
    });
  },
  csShelfGet: function (name, request) {
    csBackend.shelfGet(UTF8ToString(name), function (bytes) {
      if (!bytes) { Module._cs_web_shelf_got(request, 0, -1); return; }
      var p = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, p);
      Module._cs_web_shelf_got(request, p, bytes.length);
      _free(p);
    });
  },
  csShelfRemove: function (name) { csBackend.shelfRemove(UTF8ToString(name)); },
  csShelfList: function (request) {
    csBackend.shelfList(function (names) {
      var s = allocateUTF8(names.join('\n'));
      Module._cs_web_shelf_listed(request, s);
      _free(s);
    });
  },
  csSharePicture: function (name, bytes, size) {
    return csBackend.sharePicture(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
  },

  csAudioPlay: function (clip, volume, loop) { return csBackend.play(UTF8ToString(clip), volume, loop); },
  csAudioStop: function (voice) { csBackend.stop(voice); },
  csAudioPlaying: function (voice) { return csBackend.isPlaying(voice) ? 1 : 0; },
  csAudioVolume: function (voice, volume) { csBackend.setVolume(voice, volume); },
  csAudioPause: function (paused) { csBackend.pauseAudio(!!paused); },

  csStorageRead: function (key) {
    var value = csBackend.storageRead(UTF8ToString(key));
    if (value === null) return 0;
    var bytes = lengthBytesUTF8(value) + 1;
    var p = _malloc(bytes);
    stringToUTF8(value, p, bytes);
    return p;
  },
  csStorageWrite: function (key, value) {
    return csBackend.storageWrite(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
  },

  csOpenAddress: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  },
  csOnline: function () { return navigator.onLine === false ? 0 : 1; },

  csPageFrame: function () { if (window.csPage) window.csPage.afterFrame(); },
  csPageReady: function () { if (window.csPage) window.csPage.ready(); },
  csPageLayout: function () { if (window.csPage) window.csPage.layout(); },
  csPageSceneReady: function (scene) {
    return !window.csPage || window.csPage.sceneReady(UTF8ToString(scene)) ? 1 : 0;
  },
  csPageWantScene: function (scene) { if (window.csPage) window.csPage.wantScene(UTF8ToString(scene)); },
});
