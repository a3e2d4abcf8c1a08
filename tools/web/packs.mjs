// Packs the web page's files into a few packs, one per scene in the order a player meets them,
// and writes packs.json, by which the page fetches them: the first scene's pack (with the fonts)
// first, the shop's beside it, the sounds, then one per scene, fetched ahead while the player is
// in the shop. A picture goes into the pack of the first scene (in that order) that draws it;
// a picture no scene lists goes into the last pack, so that nothing the game asks for is left out.
//
// A pack is one file: "CSPK", the length of its index (4 bytes, little-endian), the index as
// JSON ({ entries: [{ name, kind, offset, size, ... }] }, offsets from the end of the index),
// then the files' bytes one after the other.
//
// The files come from a staging folder (assets/, fonts/, sounds/); the packs, packs.json and the
// sounds' WAVs go into the site folder.
//
// Usage: node packs.mjs <staging folder> <site folder> <folder of the scenes' picture lists>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { sceneLists } from './scene_lists.mjs';

const [stage, site, lists] = process.argv.slice(2);
if (!stage || !site || !lists) {
  console.error('usage: node packs.mjs <staging folder> <site folder> <folder of the scenes\' picture lists>');
  process.exit(2);
}

// The scenes a player meets first, in that order; every other listed scene follows by name.
const FIRST_SCENES = ['Splash', 'MainMenu', 'ModeSelection', 'Spray'];
// The sounds come right after the shop's pictures: the shop's music starts when they are in.
const SOUNDS_AFTER = 'MainMenu';
const FONTS = {
  'Comfortaa-Bold.ttf': { family: 'Comfortaa', weight: 700 },
  'Comfortaa-Regular.ttf': { family: 'Comfortaa', weight: 400 },
};

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    return e.isDirectory() ? walk(full) : [full];
  }).sort();
}

// ---- what goes where ----
const assets = path.join(stage, 'assets');
const pictures = walk(assets).filter((f) => f.endsWith('.svg')).map((f) => path.relative(assets, f).split(path.sep).join('/'));
const known = new Set(pictures);
const byScene = sceneLists(lists);
const scenes = [...FIRST_SCENES.filter((s) => byScene.has(s)), ...[...byScene.keys()].filter((s) => !FIRST_SCENES.includes(s)).sort()];

const packs = [];
const packOf = new Map();  // picture -> pack name
const newPack = (name) => {
  const p = { name, entries: [] };
  packs.push(p);
  return p;
};
for (const scene of scenes) {
  const pack = newPack(scene);
  for (const picture of [...byScene.get(scene)].sort()) {
    if (!known.has(picture)) {
      console.error(`packs: ${scene} lists ${picture}, which is not among the pictures; left out`);
      continue;
    }
    if (packOf.has(picture)) continue;
    packOf.set(picture, scene);
    pack.entries.push({ name: picture, kind: 'image', type: 'image/svg+xml', file: path.join(assets, picture) });
  }
  if (scene === scenes[0])
    for (const full of walk(path.join(stage, 'fonts'))) {
      const font = FONTS[path.basename(full)];
      if (font) pack.entries.push({ name: path.basename(full), kind: 'font', ...font, file: full });
    }
}
// A sound travels as Ogg Opus where it was encoded; its WAV stays on the site for a browser that
// does not decode Opus.
const sounds = { name: 'Sounds', entries: [] };
fs.rmSync(path.join(site, 'sounds'), { recursive: true, force: true });
fs.mkdirSync(path.join(site, 'sounds'));
for (const full of walk(path.join(stage, 'sounds')).filter((f) => f.endsWith('.wav'))) {
  const opus = full.replace(/\.wav$/, '.opus');
  const encoded = fs.existsSync(opus);
  const wav = `sounds/${path.basename(full)}`;
  if (encoded) fs.copyFileSync(full, path.join(site, wav));
  sounds.entries.push({
    name: path.basename(full, '.wav'), kind: 'sound', type: encoded ? 'audio/ogg' : 'audio/wav',
    file: encoded ? opus : full, ...(encoded ? { wav } : {}),
  });
}
packs.splice(packs.findIndex((p) => p.name === SOUNDS_AFTER) + 1 || packs.length, 0, sounds);
const rest = newPack('Rest');
for (const picture of pictures)
  if (!packOf.has(picture)) {
    packOf.set(picture, 'Rest');
    rest.entries.push({ name: picture, kind: 'image', type: 'image/svg+xml', file: path.join(assets, picture) });
  }

// ---- writing them ----
fs.rmSync(path.join(site, 'packs'), { recursive: true, force: true });
fs.mkdirSync(path.join(site, 'packs'));
for (const p of packs) {
  const blobs = [];
  let offset = 0;
  const entries = p.entries.map(({ file, ...entry }) => {
    const data = fs.readFileSync(file);
    blobs.push(data);
    const e = { ...entry, offset, size: data.length };
    offset += data.length;
    return e;
  });
  const index = Buffer.from(JSON.stringify({ entries }));
  const head = Buffer.alloc(8);
  head.write('CSPK', 0, 'ascii');
  head.writeUInt32LE(index.length, 4);
  const bytes = Buffer.concat([head, index, ...blobs]);
  const hash = crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  p.path = `packs/${p.name}.${hash}.pack`;
  p.size = bytes.length;
  p.count = entries.length;
  fs.writeFileSync(path.join(site, p.path), bytes);
}

// A scene can start once every pack holding one of its pictures is in.
const needs = {};
for (const scene of scenes) {
  const holding = new Set([...byScene.get(scene)].filter((pic) => packOf.has(pic)).map((pic) => packOf.get(pic)));
  needs[scene] = packs.map((p) => p.name).filter((n) => holding.has(n) || n === scenes[0]);
}

const code = 'casestudio.wasm';
const version = crypto.createHash('sha256')
  .update(packs.map((p) => p.path).join('\n'))
  .update(fs.readFileSync(path.join(site, code)))
  .update(fs.readFileSync(path.join(site, 'casestudio.js')))
  .digest('hex').slice(0, 12);
const index = {
  version, module: 'casestudio.js', code, firstScene: scenes[0],
  packs: packs.map(({ name, path: p, size, count }) => ({ name, path: p, size, count })),
  needs,
};
fs.writeFileSync(path.join(site, 'packs.json'), JSON.stringify(index, null, 1) + '\n');

// What a phone downloads, as a static server that compresses sends it.
const loads = ['index.html', 'page.js', 'casestudio.js', 'packs.json', code, ...packs.map((p) => p.path)];
let raw = 0, gzip = 0;
for (const f of loads) {
  const data = fs.readFileSync(path.join(site, f));
  raw += data.length;
  gzip += zlib.gzipSync(data, { level: 9 }).length;
}
console.log(`packs.json: ${packs.map((p) => `${p.name} ${p.count}`).join(', ')}; ` +
  `the page loads ${raw} bytes in ${loads.length} files, ${gzip} gzip-compressed`);
