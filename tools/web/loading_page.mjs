// Writes the site's index.html from app/web/index.html: the loading page gets the game's font
// (a subset with only the glyphs it shows) and the splash's background put in, so that it looks
// like the splash from its first paint without asking for another file.
// Usage: node loading_page.mjs <index.html template> <font file> <background SVG> <out file>
import fs from 'node:fs';

const [template, font, background, out] = process.argv.slice(2);
if (!template || !font || !background || !out) {
  console.error('usage: node loading_page.mjs <index.html template> <font file> <background SVG> <out file>');
  process.exit(2);
}
const page = fs.readFileSync(template, 'utf8');
const fill = {
  '@@LOADING_FONT@@': `data:font/ttf;base64,${fs.readFileSync(font).toString('base64')}`,
  '@@SPLASH_BACKGROUND@@': `data:image/svg+xml;base64,${fs.readFileSync(background).toString('base64')}`,
};
let html = page;
for (const [mark, value] of Object.entries(fill)) {
  if (!html.includes(mark)) {
    console.error(`loading_page: ${template} has no ${mark}`);
    process.exit(1);
  }
  html = html.split(mark).join(value);
}
fs.writeFileSync(out, html);
