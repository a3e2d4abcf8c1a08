// Paints a picture's drawing (tools/web/vector.mjs makes them from the SVGs) with canvas calls.
// An SVG image would be a document of its own per picture, parsed, laid out and kept by the
// browser until its collector runs (a reloaded page's pile up); a drawing is plain data, and its
// paths are made once and painted at any size.
'use strict';

const csVector = (() => {
  const TAU = 2 * Math.PI;

  // An ellipse or a rectangle traced as SVG does: from its right (an ellipse) or from the end
  // of its top left corner (a rectangle), clockwise on the screen.
  function trace(shape) {
    if (shape.d !== undefined) return new Path2D(shape.d);
    const p = new Path2D();
    if (shape.ellipse) {
      const [cx, cy, rx, ry] = shape.ellipse;
      p.ellipse(cx, cy, rx, ry, 0, 0, TAU);
    } else {
      const [x, y, w, h, rx, ry] = shape.rect;
      if (!rx || !ry) {
        p.rect(x, y, w, h);
        return p;
      }
      p.moveTo(x + rx, y);
      p.lineTo(x + w - rx, y);
      p.ellipse(x + w - rx, y + ry, rx, ry, 0, -TAU / 4, 0);
      p.lineTo(x + w, y + h - ry);
      p.ellipse(x + w - rx, y + h - ry, rx, ry, 0, 0, TAU / 4);
      p.lineTo(x + rx, y + h);
      p.ellipse(x + rx, y + h - ry, rx, ry, 0, TAU / 4, TAU / 2);
      p.lineTo(x, y + ry);
      p.ellipse(x + rx, y + ry, rx, ry, 0, TAU / 2, (3 * TAU) / 4);
      p.closePath();
    }
    return p;
  }

  function style(ctx, paint) {
    if (typeof paint === 'string') return paint;
    if (!paint.made) {
      const g = paint.linear ? ctx.createLinearGradient(...paint.linear) : ctx.createRadialGradient(
        paint.radial[0], paint.radial[1], 0, paint.radial[2], paint.radial[3], paint.radial[4]);
      for (const [offset, colour] of paint.stops) g.addColorStop(offset, colour);
      paint.made = g;
    }
    return paint.made;
  }

  const isNumbers = (a, n) => Array.isArray(a) && a.length === n && a.every(Number.isFinite);
  const isPaint = (p) => p === undefined || typeof p === 'string' ||
    (!!p && (isNumbers(p.linear, 4) || isNumbers(p.radial, 5)) && Array.isArray(p.stops));

  // A drawing read from a pack, as a picture source: its size, and draw(ctx, w, h) painting it
  // over w x h pixels. Throws on a drawing that does not read as one.
  function picture(json) {
    const drawing = JSON.parse(json);
    if (!drawing || !isNumbers(drawing.size, 2) || !isNumbers(drawing.view, 4) || !Array.isArray(drawing.shapes) ||
        !(drawing.size[0] > 0 && drawing.size[1] > 0 && drawing.view[2] > 0 && drawing.view[3] > 0))
      throw new Error('not a drawing');
    for (const s of drawing.shapes)
      if (!(typeof s.d === 'string' || isNumbers(s.ellipse, 4) || isNumbers(s.rect, 6)) || !isPaint(s.fill) ||
          !isPaint(s.stroke) || (s.matrix !== undefined && !isNumbers(s.matrix, 6)))
        throw new Error('a shape of the drawing does not read as one');
    const [vx, vy, vw, vh] = drawing.view;
    return {
      naturalWidth: drawing.size[0],
      naturalHeight: drawing.size[1],
      draw(ctx, w, h) {
        const sx = w / vw, sy = h / vh;
        ctx.save();
        for (const s of drawing.shapes) {
          const [a, b, c, d, e, f] = s.matrix || [1, 0, 0, 1, 0, 0];
          ctx.setTransform(sx * a, sy * b, sx * c, sy * d, sx * (e - vx), sy * (f - vy));
          s.path = s.path || trace(s);
          if (s.fill) {
            ctx.globalAlpha = s.fillAlpha ?? 1;
            ctx.fillStyle = style(ctx, s.fill);
            ctx.fill(s.path, s.evenOdd ? 'evenodd' : 'nonzero');
          }
          if (s.stroke) {
            ctx.globalAlpha = s.strokeAlpha ?? 1;
            ctx.strokeStyle = style(ctx, s.stroke);
            ctx.lineWidth = s.width ?? 1;
            ctx.lineCap = s.cap || 'butt';
            ctx.lineJoin = s.join || 'miter';
            ctx.miterLimit = s.miter ?? 4;
            ctx.setLineDash(s.dash || []);
            ctx.lineDashOffset = s.dashOffset || 0;
            ctx.stroke(s.path);
          }
        }
        ctx.restore();
      },
    };
  }

  return { picture };
})();
