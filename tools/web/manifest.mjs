// Writes the web build's manifest.json: every file the page loads before the game starts
// (pictures, sounds, fonts and the game's module), with its size for the progress bar.
// Usage: node manifest.mjs <site folder>
import fs from 'node:fs';
import path from 'node:path';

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
for (const full of walk(path.join(site, 'sounds')).sort())
  if (full.endsWith('.wav')) add(full, { kind: 'sound', name: path.basename(full, '.wav') });
for (const full of walk(path.join(site, 'fonts')).sort()) {
  const font = FONTS[path.basename(full)];
  if (font) add(full, { kind: 'font', name: path.basename(full), ...font });
}
add(path.join(site, 'casestudio.wasm'), { kind: 'code', name: 'casestudio.wasm' });

fs.writeFileSync(path.join(site, 'manifest.json'), JSON.stringify({ module: 'casestudio.js', files }, null, 1) + '\n');
console.log(`manifest.json: ${files.length} files, ${files.reduce((s, f) => s + f.size, 0)} bytes`);
