// The pictures each scene draws: the list the native build's picture lister writes
// (build/<preset>/pictures/scene-pictures.txt, "scene fit width height seen first path" a line; see
// tools/bake/README.md), or a folder of one file per scene, <scene>.txt: two header lines, then
// "width height fit path" per picture.
import fs from 'node:fs';
import path from 'node:path';

// Returns a Map from scene name to the Set of picture paths (relative to the asset folder).
export function sceneLists(folder) {
  const scenes = new Map();
  if (fs.statSync(folder).isFile()) {
    for (const line of fs.readFileSync(folder, 'utf8').split('\n')) {
      if (line.startsWith('#') || !line.trim()) continue;
      const m = /^(\S+) (contain|cover) \d+ \d+ \d+ [01] (.+)$/.exec(line);
      if (!m) {
        console.error(`packs: a line of ${folder} does not read: ${line}`);
        continue;
      }
      if (!scenes.has(m[1])) scenes.set(m[1], new Set());
      scenes.get(m[1]).add(m[3]);
    }
    return scenes;
  }
  for (const file of fs.readdirSync(folder).filter((f) => f.endsWith('.txt')).sort()) {
    const lines = fs.readFileSync(path.join(folder, file), 'utf8').split('\n');
    if (!lines[0].startsWith('scene pictures')) {
      console.error(`packs: ${file} is not a scene's picture list; skipped`);
      continue;
    }
    const pictures = new Set();
    for (const line of lines.slice(2)) {
      const fields = line.trim().split(/\s+/);
      if (fields.length === 4) pictures.add(fields[3]);
    }
    scenes.set(path.basename(file, '.txt'), pictures);
  }
  return scenes;
}
