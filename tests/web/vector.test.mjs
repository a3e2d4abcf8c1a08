// The page's drawings (tools/web/vector.mjs, painted by engine/web/vector.js) look as the
// browser draws the SVGs they come from: every picture of the game, and small pictures of what
// the art may use beside (dashes, miters, even-odd fills, rotations about a point, gradients in
// a shape's box), each painted both ways in headless Chromium and compared pixel by pixel.
//
// node --test vector.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { toDrawing, Unsupported } from '../../tools/web/vector.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const assets = path.join(here, '../../assets');
const painter = fs.readFileSync(path.join(here, '../../engine/web/vector.js'), 'utf8');

const svg = (body, w = 60, h = 40) => `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${body}</svg>`;
const FEATURES = {
  dashes: svg('<path d="M5 20H55" stroke="#3B2E5A" stroke-width="4" stroke-dasharray="7 3 2" stroke-dashoffset="3"/>' +
    '<circle cx="30" cy="20" r="12" fill="none" stroke="#FF8FB1" stroke-width="3" stroke-dasharray="5"/>'),
  miters: svg('<polyline points="5,35 30,5 55,35" fill="none" stroke="#7B5CFF" stroke-width="6" stroke-miterlimit="10"/>' +
    '<path d="M5 8L40 12L5 16" fill="none" stroke="#4FC3A1" stroke-width="4"/>' +
    '<polygon points="10,38 30,28 50,38" fill="#FFD6E4" stroke="#3B2E5A" stroke-linejoin="bevel" stroke-width="3"/>'),
  'even-odd': svg('<path d="M5 5H55V35H5ZM15 12H45V28H15Z" fill="#7B5CFF" fill-rule="evenodd"/>'),
  'nested transforms': svg('<g transform="translate(30,20)"><g transform="rotate(30 5 5) scale(1.5,0.8)">' +
    '<rect x="-10" y="-6" width="20" height="12" rx="4" fill="#4FC3A1" stroke="#3B2E5A" stroke-linecap="square"/></g></g>'),
  'box gradients': svg('<defs><radialGradient id="r" cx="40%" cy="40%" r="60%"><stop offset="0" stop-color="#FFFFFF"/>' +
    '<stop offset="1" stop-color="#7B5CFF" stop-opacity="0.5"/></radialGradient><linearGradient id="l" x2="0" y2="1">' +
    '<stop offset="10%" stop-color="#FFD6E4"/><stop offset="90%" stop-color="#3B2E5A"/></linearGradient></defs>' +
    '<circle cx="15" cy="20" r="12" fill="url(#r)"/><rect x="32" y="4" width="24" height="32" fill="url(#l)"/>'),
  'inherited paint and opacity': svg('<g fill="#FF8FB1" stroke="#3B2E5A" stroke-width="2"><ellipse cx="20" cy="20" rx="15" ry="9"/>' +
    '<ellipse cx="42" cy="20" rx="12" ry="14" fill-opacity="0.5" stroke="none" opacity="0.6"/></g><line x1="2" y1="38" x2="58" y2="2" stroke="#7B5CFF"/>'),
  'a view that is not the size': '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="-10 -5 30 20">' +
    '<circle cx="5" cy="5" r="8" fill="#4FC3A1"/></svg>',
};

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => (e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]));
}

