// Fetches the game's packs (tools/web/packs.mjs writes them and packs.json) and opens each into
// the backend's pictures, sounds and fonts. The first scene's pack comes first; the others are
// fetched one after another in the order a player meets their scenes, a scene asked for jumping
// the queue. A scene may start once every pack it needs is open.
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
      onBytes(value.length);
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

  async function openEntry(e) {
    if (e.kind === 'image') {
      csBackend.assets.addPicture(e.name, await csBackend.decodePicture(e.bytes, e.type));
    } else if (e.kind === 'sound') {
      const audio = csBackend.audioContext();
      if (audio) csBackend.assets.addSound(e.name, await decodeSound(audio, e));
    } else if (e.kind === 'font') {
      const face = new FontFace(e.family, e.bytes, { weight: String(e.weight) });
      document.fonts.add(await face.load());
    }
  }

  async function fetchAndOpen(p) {
    const entries = read(await fetchBytes(p.entry.path), p.entry.path);
    await Promise.all(entries.map(openEntry));
    p.open = true;
    --csBackend.assets.packsToCome;
  }

  function pump() {
    while (fetching < AT_ONCE && queue.length) {
      const p = packs.get(queue.shift());
      ++fetching;
      p.start();
      p.opened.finally(() => {
        --fetching;
        pump();
      });
    }
  }

  function packsOf(scene) {
    return (index.needs[scene] || [index.firstScene]).map((n) => packs.get(n)).filter(Boolean);
  }

  return {
    // Starts fetching with the index of packs.json; `bytes` is told every chunk that arrives.
    start(packIndex, bytes) {
      index = packIndex;
      onBytes = bytes || onBytes;
      for (const entry of index.packs) {
        let start;
        const opened = new Promise((resolve, reject) => { start = () => fetchAndOpen(p).then(resolve, reject); });
        const p = { entry, opened, open: false, start };
        packs.set(entry.name, p);
        opened.catch((e) => console.error(`pack ${entry.name} could not be opened: ${e.message}`));
      }
      queue = index.packs.map((e) => e.name);
      csBackend.assets.packsToCome = queue.length;
      this.want(index.firstScene);
      pump();
    },
    // Moves the packs a scene needs to the front of the queue.
    want(scene) {
      if (!index) return;
      const names = packsOf(scene).map((p) => p.entry.name).filter((n) => queue.includes(n));
      queue = [...names, ...queue.filter((n) => !names.includes(n))];
      pump();
    },
    // Resolves once the scene's packs are open; rejects if one fails.
    whenScene(scene) {
      this.want(scene);
      return Promise.all(packsOf(scene).map((p) => p.opened));
    },
    sceneReady: (scene) => !!index && packsOf(scene).every((p) => p.open),
    totalBytes: () => (index ? index.packs.reduce((sum, p) => sum + p.size, 0) : 0),
    bytesOf: (scene) => (index ? packsOf(scene).reduce((sum, p) => sum + p.entry.size, 0) : 0),
  };
})();
