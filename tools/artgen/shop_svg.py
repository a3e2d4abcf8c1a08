"""Tiny SVG writer shared by the shop-front generators (shop_room.py, shop_props.py, shop_customers.py).

Writes only what SDL2_image's rasteriser understands: path/rect/circle/ellipse, hex colours with
separate opacity attributes, linear/radial gradients in userSpaceOnUse, group transforms.
"""
import math
import os

INK = "#3B2E5A"
PINK, BERRY, LILAC, VIOLET = "#FF8FB1", "#E8467C", "#B69CFF", "#7B5CFF"
MINT, TEAL, SKY, BLUE = "#7FE3C8", "#22B8A6", "#8FD3FF", "#3D8BFF"
BUTTER, GOLD, PEACH, CORAL = "#FFE08A", "#FFC02E", "#FFB38A", "#FF6F61"
CREAM, WHITE = "#FFF6EC", "#FFFFFF"

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def tint(c, t):
    """Towards white by t (0..1)."""
    return mix(c, WHITE, t)


def shade(c, t):
    """Towards ink by t (0..1)."""
    return mix(c, INK, t)


def n(x):
    s = "%.1f" % x
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def poly_d(points, close=True):
    d = "M" + " L".join("%s,%s" % (n(x), n(y)) for x, y in points)
    return d + ("Z" if close else "")


def _style(fill, stroke, sw, op, fop, sop, join, extra):
    a = ' fill="%s"' % (fill or "none")
    if fop is not None:
        a += ' fill-opacity="%s"' % n2(fop)
    if stroke and sw:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="round"' % (stroke, n(sw), join)
        if sop is not None:
            a += ' stroke-opacity="%s"' % n2(sop)
    if op is not None:
        a += ' opacity="%s"' % n2(op)
    return a + ((" " + extra) if extra else "")


def n2(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._id = 0
        self._depth = 0

    def _gid(self, p):
        self._id += 1
        return "%s%d" % (p, self._id)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            op = ' stop-opacity="%s"' % n2(s[2]) if len(s) > 2 else ""
            out.append('<stop offset="%s%%" stop-color="%s"%s/>' % (n(o * 100), c, op))
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        i = self._gid("l")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (i, n(x1), n(y1), n(x2), n(y2), self._stops(stops)))
        return "url(#%s)" % i

    def rad(self, cx, cy, r, stops):
        i = self._gid("r")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (i, n(cx), n(cy), n(r), self._stops(stops)))
        return "url(#%s)" % i

    # primitives -------------------------------------------------------
    def path(self, d, fill=None, stroke=None, sw=0, op=None, fop=None, sop=None, join="round", extra=""):
        self.body.append('<path d="%s"%s/>' % (d, _style(fill, stroke, sw, op, fop, sop, join, extra)))

    def poly(self, points, fill=None, stroke=None, sw=0, op=None, fop=None, close=True, **kw):
        self.path(poly_d(points, close), fill, stroke, sw, op, fop, **kw)
        xs = [p[0] for p in points]
        self._bbox(min(xs) - sw, max(xs) + sw)

    def _bbox(self, x0, x1):
        """Remember the x extent of the element just added (used to drop it from pieces it misses)."""
        if self._depth == 0:
            self.body[-1] = (self.body[-1], x0, x1)

    def rect(self, x, y, w, h, r=0, fill=None, stroke=None, sw=0, op=None, fop=None, sop=None, join="round", extra=""):
        rr = ' rx="%s" ry="%s"' % (n(r), n(r)) if r else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                         % (n(x), n(y), n(w), n(h), rr, _style(fill, stroke, sw, op, fop, sop, join, extra)))
        if not extra:
            self._bbox(x - sw, x + w + sw)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=0, op=None, fop=None, sop=None, extra=""):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>'
                         % (n(cx), n(cy), n(r), _style(fill, stroke, sw, op, fop, sop, "round", extra)))
        if not extra:
            self._bbox(cx - r - sw, cx + r + sw)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=0, op=None, fop=None, sop=None, extra=""):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
                         % (n(cx), n(cy), n(rx), n(ry), _style(fill, stroke, sw, op, fop, sop, "round", extra)))

    def open(self, transform=None, op=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % n2(op)
        self.body.append("<g%s>" % a)
        self._depth += 1

    def close(self):
        self.body.append("</g>")
        self._depth -= 1

    def text(self, offset_x=0, offset_y=0, w=None, h=None):
        w = self.w if w is None else w
        h = self.h if h is None else h
        items = []
        for e in self.body:
            if isinstance(e, tuple):
                e, x0, x1 = e
                if x1 < offset_x - 4 or x0 > offset_x + w + 4:
                    continue
            items.append(e)
        body = "\n".join(items)
        if offset_x or offset_y:
            body = '<g transform="translate(%s,%s)">\n%s\n</g>' % (n(-offset_x), n(-offset_y), body)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (w, h, w, h, "\n".join(self.defs), body))

    def save(self, rel, **kw):
        p = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as fh:
            fh.write(self.text(**kw))
        return p


# shape helpers ---------------------------------------------------------
def heart_d(cx, cy, s):
    """A heart of width ~2s centred at (cx, cy)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        n(v) for v in (
            cx, cy + s * 0.85,
            cx - s * 0.35, cy + s * 0.55, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3,
            cx - s, cy - s * 0.85, cx - s * 0.25, cy - s * 0.95, cx, cy - s * 0.45,
            cx + s * 0.25, cy - s * 0.95, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3,
            cx + s, cy + s * 0.15, cx + s * 0.35, cy + s * 0.55, cx, cy + s * 0.85)))


def star4_d(cx, cy, r, k=0.28):
    """A four-pointed sparkle."""
    q = r * k
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(n(v) for v in (
        cx, cy - r, cx + q, cy - q, cx + r, cy, cx + q, cy + q, cx, cy + r,
        cx - q, cy + q, cx - r, cy, cx - q, cy - q, cx, cy - r)))


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z" % tuple(
        n(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                       x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def scallop_d(x0, x1, y, r, down=True, base=None):
    """A row of half-circle scallops hanging from y (down) closing back along the top at base."""
    base = y if base is None else base
    d = "M%s,%s L%s,%s" % (n(x0), n(base), n(x0), n(y))
    x = x0
    sweep = 0 if down else 1
    while x < x1 - 0.1:
        d += " A%s,%s 0 0 %d %s,%s" % (n(r), n(r), sweep, n(x + 2 * r), n(y))
        x += 2 * r
    d += " L%s,%s Z" % (n(x), n(base))
    return d
