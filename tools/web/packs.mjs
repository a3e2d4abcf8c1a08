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
// The pictures travel either as drawings made from their SVGs (svg: the page paints them as they
// are drawn; tools/web/vector.mjs) or as the build's baked atlases (atlas: PNG pages the browser
// decodes off the main thread).
//
// Usage: node packs.mjs <staging folder> <site folder> svg <the scenes' picture lists>
//        node packs.mjs <staging folder> <site folder> atlas <folder of the baked pictures>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { KEPT, sceneLists } from './scene_lists.mjs';
import { toDrawing, Unsupported } from './vector.mjs';

const [stage, site, mode, source] = process.argv.slice(2);
if (!stage || !site || !['svg', 'atlas'].includes(mode) || !source) {
  console.error('usage: node packs.mjs <staging folder> <site folder> svg <folder of the scenes\' picture lists>\n' +
    '       node packs.mjs <staging folder> <site folder> atlas <folder of the baked pictures>');
  process.exit(2);
}

// The scenes a player meets first, in that order; every other listed scene follows by name.
const FIRST_SCENES = ['Splash', 'MainMenu', 'ModeSelection', 'Spray'];
// Every start goes from the first scene to the shop: both open at once.
const OPEN_AT_START = 2;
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
const packs = [];
const packOf = new Map();  // picture -> pack name
// A picture travels as its drawing (the page paints it with canvas calls, no document per
// picture); one that uses what a drawing does not hold travels as its SVG.
const asSvg = [];
function svgEntry(picture) {
  const file = path.join(assets, picture);
  try {
    return { name: picture, kind: 'vector', data: Buffer.from(JSON.stringify(toDrawing(fs.readFileSync(file, 'utf8')))) };
  } catch (e) {
    if (!(e instanceof Unsupported)) throw e;
    asSvg.push(`${picture} (${e.message})`);
    return { name: picture, kind: 'image', type: 'image/svg+xml', file };
  }
}
const fontEntries = () => walk(path.join(stage, 'fonts')).filter((f) => FONTS[path.basename(f)])
  .map((f) => ({ name: path.basename(f), kind: 'font', ...FONTS[path.basename(f)], file: f }));
const inOrder = (names) => [...FIRST_SCENES.filter((s) => names.includes(s)), ...names.filter((s) => !FIRST_SCENES.includes(s)).sort()];
let scenes;
const needs = {};

