// The pictures each scene draws, as the build lists them: either the picture lister's one file
// ("scene fit width height seen first group path" per line, after a "#" header, or without the
// group as earlier lists had it; `first` is 1 where the scene's first frames draw it; scene
// "Kept" is what the objects kept across loads draw, which every scene may show) or a folder of
// recorded lists (<scene>.txt: two header lines, then "width height fit path" per picture).
import fs from 'node:fs';
import path from 'node:path';

export const KEPT = 'Kept';

// Returns a Map from scene name to the Set of picture paths (relative to the asset folder).
export function sceneLists(source) {
  const scenes = new Map();
  const add = (scene, picture) => {
    if (!scenes.has(scene)) scenes.set(scene, new Set());
    scenes.get(scene).add(picture);
  };
  if (fs.statSync(source).isFile()) {
    for (const line of fs.readFileSync(source, 'utf8').split('\n')) {
      if (!line.trim() || line.startsWith('#')) continue;
      const fields = line.trim().split(/\s+/);
      if (![7, 8].includes(fields.length) || !/^(contain|cover)$/.test(fields[1])) {
        console.error(`packs: "${line}" is not a line of the picture list; skipped`);
        continue;
      }
      add(fields[0], fields[fields.length - 1]);
    }
    return scenes;
  }
  for (const file of fs.readdirSync(source).filter((f) => f.endsWith('.txt')).sort()) {
    const lines = fs.readFileSync(path.join(source, file), 'utf8').split('\n');
    if (!lines[0].startsWith('scene pictures')) {
      console.error(`packs: ${file} is not a scene's picture list; skipped`);
      continue;
    }
    for (const line of lines.slice(2)) {
      const fields = line.trim().split(/\s+/);
      if (fields.length === 4) add(path.basename(file, '.txt'), fields[3]);
    }
  }
  return scenes;
}