// In the page: the SVG as an image and the drawing, each painted at w x h; how many pixels
// differ by more than a few levels (edges are smoothed a little differently) and the largest
// difference.
async function compare(page, cases) {
  return page.evaluate(async (list) => {
    const paint = async (w, h, draw) => {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const ctx = c.getContext('2d', { willReadFrequently: true });
      await draw(ctx);
      return ctx.getImageData(0, 0, w, h).data;
    };
    const out = [];
    for (const { name, text, drawing, w, h } of list) {
      const img = new Image();
      img.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(text)}`;
      await img.decode();
      const a = await paint(w, h, (ctx) => ctx.drawImage(img, 0, 0, w, h));
      const b = await paint(w, h, (ctx) => csVector.picture(drawing).draw(ctx, w, h));
      let off = 0, worst = 0, ink = 0;
      for (let i = 0; i < a.length; i += 4) {
        let d = 0;
        for (let k = 0; k < 4; ++k) d = Math.max(d, Math.abs(a[i + k] - b[i + k]));
        if (d > 40) ++off;
        if (a[i + 3] > 0) ++ink;
        worst = Math.max(worst, d);
      }
      out.push({ name, off: off / (w * h), ink: ink / (w * h), worst });
    }
    return out;
  }, cases);
}

test('every drawing looks as its SVG does', { timeout: 120_000 }, async () => {
  const pictures = [
    ...Object.entries(FEATURES),
    ...walk(assets).filter((f) => f.endsWith('.svg')).map((f) => [path.relative(assets, f), fs.readFileSync(f, 'utf8')]),
  ];
  const cases = [];
  const unsupported = [];
  for (const [name, text] of pictures) {
    try {
      const drawing = toDrawing(text);
      const scale = Math.min(1, 240 / Math.max(...drawing.size));
      const [w, h] = drawing.size.map((v) => Math.max(8, Math.round(v * scale)));
      cases.push({ name, text, drawing: JSON.stringify(drawing), w, h });
    } catch (e) {
      if (!(e instanceof Unsupported)) throw e;
      unsupported.push(`${name}: ${e.message}`);
    }
  }
  assert.deepEqual(unsupported, [], 'the art uses only what a drawing holds');

  const browser = await chromium.launch({ executablePath: process.env.CS_CHROMIUM || '/usr/bin/chromium', args: ['--disable-gpu'] });
  try {
    const page = await browser.newPage();
    await page.setContent('<!doctype html><title>drawings</title>');
    await page.addScriptTag({ content: painter });
    const results = await compare(page, cases);
    if (process.env.SHOW) console.log(results.sort((x, y) => y.off - x.off).slice(0, 8));
    const apart = results.filter((r) => r.off > 0.004).map((r) => `${r.name}: ${(100 * r.off).toFixed(2)} % of the pixels differ (most ${r.worst})`);
    assert.deepEqual(apart, []);
    // A drawing that paints nothing would match an SVG that paints nothing: every case paints.
    assert.deepEqual(results.filter((r) => r.ink === 0).map((r) => r.name), []);
  } finally {
    await browser.close();
  }
});

test('what a drawing cannot hold is refused, so that the picture travels as its SVG', () => {
  const refused = {
    'a group with opacity': svg('<g opacity="0.5"><rect width="10" height="10"/></g>'),
    'a shape filled and stroked, with opacity': svg('<rect width="10" height="10" stroke="#000000" opacity="0.5"/>'),
    'a filter': svg('<defs><filter id="f"/></defs><rect width="10" height="10" filter="url(#f)"/>'),
    'a style sheet': svg('<style>rect { fill: red }</style><rect width="10" height="10"/>'),
    'a style attribute': svg('<rect width="10" height="10" style="fill: red"/>'),
    'text': svg('<text x="5" y="20">Hi</text>'),
    'a box gradient on a path': svg('<defs><linearGradient id="g"><stop offset="0" stop-color="#FFFFFF"/></linearGradient></defs>' +
      '<path d="M0 0H10V10Z" fill="url(#g)"/>'),
    'a radial gradient stretched over a wide box': svg('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF"/></radialGradient></defs>' +
      '<rect width="30" height="10" fill="url(#g)"/>'),
    'a paint that names nothing': svg('<rect width="10" height="10" fill="url(#nothing)"/>'),
    'a colour by its CSS name': svg('<rect width="10" height="10" fill="rebeccapurple"/>'),
    'a percentage where a length goes': svg('<rect width="50%" height="10"/>'),
    'an unknown transform': svg('<g transform="perspective(3)"><rect width="10" height="10"/></g>'),
    'markup left open': '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g>',
    'no size': '<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>',
  };
  for (const [what, text] of Object.entries(refused)) assert.throws(() => toDrawing(text), Unsupported, what);
});
