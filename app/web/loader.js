// Fetches the game's packs (tools/web/packs.mjs writes them and packs.json) and opens each into
// the backend's pictures, sounds and fonts. The first scene's pack comes first; the others are
// fetched one after another in the order a player meets their scenes, a scene asked for jumping
// the queue. Until the player is in the shop only what is asked for is fetched. A scene may
// start once every pack it needs is open.
'use strict';

const csLoader = (() => {
  const HEAD = 8;  // "CSPK" and the index's length
  let index = null;
  const packs = new Map();  // name -> { entry, opened: Promise, open: bool }
  let queue = [];           // names not yet fetched, in order
  let fetching = 0;
  const AT_ONCE = 2;        // fetches in flight; more only splits the same bandwidth
  let onBytes = () => {};

  // The whole pack, reporting bytes as they come for the progress bar.
  async function fetchBytes(path) {
    const response = await fetch(path);
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
    if (!response.body) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(value.length, path);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.length;
    }
    return bytes;
  }

  // The pack's entries, each with its bytes; a pack that does not read as one is an error.
  function read(bytes, path) {
    const magic = String.fromCharCode(...bytes.subarray(0, 4));
    if (bytes.length < HEAD || magic !== 'CSPK') throw new Error(`${path}: not a pack`);
    const indexLength = new DataView(bytes.buffer, bytes.byteOffset, HEAD).getUint32(4, true);
    if (HEAD + indexLength > bytes.length) throw new Error(`${path}: its index runs past its end`);
    const { entries } = JSON.parse(new TextDecoder().decode(bytes.subarray(HEAD, HEAD + indexLength)));
    const body = HEAD + indexLength;
    return entries.map((e) => {
      if (!(e.offset >= 0 && e.size >= 0 && body + e.offset + e.size <= bytes.length))
        throw new Error(`${path}: ${e.name} lies outside the pack`);
      return { ...e, bytes: bytes.subarray(body + e.offset, body + e.offset + e.size) };
    });
  }

  // Sounds come as Ogg Opus; a browser that does not decode it gets the clip's WAV.
  async function decodeSound(audio, e) {
    try {
      return await audio.decodeAudioData(e.bytes.slice().buffer);
    } catch (err) {
      if (!e.wav) throw err;
      const wav = await fetch(e.wav);
      return audio.decodeAudioData(await wav.arrayBuffer());
    }
  }

  // An atlas page is decoded off the main thread and cut into its pictures there.
  async function openAtlas(e) {
    const page = await createImageBitmap(new Blob([e.bytes], { type: e.type }), { premultiplyAlpha: 'premultiply' });
    await Promise.all(e.pictures.map(async ([name, x, y, w, h, boxW, boxH]) => {
      const bitmap = await createImageBitmap(page, x, y, w, h, { premultiplyAlpha: 'premultiply' });
      csBackend.assets.addBaked(name, bitmap, boxW, boxH, e.scale);
    }));
    page.close();
  }

  async function openEntry(e) {
    if (e.kind === 'atlas') {
      await openAtlas(e);
    } else if (e.kind === 'vector') {
      csBackend.assets.addPicture(e.name, csVector.picture(new TextDecoder().decode(e.bytes)));
    } else if (e.kind === 'image') {
      csBackend.assets.addPicture(e.name, await csBackend.decodePicture(e.bytes, e.type));
    } else if (e.kind === 'sound') {
      const audio = csBackend.audioContext();
      if (audio) csBackend.assets.addSound(e.name, await decodeSound(audio, e));
    } else if (e.kind === 'font') {
      const face = new FontFace(e.family, e.bytes, { weight: String(e.weight) });
      document.fonts.add(await face.load());
    }
  }

  // A pack is fetched in its turn and opened (its pictures decoded) when a scene that needs it
  // is on its way; a pack no scene names (the sounds, the pictures no scene lists) opens as soon
  // as it is in. Decoding only what is wanted keeps the page's work, and what a reload leaves
  // behind for the collector, small.
  function makePack(entry, opensOnArrival) {
    const p = { entry, open: false, opening: false, asked: false };
    p.fetched = new Promise((resolve, reject) => {
      p.fetch = () => fetchBytes(entry.path).then((bytes) => read(bytes, entry.path)).then(resolve, reject);
    });
    p.opened = new Promise((resolve, reject) => {
      p.openNow = () => {
        if (p.opening) return;
        p.opening = true;
        p.fetched.then((entries) => Promise.all(entries.map(openEntry))).then(() => {
          p.open = true;
          --csBackend.assets.packsToCome;
          resolve();
        }, reject);
      };
    });
    p.opened.catch((e) => console.error(`pack ${entry.name} could not be opened: ${e.message}`));
    if (opensOnArrival) p.openNow();
    return p;
  }

  // Only packs asked for (the first scenes', a scene on its way, a picture drawn) are fetched
  // until the page says the player is in the shop: until then they have the bandwidth.
  let ahead = false;

  function pump() {
    while (fetching < AT_ONCE && queue.length && (ahead || packs.get(queue[0]).asked)) {
      const p = packs.get(queue.shift());
      ++fetching;
      p.fetch();
      p.fetched.catch(() => {}).finally(() => {
        --fetching;
        pump();
      });
    }
  }

  const homeOf = new Map();  // picture -> its pack

  function packsOf(scene) {
    return (index.needs[scene] || [index.firstScene]).map((n) => packs.get(n)).filter(Boolean);
  }

  return {
    // Starts fetching with the index of packs.json: of packs made for several scales, those of
    // `scale`; `bytes` is told every chunk that arrives (its length and the pack's path).
    start(packIndex, scale, bytes) {
      index = packIndex;
      onBytes = bytes || onBytes;
      const named = new Set(Object.values(index.needs).flat());
      for (const entry of index.packs.filter((e) => !e.scale || e.scale === scale)) {
        packs.set(entry.name, makePack(entry, !named.has(entry.name)));
        for (const picture of entry.pictures || []) homeOf.set(picture, packs.get(entry.name));
      }
      csBackend.assets.coming = (picture) => this.wantPicture(picture);
      queue = [...packs.keys()];
      csBackend.assets.packsToCome = queue.length;
      for (const scene of [...(index.startScenes || []), index.firstScene].reverse()) this.want(scene);
    },
    // The player is in the shop: the other packs are fetched ahead, in their order.
    fetchAhead() {
      ahead = true;
      pump();
    },
    // The scene reached once the start is over (the shop).
    shopScene: () => (index && index.startScenes ? index.startScenes[index.startScenes.length - 1] : ''),
    // The packs a scene needs go to the front of the queue and open as they come.
    want(scene) {
      if (!index) return;
      for (const p of packsOf(scene)) {
        p.asked = true;
        p.openNow();
      }
      const names = packsOf(scene).map((p) => p.entry.name).filter((n) => queue.includes(n));
      queue = [...names, ...queue.filter((n) => !names.includes(n))];
      pump();
    },
    // A picture drawn before its pack is open (a scene's list missed it): the pack is fetched
    // next and opened. Returns whether a pack brings it.
    wantPicture(picture) {
      const p = homeOf.get(picture);
      if (!p || p.open) return false;
      p.asked = true;
      p.openNow();
      if (queue.includes(p.entry.name)) {
        queue = [p.entry.name, ...queue.filter((n) => n !== p.entry.name)];
        pump();
      }
      return true;
    },
    // Resolves once the scene's packs are open; rejects if one fails.
    whenScene(scene) {
      this.want(scene);
      return Promise.all(packsOf(scene).map((p) => p.opened));
    },
    sceneReady: (scene) => !!index && packsOf(scene).every((p) => p.open),
    bytesOf: (scene) => (index ? packsOf(scene).reduce((sum, p) => sum + p.entry.size, 0) : 0),
    pathsOf: (scene) => (index ? packsOf(scene).map((p) => p.entry.path) : []),
  };
})();
