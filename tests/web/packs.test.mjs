// The web build's packs (tools/web/packs.mjs) on a small staging folder: every picture travels
// in exactly one pack (as its drawing, or as its SVG where a drawing cannot hold it), the first
// scene's pack brings the fonts, a scene's packs hold all that it draws, the packs come in the
// order a player meets the scenes, and each pack reads back as the page reads it.
//
// node --test packs.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const here = path.dirname(new URL(import.meta.url).pathname);
const tool = path.join(here, '../../tools/web/packs.mjs');

const LISTS = {
  Splash: ['splash/bg.svg', 'ui/button.svg'],
  MainMenu: ['shop/desk.svg', 'ui/button.svg', 'ui/coin.svg'],
  Spray: ['tools/can.svg', 'ui/coin.svg', 'shared/table.svg'],
  Acrylic: ['tools/brush.svg', 'shared/table.svg', 'missing/gone.svg'],
};
const UNLISTED = ['shop/upgrade.svg'];
const KEPT_LIST = ['ads/dim.svg'];  // what the objects kept across loads draw (the lister's list only)
const AS_SVG = 'shop/upgrade.svg';  // a picture a drawing cannot hold
const widthOf = (picture) => 10 + [...picture].reduce((sum, c) => sum * 31 + c.charCodeAt(0), 0) % 1000;

function stage(root) {
  const write = (rel, data) => {
    fs.mkdirSync(path.dirname(path.join(root, rel)), { recursive: true });
    fs.writeFileSync(path.join(root, rel), data);
  };
  const pictures = new Set([...Object.values(LISTS).flat(), ...UNLISTED, ...KEPT_LIST].filter((p) => !p.startsWith('missing/')));
  // Each picture its own width, by which its drawing is known; one with text stays an SVG.
  [...pictures].sort().forEach((p, i) => write(`stage/assets/${p}`, p === AS_SVG
    ? `<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text>${p}</text></svg>`
    : `<svg xmlns="http://www.w3.org/2000/svg" width="${widthOf(p)}" height="10"><rect width="4" height="4" fill="#ff8fb1"/></svg>`));
  write('stage/fonts/Comfortaa-Bold.ttf', 'bold font');
  write('stage/fonts/Comfortaa-Regular.ttf', 'regular font');
  write('stage/sounds/click.wav', 'RIFF click');
  write('stage/sounds/click.opus', 'OggS click');
  write('stage/sounds/music.wav', 'RIFF music');  // not encoded: travels as WAV
  // The same lists both ways: recorded per scene, and as the picture lister writes them.
  for (const [scene, list] of Object.entries(LISTS))
    write(`lists/${scene}.txt`, `scene pictures seed 2\nscreen 720 1280\n${list.map((p) => `100 100 1 ${p}`).join('\n')}\n`);
  write('scene-pictures.txt', ['# scene fit width height seen first path',
    ...Object.entries({ ...LISTS, Kept: KEPT_LIST }).flatMap(([scene, list]) => list.map((p) => `${scene} contain 100 100 3 0 ${p}`)),
    'Nothing here', ''].join('\n'));
  // ... and as it writes them now, with the state a picture belongs to.
  write('scene-pictures-groups.txt', ['# scene fit width height seen first group path',
    ...Object.entries({ ...LISTS, Kept: KEPT_LIST }).flatMap(([scene, list]) =>
      list.map((p, i) => `${scene} cover 100 100 3 1 ${i % 2 ? 'phone=1,2' : 'base'} ${p}`)),
    'Nothing here', ''].join('\n'));
  write('site/casestudio.wasm', 'code');
  write('site/casestudio.js', 'glue');
  write('site/index.html', '<!doctype html>');
  write('site/page.js', '');
  return pictures;
}

const isPicture = (e) => e.kind === 'image' || e.kind === 'vector';

// The page's reading of a pack (app/web/loader.js), over a file.
function readPack(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.subarray(0, 4).toString('ascii'), 'CSPK', `${file} starts as a pack`);
  const length = bytes.readUInt32LE(4);
  const { entries } = JSON.parse(bytes.subarray(8, 8 + length).toString('utf8'));
  return entries.map((e) => ({ ...e, data: bytes.subarray(8 + length + e.offset, 8 + length + e.offset + e.size).toString() }));
}

for (const [lists, source] of [['recorded lists', 'lists'], ['the picture lister\'s list', 'scene-pictures.txt'],
  ['the picture lister\'s list with groups', 'scene-pictures-groups.txt']])
