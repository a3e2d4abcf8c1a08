// The page around the game: loads the first scene's packs with a progress bar, lays the
// canvas out over the whole screen with a portrait 9:16 play area in it, passes
// the tab's visibility on, starts the game's module and offers `window.caseStudio`, through
// which a test script finds what is on screen and taps like a player.
'use strict';

(() => {
  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const look = document.getElementById('look');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');
  const marks = { start: 0 };
  const watchers = [];
  let Module = null;
  let running = false;  // the game has drawn its first frame
  let aheadStarted = false;  // the other packs are being fetched
  const AHEAD_AFTER_MS = 1000;  // at the latest, after the shop shows

  // ---- layout ----
  // The canvas fills the page. The play area in it is the largest 9:16 rectangle inside the
  // screen's safe area (clear of notches and rounded corners), centred there; the game's
  // backgrounds reach on to the screen's edges around it.
  const MAX_PIXEL_RATIO = 2;  // sharper than this costs more than it shows
  const REFERENCE_HEIGHT = 1280;  // the game's layout, and its pictures at 1x
  const safeProbe = document.createElement('div');
  safeProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(safeProbe);
  const playArea = { x: 0, y: 0, w: 1, h: 1 };  // CSS pixels in the page

  function layout() {
    const W = window.innerWidth, H = window.innerHeight;
    const inset = getComputedStyle(safeProbe);
    const top = parseFloat(inset.paddingTop) || 0, bottom = parseFloat(inset.paddingBottom) || 0;
    const left = parseFloat(inset.paddingLeft) || 0, right = parseFloat(inset.paddingRight) || 0;
    const aw = Math.max(1, W - left - right), ah = Math.max(1, H - top - bottom);
    let w = aw, h = (aw * 16) / 9;
    if (h > ah) {
      h = ah;
      w = (ah * 9) / 16;
    }
    Object.assign(playArea, { x: left + (aw - w) / 2, y: top + (ah - h) / 2, w, h });
    Object.assign(canvas.style, { left: '0px', top: '0px', width: `${W}px`, height: `${H}px` });
    Object.assign(look.style, { left: `${playArea.x}px`, top: `${playArea.y}px`, width: `${w}px`, height: `${h}px` });
    look.style.setProperty('--u', `${h / REFERENCE_HEIGHT}px`);
    const ratio = Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
    const cw = Math.round(W * ratio), ch = Math.round(H * ratio);
    const px = Math.round(playArea.x * ratio), pw = Math.min(cw - px, Math.round(w * ratio));
    const ph = Math.min(ch, Math.round(h * ratio)), py = Math.max(0, ch - Math.round(playArea.y * ratio) - ph);
    if (Module && Module._cs_web_resize) Module._cs_web_resize(cw, ch, px, py, pw, ph);
    return { w: pw, h: ph };
  }
  window.addEventListener('resize', () => layout());
  if (window.visualViewport) window.visualViewport.addEventListener('resize', () => layout());
  layout();  // the loading page takes the play area at once

  // ---- loading ----
  function showProgress(done, total) {
    const percent = total ? Math.min(100, Math.round((100 * done) / total)) : 0;
    fill.style.width = `${percent}%`;
    loading.setAttribute('aria-valuenow', String(percent));
  }

  // ---- the kept files (sw.js) ----
  // The worker keeps every file of a build for offline play. A new build that it kept while the
  // last start ran takes over now, before the game starts: the page loads again from it.
  // Resolves with whether the page is loading again.
  async function keepFiles() {
    if (!('serviceWorker' in navigator)) return false;
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
    } catch (e) {
      console.log(`The game's files are not kept for offline play: ${e.message}`);
      return false;
    }
    if (!registration.waiting || !navigator.serviceWorker.controller) return false;
    await new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      registration.waiting.postMessage('take-over');
    });
    window.location.reload();
    return true;
  }

  // The game's code, its glue script and the first scene's packs all at once; the game starts
  // when the code and the first pack are in, and the other packs follow while it runs (loader.js).
  async function load() {
    marks.start = performance.now();
    const reloading = keepFiles();
    const index = await (await fetch('packs.json', { cache: 'no-cache' })).json();
    // The code compiles while it arrives and while the packs open.
    const compiled = WebAssembly.compileStreaming(fetch(index.code))
      .catch(async () => WebAssembly.compile(await (await fetch(index.code)).arrayBuffer()))
      .then((module) => {
        marks.compiled = performance.now();
        return module;
      });
    // Pictures baked at two scales come at the one nearer the screen's pixels.
    const scale = layout().h > REFERENCE_HEIGHT ? 2 : 1;
    // The bar shows the first scene's packs coming in.
    let received = 0;
    csLoader.start(index, scale, (n, path) => {
      if (csLoader.pathsOf(index.firstScene).includes(path)) showProgress((received += n), csLoader.bytesOf(index.firstScene));
    });
    const firstPack = csLoader.whenScene(index.firstScene).then(() => {
      marks.firstPack = performance.now();
    });
    const ready = Promise.all([compiled, firstPack, reloading]).then(([module, , again]) => (again ? new Promise(() => {}) : module));
    // `?seed=N` fixes the game's random source, for a run that can be repeated.
    const seed = new URLSearchParams(window.location.search).get('seed');
    Module = window.Module = {
      arguments: seed && /^\d+$/.test(seed) ? ['--seed', seed] : [],
      instantiateWasm(imports, done) {
        ready.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
          .catch(failed);
        return {};
      },
      preRun: [() => { marks.main = performance.now(); }],
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
    };
    const script = document.createElement('script');
    script.src = index.module;
    document.body.appendChild(script);
    await ready;
  }

  function failed(e) {
    status.textContent = 'The game could not be loaded. Please reload the page.';
    console.error(e);
  }

  // ---- the game's calls (library.js) ----
  window.csPage = {
    layout,
    sceneReady: (scene) => csLoader.sceneReady(scene),
    wantScene: (scene) => csLoader.want(scene),
    ready() {
      marks.firstFrame = performance.now();
      running = true;
      loading.classList.add('done');
      loading.setAttribute('aria-hidden', 'true');
      csBackend.bindPointer(canvas, (kind, x, y) => Module._cs_web_pointer(kind, x, y));
      document.addEventListener('visibilitychange', () => Module._cs_web_hidden(document.hidden ? 1 : 0));
    },
    afterFrame() {
      // Once the shop is on show and the browser has a moment, the other packs: reading them
      // (and opening the sounds) does not compete with the shop's first frames.
      if (!aheadStarted && window.caseStudio.scene() === csLoader.shopScene()) {
        aheadStarted = true;
        if (window.requestIdleCallback) requestIdleCallback(() => csLoader.fetchAhead(), { timeout: AHEAD_AFTER_MS });
        else setTimeout(() => csLoader.fetchAhead(), AHEAD_AFTER_MS / 4);
      }
      for (let i = watchers.length - 1; i >= 0; --i)
        if (watchers[i].test()) watchers.splice(i, 1)[0].resolve(performance.now());
    },
  };

  // ---- what a test script may ask ----
  let out = 0;
  function find(path) {
    if (!running) return null;
    out = out || Module._malloc(6 * 4);
    const name = Module.allocateUTF8(path);
    const found = Module._cs_page_find(name, out);
    Module._free(name);
    if (!found) return null;
    const v = (i) => Module.getValue(out + 4 * i, 'float');
    // Viewport pixels (y up) to the page's CSS pixels.
    const r = canvas.getBoundingClientRect();
    const sx = r.width / csBackend.canvasSize.w, sy = r.height / csBackend.canvasSize.h;
    return {
      x: r.left + (csBackend.view.x + v(0)) * sx, y: r.top + (csBackend.canvasSize.h - csBackend.view.y - v(1)) * sy,
      shown: v(2) > 0, draggable: v(3) > 0, halfWidth: Math.abs(v(4) * sx), halfHeight: Math.abs(v(5) * sy),
    };
  }
  function withString(path, fn) {
    const name = Module.allocateUTF8(path);
    const result = Module.UTF8ToString(fn(name));
    Module._free(name);
    return result;
  }
  window.caseStudio = {
    marks,
    find,
    playArea: () => ({ ...playArea }),
    scene: () => (running ? Module.UTF8ToString(Module._cs_page_scene()) : ''),
    paused: () => running && Module._cs_page_paused() !== 0,
    adShowing: () => running && Module._cs_page_ad_showing() !== 0,
    text: (path) => (running ? withString(path, Module._cs_page_text) : ''),
    // Resolves with the page's time of the first drawn frame in which the test holds.
    when(test) {
      return new Promise((resolve) => watchers.push({ test, resolve }));
    },
    whenShown(path) {
      return window.caseStudio.when(() => {
        const o = find(path);
        return !!(o && o.shown);
      });
    },
    audioState: () => csBackend.audioContext() && csBackend.audioContext().state,
  };

  load().catch(failed);
})();
