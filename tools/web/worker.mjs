// Writes the site's service worker (sw.js) from app/web/sw.js: the build's version and every
// file the game needs (the page, its script, the game's code, packs.json and the packs of
// packs.json, the app manifest and its icons), each with its SHA-256, so that the worker keeps
// this build whole or not at all. The version is the digest of those files: a new build with
// any file changed is a new worker, which the browser then installs.
// Usage: node worker.mjs <site folder> <sw.js template>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node worker.mjs <site folder> <sw.js template>');
  process.exit(2);
}

const PAGE = ['index.html', 'page.js', 'casestudio.js', 'casestudio.wasm', 'packs.json', 'casestudio.webmanifest', 'icon.svg'];
const index = JSON.parse(fs.readFileSync(path.join(site, 'packs.json'), 'utf8'));
const manifest = JSON.parse(fs.readFileSync(path.join(site, 'casestudio.webmanifest'), 'utf8'));
const files = [...PAGE, ...manifest.icons.map((i) => i.src), ...index.packs.map((p) => p.path)];

const sha256 = (data) => crypto.createHash('sha256').update(data).digest('hex');
const kept = files.map((f) => ({ path: f, sha256: sha256(fs.readFileSync(path.join(site, f))) }));
const version = sha256(kept.map((f) => `${f.path} ${f.sha256}`).join('\n')).slice(0, 16);
const build = { version, files: kept };
fs.writeFileSync(path.join(site, 'sw.js'), `self.CS_BUILD = ${JSON.stringify(build)};\n${fs.readFileSync(template, 'utf8')}`);
console.log(`sw.js: build ${version}, ${kept.length} files kept`);
