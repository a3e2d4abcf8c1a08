// Turns one of the game's SVG pictures into a drawing: its shapes as path data with their paint,
// each with its whole transform, which the page paints with canvas calls (engine/web/vector.js).
// A browser makes every SVG picture a document of its own, and a reloaded page's documents stay
// until the collector runs; a drawing is plain data.
//
// Only what the art uses is read: shapes (path, rect, circle, ellipse, line, polyline, polygon)
// in groups with transforms, solid and gradient fills and strokes, opacity on a shape with a
// single paint. Anything else (a group's opacity, filters, masks, clips, text, styles, images,
// references) throws `Unsupported`, and the picture travels as its SVG.
export class Unsupported extends Error {}

const IDENTITY = [1, 0, 0, 1, 0, 0];
const INHERITED = {
  fill: '#000000', 'fill-opacity': '1', 'fill-rule': 'nonzero', stroke: 'none', 'stroke-width': '1', 'stroke-opacity': '1',
  'stroke-linecap': 'butt', 'stroke-linejoin': 'miter', 'stroke-miterlimit': '4', 'stroke-dasharray': 'none',
  'stroke-dashoffset': '0',
};
const PAINTING = new Set([...Object.keys(INHERITED), 'opacity', 'transform', 'id']);
const GEOMETRY = {
  path: ['d'], rect: ['x', 'y', 'width', 'height', 'rx', 'ry'], circle: ['cx', 'cy', 'r'], ellipse: ['cx', 'cy', 'rx', 'ry'],
  line: ['x1', 'y1', 'x2', 'y2'], polyline: ['points'], polygon: ['points'],
};
const GRADIENT = {
  linearGradient: ['id', 'x1', 'y1', 'x2', 'y2', 'gradientUnits'],
  radialGradient: ['id', 'cx', 'cy', 'r', 'fx', 'fy', 'gradientUnits'],
};
const SKIPPED = new Set(['title', 'desc', 'metadata']);

// ---- reading the file ----
const TOKEN = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<\/([\w:-]+)\s*>|<([\w:-]+)((?:\s+[\w:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)/y;
const ATTRIBUTE = /([\w:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;

// The element tree: { tag, attrs, children }.
function parse(text) {
  const root = { tag: '', attrs: {}, children: [] };
  const open = [root];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < text.length) {
    const at = TOKEN.lastIndex;
    const m = TOKEN.exec(text);
    if (!m) throw new Unsupported(`unreadable markup at ${at}`);
    const [, closing, tag, attrText, selfClosing, chars] = m;
    if (chars !== undefined) {
      if (chars.trim()) throw new Unsupported('text');
    } else if (closing) {
      if (open.length < 2 || open[open.length - 1].tag !== closing) throw new Unsupported(`</${closing}> closes nothing`);
      open.pop();
    } else if (tag) {
      const attrs = {};
      for (const [, name, dq, sq] of attrText.matchAll(ATTRIBUTE)) {
        const value = dq ?? sq;
        if (value.includes('&')) throw new Unsupported(`an entity in ${name}`);
        attrs[name] = value.trim();
      }
      const element = { tag, attrs, children: [] };
      open[open.length - 1].children.push(element);
      if (!selfClosing) open.push(element);
    }
  }
  if (open.length !== 1) throw new Unsupported(`<${open[open.length - 1].tag}> is never closed`);
  if (root.children.length !== 1 || root.children[0].tag !== 'svg') throw new Unsupported('not one <svg>');
  return root.children[0];
}

// ---- values ----
const NUMBER = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

function number(value, what) {
  const text = String(value).replace(/px$/, '');
  if (!NUMBER.test(text)) throw new Unsupported(`${what} is not a number: "${value}"`);
  return Number(text);
}

// A number, or a fraction where it is written as a percentage (gradients in box units).
function fraction(value, what) {
  return String(value).endsWith('%') ? number(value.slice(0, -1), what) / 100 : number(value, what);
}

const numbers = (text, what) => text.split(/[\s,]+/).filter(Boolean).map((n) => number(n, what));
const short = (n) => String(Math.round(n * 1000) / 1000);

// m then n: the matrix that applies n first.
const multiply = (m, n) => [
  m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3],
  m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5],
];

function transform(text) {
  let m = IDENTITY;
  const rest = text.replace(/(matrix|translate|scale|rotate|skewX|skewY)\s*\(([^)]*)\)/g, (all, kind, args) => {
    const a = numbers(args, kind);
    const arity = { matrix: [6], translate: [1, 2], scale: [1, 2], rotate: [1, 3], skewX: [1], skewY: [1] }[kind];
    if (!arity.includes(a.length)) throw new Unsupported(`${kind} takes ${arity.join(' or ')} numbers`);
    const rad = ((a[0] || 0) * Math.PI) / 180;
    let t;
    if (kind === 'matrix') t = a;
    else if (kind === 'translate') t = [1, 0, 0, 1, a[0], a[1] || 0];
    else if (kind === 'scale') t = [a[0], 0, 0, a.length > 1 ? a[1] : a[0], 0, 0];
    else if (kind === 'skewX') t = [1, 0, Math.tan(rad), 1, 0, 0];
    else if (kind === 'skewY') t = [1, Math.tan(rad), 0, 1, 0, 0];
    else {
      const [cx, cy] = [a[1] || 0, a[2] || 0];
      t = multiply(multiply([1, 0, 0, 1, cx, cy], [Math.cos(rad), Math.sin(rad), -Math.sin(rad), Math.cos(rad), 0, 0]), [1, 0, 0, 1, -cx, -cy]);
    }
    m = multiply(m, t);
    return ' ';
  });
  if (rest.replace(/[\s,]/g, '')) throw new Unsupported(`transform "${text}"`);
  return m;
}