test(`the packs hold every picture once, in the order a player meets the scenes (${lists})`, () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-packs-'));
  try {
    const pictures = stage(root);
    const site = path.join(root, 'site');
    execFileSync(process.execPath, [tool, path.join(root, 'stage'), site, 'svg', path.join(root, source)], { stdio: 'pipe' });
    const index = JSON.parse(fs.readFileSync(path.join(site, 'packs.json'), 'utf8'));

    assert.deepEqual(index.packs.map((p) => p.name), ['Splash', 'MainMenu', 'Sounds', 'Spray', 'Acrylic', 'Rest']);
    assert.equal(index.firstScene, 'Splash');
    const contents = new Map(index.packs.map((p) => [p.name, readPack(path.join(site, p.path))]));
    for (const p of index.packs) {
      assert.equal(fs.statSync(path.join(site, p.path)).size, p.size, `${p.name}'s size`);
      // The page finds a picture's pack by these names when a scene draws one its list missed.
      assert.deepEqual([...p.pictures].sort(), contents.get(p.name).filter(isPicture).map((e) => e.name).sort());
    }

    // Each picture once, with its own bytes.
    const seen = new Map();
    for (const [pack, entries] of contents)
      for (const e of entries.filter(isPicture)) {
        assert.ok(!seen.has(e.name), `${e.name} is in ${seen.get(e.name)} and ${pack}`);
        seen.set(e.name, pack);
        if (e.name === AS_SVG) assert.deepEqual([e.kind, e.type, e.data.includes(e.name)], ['image', 'image/svg+xml', true]);
        else assert.deepEqual([e.kind, JSON.parse(e.data).size], ['vector', [widthOf(e.name), 10]], `${e.name} carries its own drawing`);
      }
    assert.deepEqual([...seen.keys()].sort(), [...pictures].sort());
    assert.equal(seen.get('shop/upgrade.svg'), 'Rest', 'a picture no scene lists still travels');
    assert.equal(seen.get('shared/table.svg'), 'Spray', 'a shared picture goes with the first scene that draws it');
    assert.equal(seen.get('ads/dim.svg'), source === 'lists' ? 'Rest' : 'Splash', 'what the kept objects draw comes first');

    // The fonts come with the first scene; the sounds as Opus where encoded, with the WAV beside.
    assert.deepEqual(contents.get('Splash').filter((e) => e.kind === 'font').map((e) => [e.family, e.weight]).sort(),
      [['Comfortaa', 400], ['Comfortaa', 700]]);
    const sounds = Object.fromEntries(contents.get('Sounds').map((e) => [e.name, e]));
    assert.deepEqual([sounds.click.type, sounds.click.data, sounds.click.wav], ['audio/ogg', 'OggS click', 'sounds/click.wav']);
    assert.ok(fs.existsSync(path.join(site, 'sounds/click.wav')));
    assert.deepEqual([sounds.music.type, sounds.music.wav], ['audio/wav', undefined]);

    // A scene's packs hold everything it draws.
    for (const [scene, list] of Object.entries(LISTS)) {
      const needed = new Set(index.needs[scene]);
      for (const p of list.filter((x) => seen.has(x)))
        assert.ok(needed.has(seen.get(p)), `${scene} draws ${p} from ${seen.get(p)}, which it waits for`);
      assert.ok(needed.has('Splash'), `${scene} waits for the fonts`);
    }
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});

test('a new build of the same files makes the same packs; a changed picture changes its pack only', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-packs-'));
  try {
    stage(root);
    const site = path.join(root, 'site');
    const run = () => {
      execFileSync(process.execPath, [tool, path.join(root, 'stage'), site, 'svg', path.join(root, 'lists')], { stdio: 'pipe' });
      return JSON.parse(fs.readFileSync(path.join(site, 'packs.json'), 'utf8'));
    };
    const a = run();
    assert.deepEqual(run(), a);
    fs.writeFileSync(path.join(root, 'stage/assets/tools/can.svg'), '<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>');
    const b = run();
    const changed = a.packs.filter((p, i) => p.path !== b.packs[i].path).map((p) => p.name);
    assert.deepEqual(changed, ['Spray']);
    assert.notEqual(a.version, b.version, 'the build\'s version follows its packs');
    assert.deepEqual(fs.readdirSync(path.join(site, 'packs')).length, b.packs.length, 'no old packs left on the site');
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});

test('a picture list that names no scene stops the build', () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-packs-'));
  try {
    stage(root);
    fs.writeFileSync(path.join(root, 'unread.txt'), '# a list in some other form\nSplash 100 100 splash/bg.svg\n');
    const run = () => execFileSync(process.execPath, [tool, path.join(root, 'stage'), path.join(root, 'site'), 'svg',
      path.join(root, 'unread.txt')], { stdio: 'pipe' });
    assert.throws(run, (e) => e.status === 1 && /lists no scene's pictures/.test(e.stderr.toString()));
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
});