if (mode === 'svg') {
  // The SVGs themselves: a picture goes with the first scene that draws it.
  const byScene = sceneLists(source);
  // What the kept objects draw travels with the first scene, as everything else it needs.
  const kept = byScene.get(KEPT) || new Set();
  byScene.delete(KEPT);
  // A list that names no scene (say, one written in a form this does not read) would put every
  // picture in the last pack, to be fetched whole before the first scene.
  if (!byScene.size) {
    console.error(`packs: ${source} lists no scene's pictures`);
    process.exit(1);
  }
  scenes = inOrder([...byScene.keys()]);
  for (const picture of kept) byScene.get(scenes[0]).add(picture);
  for (const scene of scenes) {
    const pack = { name: scene, entries: scene === scenes[0] ? fontEntries() : [] };
    packs.push(pack);
    for (const picture of [...byScene.get(scene)].sort()) {
      if (!known.has(picture)) {
        console.error(`packs: ${scene} lists ${picture}, which is not among the pictures; left out`);
        continue;
      }
      if (packOf.has(picture)) continue;
      packOf.set(picture, scene);
      pack.entries.push(svgEntry(picture));
    }
  }
  // A scene can start once every pack holding one of its pictures is in.
  for (const scene of scenes) {
    const holding = new Set([...byScene.get(scene)].filter((pic) => packOf.has(pic)).map((pic) => packOf.get(pic)));
    needs[scene] = packs.map((p) => p.name).filter((n) => holding.has(n) || n === scenes[0]);
  }
} else {
  // The build's baked atlases (tools/bake): each scene's set at 1x and 2x, the page taking the
  // scale its screen needs; the set of what every scene draws travels with the first scene.
  const SHARED = 'shared';
  for (const scale of [1, 2]) {
    const folder = path.join(source, `${scale}x`);
    const manifest = JSON.parse(fs.readFileSync(path.join(folder, 'manifest.json'), 'utf8'));
    const sets = Object.keys(manifest.sets).filter((s) => s !== SHARED);
    scenes = inOrder(sets);
    for (const scene of scenes) {
      const setNames = scene === scenes[0] ? [scene, SHARED] : [scene];
      const entries = scene === scenes[0] ? fontEntries() : [];
      for (const set of setNames.filter((n) => manifest.sets[n]))
        manifest.sets[set].pages.forEach((page, i) => entries.push({
          name: `${scale}x/${page.file}`, kind: 'atlas', type: 'image/png', scale, file: path.join(folder, page.file),
          pictures: manifest.sets[set].pictures.filter((pic) => pic[1] === i).map(([name, , ...rect]) => [name, ...rect]),
        }));
      for (const e of entries) for (const [name] of e.pictures || []) packOf.set(name, scene);
      packs.push({ name: scene, scale, entries });
    }
  }
  for (const scene of scenes) needs[scene] = [...new Set([scenes[0], scene])];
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
packs.splice(packs.findIndex((p) => p.name === SOUNDS_AFTER && p.scale !== 1) + 1 || packs.length, 0, sounds);
// What no scene lists (or the bake left out) travels as SVG, last.
packs.push({ name: 'Rest', entries: pictures.filter((p) => !packOf.has(p)).map(svgEntry) });
// A scene that draws nothing of its own costs no request.
for (let i = packs.length - 1; i >= 0; --i)
  if (!packs[i].entries.length && packs[i].name !== scenes[0]) {
    for (const scene of Object.keys(needs)) needs[scene] = needs[scene].filter((n) => n !== packs[i].name);
    packs.splice(i, 1);
  }

// ---- writing them ----
fs.rmSync(path.join(site, 'packs'), { recursive: true, force: true });
fs.mkdirSync(path.join(site, 'packs'));
for (const p of packs) {
  const blobs = [];
  let offset = 0;
  const entries = p.entries.map(({ file, data: made, ...entry }) => {
    const data = made || fs.readFileSync(file);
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
  p.path = `packs/${p.name}${p.scale ? `@${p.scale}x` : ''}.${hash}.pack`;
  p.size = bytes.length;
  p.count = entries.length;
  p.pictures = [...new Set(entries.flatMap((e) => (e.kind === 'image' || e.kind === 'vector' ? [e.name] : (e.pictures || []).map(([n]) => n))))];
  fs.writeFileSync(path.join(site, p.path), bytes);
}

const code = 'casestudio.wasm';
const version = crypto.createHash('sha256')
  .update(packs.map((p) => p.path).join('\n'))
  .update(fs.readFileSync(path.join(site, code)))
  .update(fs.readFileSync(path.join(site, 'casestudio.js')))
  .digest('hex').slice(0, 12);
const index = {
  version, module: 'casestudio.js', code, firstScene: scenes[0], startScenes: scenes.slice(0, OPEN_AT_START),
  packs: packs.map(({ name, scale, path: p, size, count, pictures: held }) => ({ name, ...(scale ? { scale } : {}), path: p, size, count, pictures: held })),
  needs,
};
fs.writeFileSync(path.join(site, 'packs.json'), JSON.stringify(index, null, 1) + '\n');

// What a phone downloads, as a static server that compresses sends it.
// (at 2x, where the page has atlases of two scales)
const loads = ['index.html', 'page.js', 'casestudio.js', 'packs.json', code, ...packs.filter((p) => p.scale !== 1).map((p) => p.path)];
let raw = 0, gzip = 0;
for (const f of loads) {
  const data = fs.readFileSync(path.join(site, f));
  raw += data.length;
  gzip += zlib.gzipSync(data, { level: 9 }).length;
}
if (asSvg.length) console.log(`packs: ${asSvg.length} pictures travel as SVG: ${asSvg.join(', ')}`);
console.log(`packs.json (${mode}): ${packs.filter((p) => p.scale !== 1).map((p) => `${p.name} ${p.count}`).join(', ')}; ` +
  `the page loads ${raw} bytes in ${loads.length} files, ${gzip} gzip-compressed`);