const HEX = /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/;
const rgb = (hex) => {
  const h = hex.length === 4 ? [...hex.slice(1)].map((c) => c + c).join('') : hex.slice(1);
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
};

// ---- shapes ----
// A shape's outline: path data, or the numbers of an ellipse ([cx, cy, rx, ry]) or a rectangle
// ([x, y, w, h, rx, ry]) which the page traces as SVG defines them (where they start and which
// way they go matter to dashes); with its box where it is simple to know. Null: nothing drawn.
function outline(tag, a, what) {
  const n = (name, fallback) => (a[name] === undefined ? fallback : number(a[name], `${what} ${name}`));
  const exact = (values) => values.map((v) => Number(short(v)));
  if (tag === 'path') return a.d ? { d: a.d } : null;
  if (tag === 'rect') {
    const [x, y, w, h] = [n('x', 0), n('y', 0), n('width', 0), n('height', 0)];
    if (w <= 0 || h <= 0) return null;
    let rx = a.rx === undefined ? a.ry : a.rx, ry = a.ry === undefined ? a.rx : a.ry;
    rx = Math.min(rx === undefined ? 0 : number(rx, `${what} rx`), w / 2);
    ry = Math.min(ry === undefined ? 0 : number(ry, `${what} ry`), h / 2);
    if (rx <= 0 || ry <= 0) rx = ry = 0;
    return { rect: exact([x, y, w, h, rx, ry]), box: [x, y, w, h] };
  }
  if (tag === 'circle' || tag === 'ellipse') {
    const [cx, cy] = [n('cx', 0), n('cy', 0)];
    const [rx, ry] = tag === 'circle' ? [n('r', 0), n('r', 0)] : [n('rx', 0), n('ry', 0)];
    if (rx <= 0 || ry <= 0) return null;
    return { ellipse: exact([cx, cy, rx, ry]), box: [cx - rx, cy - ry, 2 * rx, 2 * ry] };
  }
  if (tag === 'line') return { d: `M${short(n('x1', 0))} ${short(n('y1', 0))}L${short(n('x2', 0))} ${short(n('y2', 0))}` };
  const p = numbers(a.points || '', `${what} points`);
  if (p.length < 4) return null;
  const pairs = [];
  for (let i = 0; i + 1 < p.length; i += 2) pairs.push(`${short(p[i])} ${short(p[i + 1])}`);
  return { d: `M${pairs.join('L')}${tag === 'polygon' ? 'Z' : ''}` };
}

