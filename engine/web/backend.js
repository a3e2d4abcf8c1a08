// The browser side of the engine's web backend: drawing with WebGL, pictures rasterised at the
// size they are shown from their drawings (vector.js; an SVG by the browser), labels set with canvas text in the game's fonts, sound with Web Audio,
// the save slot in local storage and the page's one pointer. The game's module calls it through
// library.js; the page's loader adds pictures and sounds to `assets` as their packs open.
'use strict';

const csBackend = (() => {
  const assets = {
    images: new Map(),
    sounds: new Map(),
    packsToCome: 0,  // the loader's count of packs not open yet
    coming: () => false,  // whether a pack still to open brings the picture (it is then asked for)
    baked: new Map(),  // path -> rasters made at build time: [{ bitmap, boxW, boxH, scale, id }]
    addPicture(name, image) { this.images.set(name, image); },
    addBaked(name, bitmap, boxW, boxH, scale) {
      if (!this.baked.has(name)) this.baked.set(name, []);
      this.baked.get(name).push({ bitmap, boxW, boxH, scale, id: 0 });
      this.baked.get(name).sort((a, b) => a.boxW - b.boxW);
    },
    addSound(name, buffer) {
      this.sounds.set(name, buffer);
      startWaitingLoops(name);
    },
  };

  // ---- drawing ----
  const STRIDE = 20;  // a vertex: position (2 floats), colour (4 bytes), texture coordinate (2 floats)
  let gl = null;
  let canvas = null;
  let sizeUniform = null;
  let offsetUniform = null;
  let vertexBuffer = null;
  let whiteTexture = null;
  let boundTexture = -1;
  const textures = [null];  // id 0 is "none"
  const freeIds = [];
  const size = { w: 1, h: 1 };          // the game's viewport, in canvas pixels
  const view = { x: 0, y: 0 };          // where it lies in the canvas (y from the bottom)
  const canvasSize = { w: 1, h: 1 };    // the whole canvas: the screen around the viewport too

  function compile(type, source) {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
    return s;
  }

  function initGl(element) {
    canvas = element;
    gl = canvas.getContext('webgl', {
      alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
      preserveDrawingBuffer: false, powerPreference: 'high-performance',
    });
    if (!gl) return false;
    const program = gl.createProgram();
    // Tints are straight alpha; pictures are premultiplied when they are sent, so filtered
    // edges never darken.
    gl.attachShader(program, compile(gl.VERTEX_SHADER, `
      attribute vec2 aPos; attribute vec4 aColor; attribute vec2 aUv;
      uniform vec2 uSize; uniform vec2 uOffset; varying vec4 vColor; varying vec2 vUv;
      void main() {
        gl_Position = vec4((aPos + uOffset) / uSize * 2.0 - 1.0, 0.0, 1.0);
        vColor = vec4(aColor.rgb * aColor.a, aColor.a);
        vUv = aUv;
      }`));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, `
      precision mediump float; uniform sampler2D uTex; varying vec4 vColor; varying vec2 vUv;
      void main() { gl_FragColor = texture2D(uTex, vUv) * vColor; }`));
    gl.bindAttribLocation(program, 0, 'aPos');
    gl.bindAttribLocation(program, 1, 'aColor');
    gl.bindAttribLocation(program, 2, 'aUv');
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    sizeUniform = gl.getUniformLocation(program, 'uSize');
    offsetUniform = gl.getUniformLocation(program, 'uOffset');
    gl.uniform1i(gl.getUniformLocation(program, 'uTex'), 0);
    vertexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, vertexBuffer);
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, STRIDE, 0);
    gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, STRIDE, 8);
    gl.vertexAttribPointer(2, 2, gl.FLOAT, false, STRIDE, 12);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    gl.activeTexture(gl.TEXTURE0);
    whiteTexture = newTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
    return true;
  }

  function newTexture() {
    const t = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, t);
    boundTexture = -1;
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    return t;
  }

  function keep(texture) {
    const id = freeIds.length ? freeIds.pop() : textures.length;
    textures[id] = texture;
    return id;
  }

  function release(id) {
    if (id <= 0 || !textures[id]) return;
    gl.deleteTexture(textures[id]);
    textures[id] = null;
    freeIds.push(id);
    if (boundTexture === id) boundTexture = -1;
  }

  function bind(id) {
    if (id === boundTexture) return;
    gl.bindTexture(gl.TEXTURE_2D, (id > 0 && textures[id]) || whiteTexture);
    boundTexture = id;
  }

  // The canvas fills the page; the game's viewport is a rectangle in it. What the game draws
  // keeps to the viewport (a scissor), but for what it draws on the screen around it.
  function resize(cw, ch, x, y, w, h) {
    canvasSize.w = Math.max(1, cw);
    canvasSize.h = Math.max(1, ch);
    size.w = Math.max(1, w);
    size.h = Math.max(1, h);
    view.x = x;
    view.y = y;
    canvas.width = canvasSize.w;
    canvas.height = canvasSize.h;
  }

  function clear(r, g, b, a) {
    gl.viewport(0, 0, canvasSize.w, canvasSize.h);
    gl.uniform2f(sizeUniform, canvasSize.w, canvasSize.h);
    gl.uniform2f(offsetUniform, view.x, view.y);
    gl.scissor(view.x, view.y, size.w, size.h);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(r, g, b, a);
    gl.clear(gl.COLOR_BUFFER_BIT);
  }

  function draw(texture, bytes, count, around) {
    if (around || aside) gl.disable(gl.SCISSOR_TEST);
    else gl.enable(gl.SCISSOR_TEST);
    bind(texture);
    gl.bufferData(gl.ARRAY_BUFFER, bytes, gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
  }

  function fromCanvas(source) {
    const t = newTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
    return keep(t);
  }

  function createBlank(w, h) {
    const t = newTexture();
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    return keep(t);
  }

  // Rows y .. y + rows of a picture `width` pixels wide.
  function upload(id, bytes, width, y, rows) {
    bind(id);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y, width, rows, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
  }

  // The frame so far, row 0 at the top.
  function read(into, w, h) {
    const rows = new Uint8Array(w * h * 4);
    // A picture drawn aside starts at its own corner; the frame's viewport lies in the canvas.
    gl.readPixels(aside ? 0 : view.x, aside ? 0 : view.y, w, h, gl.RGBA, gl.UNSIGNED_BYTE, rows);
    for (let y = 0; y < h; ++y) into.set(rows.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
  }

  // ---- pictures drawn aside (the gallery's cases), PNG files and the gallery's shelf ----
  let aside = null;
  function asideBegin(w, h) {
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    boundTexture = -1;
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    const framebuffer = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
    aside = { texture, framebuffer };
    if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) {
      asideEnd(null, w, h);
      return false;
    }
    gl.viewport(0, 0, w, h);
    gl.uniform2f(sizeUniform, w, h);
    gl.uniform2f(offsetUniform, 0, 0);
    gl.clearColor(0, 0, 0, 0);
    gl.clear(gl.COLOR_BUFFER_BIT);
    return true;
  }

  // Reads the picture drawn aside (row 0 at the top) and goes back to the frame.
  function asideEnd(into, w, h) {
    if (into) read(into, w, h);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    if (aside) {
      gl.deleteFramebuffer(aside.framebuffer);
      gl.deleteTexture(aside.texture);
    }
    aside = null;
    boundTexture = -1;
    gl.viewport(0, 0, canvasSize.w, canvasSize.h);
    gl.uniform2f(sizeUniform, canvasSize.w, canvasSize.h);
    gl.uniform2f(offsetUniform, view.x, view.y);
  }

  function pngEncode(pixels, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    const ctx = c.getContext('2d');
    const image = ctx.createImageData(w, h);
    image.data.set(pixels);
    ctx.putImageData(image, 0, 0);
    const url = c.toDataURL('image/png');
    const text = atob(url.slice(url.indexOf(',') + 1));
    const out = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) out[i] = text.charCodeAt(i);
    return out;
  }

  // done(pixels, w, h): straight RGBA, or null for anything that is not a picture.
  function pngDecode(bytes, done) {
    createImageBitmap(new Blob([bytes], { type: 'image/png' }), { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
      .then((bitmap) => {
        const c = document.createElement('canvas');
        c.width = bitmap.width;
        c.height = bitmap.height;
        const ctx = c.getContext('2d');
        ctx.drawImage(bitmap, 0, 0);
        done(new Uint8Array(ctx.getImageData(0, 0, c.width, c.height).data.buffer), c.width, c.height);
      })
      .catch(() => done(null, 0, 0));
  }

  let shelfDb = null;
  function shelf(mode, use) {
    if (!shelfDb)
      shelfDb = new Promise((resolve, reject) => {
        const open = indexedDB.open('casestudio', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('pictures');
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
    return shelfDb.then((db) => new Promise((resolve, reject) => {
      // A stored picture is on the disk before the game commits its case.
      const tx = db.transaction('pictures', mode, { durability: 'strict' });
      const request = use(tx.objectStore('pictures'));
      tx.oncomplete = () => resolve(request.result);
      tx.onerror = tx.onabort = () => reject(tx.error);
    }));
  }
  const shelfPut = (name, bytes, done) => shelf('readwrite', (s) => s.put(bytes.buffer, name)).then(() => done(true), () => done(false));
  const shelfGet = (name, done) =>
    shelf('readonly', (s) => s.get(name)).then((v) => done(v instanceof ArrayBuffer ? new Uint8Array(v) : null), () => done(null));
  const shelfRemove = (name) => shelf('readwrite', (s) => s.delete(name)).catch(() => {});
  const shelfList = (done) =>
    shelf('readonly', (s) => s.getAllKeys()).then((keys) => done(keys.filter((k) => typeof k === 'string')), () => done([]));

  // The phone's share sheet with the picture where the browser has one; a download elsewhere.
  function sharePicture(name, bytes) {
    const file = new File([bytes], name, { type: 'image/png' });
    if (navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Case Studio' }).catch(() => {});
      return true;
    }
    const url = URL.createObjectURL(file);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return false;
  }

  // ---- pictures ----
  const REFERENCE_HEIGHT = 1280;  // baked pictures at 1x are made for this screen height
  const COMING = 'coming';  // a picture whose pack is on its way
  // A picture is rasterised at the width it is shown. While a new width is still passing by
  // (a scale tween), a raster between half and twice that width stands in; a width asked for
  // a few times is made properly.
  const REQUESTS_BEFORE_EXACT = 3;
  const KEEP_FRAMES = 600;
  const pictures = new Map();  // path -> { rasters: Map(width -> {id, w, h, used}), requests: Map }
  let frame = 0;
  let rasterCanvas = null;

  function wantedWidth(aspect, boxW, boxH, cover) {
    const fromHeight = boxH * aspect;
    const w = cover ? Math.max(boxW, fromHeight) : Math.min(boxW, fromHeight);
    return Math.max(1, Math.ceil(w - 0.01));
  }

  // A baked picture: the smallest raster made for a box at least as wide as this one (the
  // largest where none is), sent to the GPU when first drawn and stretched over the box.
  function bakedPicture(rasters, boxW, boxH, cover) {
    const largest = rasters[rasters.length - 1];
    const toBaked = (REFERENCE_HEIGHT * largest.scale) / size.h;
    const w = wantedWidth(largest.boxW / largest.boxH, boxW, boxH, cover) * toBaked;
    const r = rasters.find((c) => c.boxW >= w - 0.5) || largest;
    if (!r.id) {
      const t = newTexture();
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, r.bitmap);
      r.id = keep(t);
    }
    return { id: r.id, w: r.boxW, h: r.boxH };
  }

  function picture(path, boxW, boxH, cover) {
    const baked = assets.baked.get(path);
    if (baked) return bakedPicture(baked, boxW, boxH, cover);
    const img = assets.images.get(path);
    if (!img) return assets.coming(path) ? COMING : null;
    if (!img.naturalWidth || !img.naturalHeight) return null;
    let p = pictures.get(path);
    if (!p) pictures.set(path, p = { rasters: new Map(), requests: new Map() });
    const aspect = img.naturalWidth / img.naturalHeight;
    const w = wantedWidth(aspect, boxW, boxH, cover);
    let r = p.rasters.get(w);
    if (!r) {
      const asked = (p.requests.get(w) || 0) + 1;
      p.requests.set(w, asked);
      let standIn = null;
      if (asked < REQUESTS_BEFORE_EXACT)
        for (const c of p.rasters.values())
          if (c.w * 2 >= w && c.w <= w * 2 && (!standIn || Math.abs(c.w - w) < Math.abs(standIn.w - w))) standIn = c;
      if (standIn) r = standIn;
      else {
        const h = Math.max(1, Math.round(w / aspect));
        rasterCanvas = rasterCanvas || document.createElement('canvas');
        rasterCanvas.width = w;
        rasterCanvas.height = h;
        const ctx = rasterCanvas.getContext('2d');
        ctx.clearRect(0, 0, w, h);
        if (img.draw) img.draw(ctx, w, h);
        else ctx.drawImage(img, 0, 0, w, h);
        r = { id: fromCanvas(rasterCanvas), w, h, used: frame };
        p.rasters.set(w, r);
        p.requests.delete(w);
      }
    }
    r.used = frame;
    return r;
  }

  // A picture file's bytes (an SVG a drawing could not hold) as something drawImage takes. An SVG
  // is parsed into an image (the browser rasterises it when it is drawn); the image is decoded
  // before it is used, so that the first frame that shows it does not wait.
  async function decodePicture(bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    try {
      const img = new Image();
      img.src = url;
      await img.decode();
      return img;
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  function endFrame(n) {
    frame = n;
    if (n % 60 !== 0) return;
    for (const p of pictures.values()) {
      for (const [w, r] of p.rasters)
        if (n - r.used > KEEP_FRAMES) {
          release(r.id);
          p.rasters.delete(w);
        }
      p.requests.clear();
    }
  }

  // ---- labels ----
  const FAMILY = 'Comfortaa, "DejaVu Sans", sans-serif';
  let textCanvas = null;

  function css(rgba) {
    return `rgba(${rgba >>> 24}, ${(rgba >>> 16) & 255}, ${(rgba >>> 8) & 255}, ${(rgba & 255) / 255})`;
  }

  // Greedy word wrap at spaces (and at line breaks): as many words on a line as fit; a word
  // longer than the width gets a line of its own.
  function layout(ctx, text, wrap) {
    const lines = [];
    for (const paragraph of text.split('\n')) {
      if (wrap <= 0) {
        lines.push(paragraph);
        continue;
      }
      let line = null;
      for (const word of paragraph.split(' ')) {
        const candidate = line === null ? word : line + ' ' + word;
        if (line === null || ctx.measureText(candidate).width <= wrap) line = candidate;
        else {
          lines.push(line);
          line = word;
        }
      }
      lines.push(line === null ? '' : line);
    }
    return lines;
  }

  function text(str, px, bold, color, outlineColor, outlinePx, align, wrapWidth) {
    textCanvas = textCanvas || document.createElement('canvas');
    let ctx = textCanvas.getContext('2d');
    const font = `${bold ? 700 : 400} ${px}px ${FAMILY}`;
    ctx.font = font;
    const outline = Math.max(0, outlinePx);
    const wrap = wrapWidth > 0 ? Math.max(1, wrapWidth - 2 * outline) : 0;
    const lines = layout(ctx, str, wrap);
    const m = ctx.measureText('Hg');
    const ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.9);
    const descent = Math.ceil(m.fontBoundingBoxDescent || px * 0.25);
    const lineHeight = ascent + descent;
    const widths = lines.map((l) => Math.ceil(ctx.measureText(l).width));
    const widest = Math.max(1, ...widths);
    const w = widest + 2 * outline;
    const h = (lines.length - 1) * lineHeight + ascent + descent + 2 * outline;
    textCanvas.width = w;
    textCanvas.height = h;
    ctx = textCanvas.getContext('2d');  // a resized canvas forgets its state
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.lineJoin = 'round';
    ctx.clearRect(0, 0, w, h);
    lines.forEach((line, i) => {
      const x = outline + (align === 0 ? 0 : align === 2 ? widest - widths[i] : Math.floor((widest - widths[i]) / 2));
      const y = outline + i * lineHeight + ascent;
      if (outline > 0 && (outlineColor & 255) > 0) {
        ctx.strokeStyle = css(outlineColor);
        ctx.lineWidth = 2 * outline;
        ctx.strokeText(line, x, y);
      }
      ctx.fillStyle = css(color);
      ctx.fillText(line, x, y);
    });
    return { id: fromCanvas(textCanvas), w, h };
  }

  // ---- sound ----
  // Browsers start a page's sound suspended; it resumes with the player's first touch. A short
  // clip asked for before then counts as played (silently) for its length; music waits.
  let audio = null;
  let unlocked = false;
  let audioPaused = false;
  const voices = new Map();
  let nextVoice = 1;

  function audioContext() {
    if (!audio) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      audio = Ctx ? new Ctx() : null;
    }
    return audio;
  }

  function unlockAudio() {
    const ctx = audioContext();
    if (!ctx) return;
    unlocked = true;
    if (!audioPaused && ctx.state !== 'running') ctx.resume();
  }

  // A loop asked for before its pack is open (the shop's music at the start) starts when its
  // clip arrives; a short clip asked for then is let go unheard.
  const waitingLoops = new Map();  // voice -> { clip, volume }

  function startWaitingLoops(clip) {
    for (const [id, w] of waitingLoops)
      if (w.clip === clip) {
        waitingLoops.delete(id);
        voices.delete(id);
        start(id, clip, w.volume, true);
      }
  }

  function play(clip, volume, loop) {
    const ctx = audioContext();
    if (!ctx) return 0;
    const id = nextVoice++;
    if (!assets.sounds.has(clip)) {
      if (!assets.packsToCome) return 0;  // no pack brings it: not found
      if (!loop) return id;  // a voice that has already ended
      waitingLoops.set(id, { clip, volume });
      voices.set(id, { waiting: true });
      return id;
    }
    start(id, clip, volume, loop);
    return id;
  }

  function start(id, clip, volume, loop) {
    const ctx = audioContext();
    const buffer = assets.sounds.get(clip);
    if (ctx.state !== 'running' && !loop) {
      const timer = setTimeout(() => voices.delete(id), buffer.duration * 1000);
      voices.set(id, { timer });
      return;
    }
    const source = ctx.createBufferSource();
    const gain = ctx.createGain();
    gain.gain.value = volume;
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(gain).connect(ctx.destination);
    source.onended = () => voices.delete(id);
    source.start();
    voices.set(id, { source, gain });
  }

  function stop(id) {
    const v = voices.get(id);
    if (!v) return;
    voices.delete(id);
    waitingLoops.delete(id);
    if (v.timer) clearTimeout(v.timer);
    if (v.source) {
      v.source.onended = null;
      v.source.stop();
      v.source.disconnect();
    }
  }

  function setVolume(id, volume) {
    const v = voices.get(id);
    if (v && v.gain) v.gain.gain.value = volume;
    if (waitingLoops.has(id)) waitingLoops.get(id).volume = volume;
  }

  function pauseAudio(paused) {
    audioPaused = paused;
    if (!audio) return;
    if (paused) audio.suspend();
    else if (unlocked) audio.resume();
  }

  // ---- the save slot ----
  function storageRead(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  function storageWrite(key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  }

  // ---- the page's one pointer ----
  // Only the first finger counts; further fingers, double taps, scrolling and zooming are
  // swallowed. Positions go to the game in viewport pixels, origin lower-left (a touch on the
  // screen around the viewport lies outside it).
  function bindPointer(element, send) {
    let active = null;
    const toViewport = (e) => {
      const r = element.getBoundingClientRect();
      const x = (e.clientX - r.left) * (canvasSize.w / r.width), y = (e.clientY - r.top) * (canvasSize.h / r.height);
      return [x - view.x, canvasSize.h - y - view.y];
    };
    element.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      unlockAudio();
      if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try { element.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
      send(0, ...toViewport(e));
    });
    element.addEventListener('pointermove', (e) => {
      if (e.pointerId !== active) return;
      e.preventDefault();
      send(1, ...toViewport(e));
    });
    const end = (e) => {
      unlockAudio();
      if (e.pointerId !== active) return;
      active = null;
      send(2, ...toViewport(e));
    };
    element.addEventListener('pointerup', end);
    element.addEventListener('pointercancel', end);
    for (const type of ['touchstart', 'touchmove', 'touchend', 'dblclick', 'contextmenu', 'gesturestart'])
      element.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    window.addEventListener('keydown', unlockAudio);
  }

  return {
    assets, initGl, resize, clear, draw, upload, createBlank, read, release, picture, decodePicture, endFrame, text,
    asideBegin, asideEnd, pngEncode, pngDecode, shelfPut, shelfGet, shelfRemove, shelfList, sharePicture,
    audioContext, unlockAudio, play, stop, setVolume, pauseAudio,
    isPlaying: (id) => voices.has(id),
    storageRead, storageWrite, bindPointer, size, view, canvasSize, COMING,
  };
})();
