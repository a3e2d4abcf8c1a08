// Writes the web build's manifest.json: every file the page loads before the game starts
// (pictures, sounds, fonts and the game's module), with its size for the progress bar.
// Usage: node manifest.mjs <site folder>
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node manifest.mjs <site folder>');
  process.exit(2);
}

const FONTS = {
  'Comfortaa-Bold.ttf': { family: 'Comfortaa', weight: 700 },
  'Comfortaa-Regular.ttf': { family: 'Comfortaa', weight: 400 },
};

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    return e.isDirectory() ? walk(full) : [full];
  });
}

const files = [];
const add = (full, entry) => {
  const rel = path.relative(site, full).split(path.sep).join('/');
  files.push({ path: rel, size: fs.statSync(full).size, ...entry });
};

for (const full of walk(path.join(site, 'assets')).sort())
  if (full.endsWith('.svg')) add(full, { kind: 'image', name: path.relative(path.join(site, 'assets'), full).split(path.sep).join('/') });
// A sound is listed as its WAV and, where it was encoded, as Ogg Opus: the page takes one.
for (const full of walk(path.join(site, 'sounds')).sort()) {
  if (!full.endsWith('.wav')) continue;
  const opus = full.replace(/\.wav$/, '.opus');
  const entry = { kind: 'sound', name: path.basename(full, '.wav') };
  if (fs.existsSync(opus)) entry.opus = { path: path.relative(site, opus).split(path.sep).join('/'), size: fs.statSync(opus).size };
  add(full, entry);
}
for (const full of walk(path.join(site, 'fonts')).sort()) {
  const font = FONTS[path.basename(full)];
  if (font) add(full, { kind: 'font', name: path.basename(full), ...font });
}
add(path.join(site, 'casestudio.wasm'), { kind: 'code', name: 'casestudio.wasm' });

fs.writeFileSync(path.join(site, 'manifest.json'), JSON.stringify({ module: 'casestudio.js', files }, null, 1) + '\n');
// What a phone downloads, as a static server that compresses sends it.
const loads = ['index.html', 'page.js', 'backend.js', 'casestudio.js', 'manifest.json',
  ...files.map((f) => (f.opus ? f.opus.path : f.path))];
let raw = 0, gzip = 0;
for (const rel of loads) {
  const data = fs.readFileSync(path.join(site, rel));
  raw += data.length;
  gzip += zlib.gzipSync(data, { level: 9 }).length;
}
console.log(`manifest.json: ${files.length} files; the page loads ${raw} bytes, ${gzip} gzip-compressed`);