// A gradient's stops as canvas colours.
function stops(element, id) {
  let last = 0;
  return element.children.map((s) => {
    if (s.tag !== 'stop') throw new Unsupported(`<${s.tag}> in gradient ${id}`);
    for (const k of Object.keys(s.attrs))
      if (!['offset', 'stop-color', 'stop-opacity'].includes(k)) throw new Unsupported(`stop ${k} in gradient ${id}`);
    const color = s.attrs['stop-color'] || '#000000';
    if (!HEX.test(color)) throw new Unsupported(`stop colour "${color}" in gradient ${id}`);
    const alpha = Math.min(1, Math.max(0, fraction(s.attrs['stop-opacity'] ?? '1', 'stop-opacity')));
    last = Math.min(1, Math.max(last, fraction(s.attrs.offset ?? '0', 'offset')));
    return [last, `rgba(${rgb(color).join(',')},${short(alpha)})`];
  });
}

// A gradient as the shape that uses it paints it, in the shape's own coordinates.
function gradient(element, id, box, what) {
  const a = element.attrs;
  for (const k of Object.keys(a)) if (!GRADIENT[element.tag].includes(k)) throw new Unsupported(`gradient ${id} has ${k}`);
  const inBox = (a.gradientUnits || 'objectBoundingBox') === 'objectBoundingBox';
  if (!inBox && a.gradientUnits !== 'userSpaceOnUse') throw new Unsupported(`gradient ${id} units ${a.gradientUnits}`);
  const value = (name, fallback) => (inBox ? fraction(a[name] ?? fallback, name) : number(a[name] ?? fallback, name));
  const linear = element.tag === 'linearGradient';
  const points = linear
    ? [value('x1', '0%'), value('y1', '0%'), value('x2', '100%'), value('y2', '0%')]
    : [value('fx', a.cx ?? '50%'), value('fy', a.cy ?? '50%'), value('cx', '50%'), value('cy', '50%'), value('r', '50%')];
  if (inBox) {
    // The box's units are the box stretched to a square: the same in both directions only for
    // a square box (or a linear gradient along one axis).
    if (!box) throw new Unsupported(`${what} uses box gradient ${id} and its box is not known`);
    const [bx, by, bw, bh] = box;
    const alongAxis = linear && (points[0] === points[2] || points[1] === points[3]);
    if (Math.abs(bw - bh) > 1e-9 && !alongAxis) throw new Unsupported(`${what} stretches box gradient ${id}`);
    for (let i = 0; i < points.length; ++i) points[i] = i === 4 ? points[i] * bw : i % 2 ? by + points[i] * bh : bx + points[i] * bw;
  }
  return { [linear ? 'linear' : 'radial']: points.map((p) => Number(short(p))), stops: stops(element, id) };
}

// ---- the drawing ----
// Returns { size: [w, h], view: [x, y, w, h], shapes: [{ d | ellipse | rect, matrix?, fill?, fillAlpha?, evenOdd?,
// stroke?, strokeAlpha?, width?, cap?, join?, miter?, dash?, dashOffset? }] }; a paint is a colour
// or { linear: [x1, y1, x2, y2] | radial: [fx, fy, cx, cy, r], stops: [[offset, colour]] }.
export function toDrawing(text) {
  const svg = parse(text);
  for (const k of Object.keys(svg.attrs))
    if (!['xmlns', 'width', 'height', 'viewBox', 'version', 'xmlns:xlink'].includes(k)) throw new Unsupported(`<svg> has ${k}`);
  if (svg.attrs.width === undefined || svg.attrs.height === undefined) throw new Unsupported('no width and height');
  const size = [number(svg.attrs.width, 'width'), number(svg.attrs.height, 'height')];
  const view = svg.attrs.viewBox ? numbers(svg.attrs.viewBox, 'viewBox') : [0, 0, ...size];
  if (view.length !== 4 || view[2] <= 0 || view[3] <= 0 || size[0] <= 0 || size[1] <= 0) throw new Unsupported('an empty picture');
  if (Math.abs(view[2] / view[3] - size[0] / size[1]) > 1e-6) throw new Unsupported('the view and the size differ in shape');

  const gradients = new Map();
  const collect = (e) => {
    if (GRADIENT[e.tag]) gradients.set(e.attrs.id, e);
    e.children.forEach(collect);
  };
  collect(svg);

  const shapes = [];
  const paint = (value, box, what) => {
    if (value === 'none') return null;
    if (HEX.test(value)) return value.toUpperCase();
    const ref = /^url\(#([^)]+)\)$/.exec(value);
    if (!ref || !gradients.has(ref[1])) throw new Unsupported(`${what} paint "${value}"`);
    return gradient(gradients.get(ref[1]), ref[1], box, what);
  };
  const walk = (element, style, matrix) => {
    for (const e of element.children) {
      const what = `<${e.tag}>`;
      if (e.tag === 'defs') {
        if (e.children.some((c) => !GRADIENT[c.tag])) throw new Unsupported('defs other than gradients');
        continue;
      }
      if (SKIPPED.has(e.tag)) continue;
      if (e.tag !== 'g' && !GEOMETRY[e.tag]) throw new Unsupported(what);
      for (const k of Object.keys(e.attrs))
        if (!PAINTING.has(k) && !(GEOMETRY[e.tag] || []).includes(k)) throw new Unsupported(`${what} has ${k}`);
      const own = { ...style };
      for (const k of Object.keys(INHERITED)) if (e.attrs[k] !== undefined && e.attrs[k] !== 'inherit') own[k] = e.attrs[k];
      const m = e.attrs.transform ? multiply(matrix, transform(e.attrs.transform)) : matrix;
      const opacity = Math.min(1, Math.max(0, number(e.attrs.opacity ?? '1', 'opacity')));
      if (e.tag === 'g') {
        if (opacity !== 1) throw new Unsupported('a group with opacity');
        walk(e, own, m);
        continue;
      }
      if (e.children.length) throw new Unsupported(`${what} with content`);
      const shape = outline(e.tag, e.attrs, what);
      if (!shape) continue;
      const { box } = shape;
      const fill = e.tag === 'line' ? null : paint(own.fill, box, what);
      const width = number(own['stroke-width'], 'stroke-width');
      const stroke = width > 0 ? paint(own.stroke, box, what) : null;
      if (!fill && !stroke) continue;
      // Opacity is the whole shape's: the same as the paint's only when it has one paint.
      if (fill && stroke && opacity !== 1) throw new Unsupported(`${what} with opacity, filled and stroked`);
      const s = { ...shape };
      delete s.box;
      if (m.some((v, i) => Math.abs(v - IDENTITY[i]) > 1e-9)) s.matrix = m.map((v) => Number(v.toFixed(6)));
      if (fill) {
        s.fill = fill;
        const alpha = opacity * number(own['fill-opacity'], 'fill-opacity');
        if (alpha !== 1) s.fillAlpha = Number(short(Math.min(1, Math.max(0, alpha))));
        if (own['fill-rule'] === 'evenodd') s.evenOdd = true;
        else if (own['fill-rule'] !== 'nonzero') throw new Unsupported(`fill-rule ${own['fill-rule']}`);
      }
      if (stroke) {
        s.stroke = stroke;
        const alpha = opacity * number(own['stroke-opacity'], 'stroke-opacity');
        if (alpha !== 1) s.strokeAlpha = Number(short(Math.min(1, Math.max(0, alpha))));
        if (width !== 1) s.width = width;
        const cap = own['stroke-linecap'], join = own['stroke-linejoin'];
        if (!['butt', 'round', 'square'].includes(cap)) throw new Unsupported(`stroke-linecap ${cap}`);
        if (!['miter', 'round', 'bevel'].includes(join)) throw new Unsupported(`stroke-linejoin ${join}`);
        if (cap !== 'butt') s.cap = cap;
        if (join !== 'miter') s.join = join;
        const miter = number(own['stroke-miterlimit'], 'stroke-miterlimit');
        if (miter !== 4) s.miter = miter;
        if (own['stroke-dasharray'] !== 'none') {
          const dash = numbers(own['stroke-dasharray'], 'stroke-dasharray');
          if (dash.some((d) => d < 0)) throw new Unsupported('a negative dash');
          if (dash.some((d) => d > 0)) s.dash = dash;
          const offset = number(own['stroke-dashoffset'], 'stroke-dashoffset');
          if (s.dash && offset) s.dashOffset = offset;
        }
      }
      shapes.push(s);
    }
  };
  walk(svg, INHERITED, IDENTITY);
  return { size, view, shapes };
}
