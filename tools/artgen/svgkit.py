"""Small helpers for writing the game's hand-made SVG pictures.

Only the SVG subset that SDL2_image rasterises is used: paths, rects, circles, ellipses,
linear/radial gradients in userSpaceOnUse or percentage coordinates, opacity attributes.
No text, filters, clip paths, masks, patterns, <use> or rgba()/hsl() colours.
"""
import math
import os

INK = "#3B2E5A"
PAL = {
    "pink": "#FF8FB1", "berry": "#E8467C", "lilac": "#B69CFF", "violet": "#7B5CFF",
    "mint": "#7FE3C8", "teal": "#22B8A6", "sky": "#8FD3FF", "blue": "#3D8BFF",
    "butter": "#FFE08A", "gold": "#FFC02E", "peach": "#FFB38A", "coral": "#FF6F61",
    "cream": "#FFF6EC", "ink": INK, "white": "#FFFFFF",
}

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def _rgb(c):
    c = PAL.get(c, c).lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Opaque colour between a (t=0) and b (t=1)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def tint(c, t):
    return mix(c, "#FFFFFF", t)


def shade(c, t):
    return mix(c, INK, t)


def col(c):
    return PAL.get(c, c)


def f(x):
    """Compact number formatting."""
    s = "%.2f" % x
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def stroke_attrs(sw, color=INK):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (col(color), f(sw))


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    def gid(self, p="g"):
        self._gid += 1
        return "%s%d" % (p, self._gid)

    def add(self, s):
        self.body.append(s)
        return self

    # ---- gradients (always userSpaceOnUse, so nothing depends on bounding boxes) ----
    def lin(self, x1, y1, x2, y2, stops):
        i = self.gid("l")
        st = "".join(
            '<stop offset="%s%%" stop-color="%s"%s/>' % (
                f(o * 100), col(c), "" if len(s) < 3 else ' stop-opacity="%s"' % f(s[2]))
            for s in stops for (o, c) in [s[:2]])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (i, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % i

    def vgrad(self, y1, y2, stops):
        return self.lin(0, y1, 0, y2, stops)

    def rad(self, cx, cy, r, stops):
        i = self.gid("r")
        st = "".join(
            '<stop offset="%s%%" stop-color="%s"%s/>' % (
                f(o * 100), col(c), "" if len(s) < 3 else ' stop-opacity="%s"' % f(s[2]))
            for s in stops for (o, c) in [s[:2]])
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (i, f(cx), f(cy), f(r), st))
        return "url(#%s)" % i

    # ---- primitives ----
    def rect(self, x, y, w, h, r=0, fill="none", sw=0, stroke=INK, op=None, extra=""):
        r = min(r, w / 2, h / 2)
        s = '<rect x="%s" y="%s" width="%s" height="%s"' % (f(x), f(y), f(w), f(h))
        if r:
            s += ' rx="%s" ry="%s"' % (f(r), f(r))
        s += ' fill="%s"' % col(fill)
        if sw:
            s += " " + stroke_attrs(sw, stroke)
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return self.add(s + (" " + extra if extra else "") + "/>")

    def circle(self, cx, cy, r, fill="none", sw=0, stroke=INK, op=None, extra=""):
        s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), col(fill))
        if sw:
            s += " " + stroke_attrs(sw, stroke)
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return self.add(s + (" " + extra if extra else "") + "/>")

    def ellipse(self, cx, cy, rx, ry, fill="none", sw=0, stroke=INK, op=None, extra=""):
        s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(cx), f(cy), f(rx), f(ry), col(fill))
        if sw:
            s += " " + stroke_attrs(sw, stroke)
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return self.add(s + (" " + extra if extra else "") + "/>")

    def path(self, d, fill="none", sw=0, stroke=INK, op=None, extra=""):
        s = '<path d="%s" fill="%s"' % (d, col(fill))
        if sw:
            s += " " + stroke_attrs(sw, stroke)
        if op is not None:
            s += ' opacity="%s"' % f(op)
        return self.add(s + (" " + extra if extra else "") + "/>")

    def line_outlined(self, d, w, color, ow=6, fill="none"):
        """A thick rounded stroke with an ink outline (ink stroke under a coloured one)."""
        self.path(d, fill="none", sw=w + ow, stroke=INK)
        self.path(d, fill="none", sw=w, stroke=color)

    def group(self, content_fn, transform=None, op=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % f(op)
        self.add("<g%s>" % a)
        content_fn()
        self.add("</g>")

    def open(self, transform=None, op=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % f(op)
        self.add("<g%s>" % a)

    def close(self):
        self.add("</g>")

    def svg(self):
        d = "<defs>%s</defs>\n" % "\n".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, "\n".join(self.body)))

    def save(self, rel):
        p = os.path.join(ROOT, rel + ".svg")
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as fh:
            fh.write(self.svg())
        return p


# ---- shape paths ----

def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r), f(y + h),
        f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def poly_d(pts, closed=True):
    s = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return s + ("Z" if closed else "")


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def round_star_d(cx, cy, R, r, n=5, rot=-90, k=0.18):
    """A star whose tips and valleys are softly rounded with quadratic curves."""
    pts = star_pts(cx, cy, R, r, n, rot)
    m = len(pts)
    d = ""
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        d += ("M" if i == 0 else "L") + "%s %sQ%s %s %s %s" % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1]))
    return d + "Z"


def sparkle_d(cx, cy, R, r=None):
    """Four-pointed sparkle with concave sides."""
    r = r if r is not None else R * 0.22
    d = "M%s %s" % (f(cx), f(cy - R))
    tips = [(cx, cy - R), (cx + R, cy), (cx, cy + R), (cx - R, cy)]
    for i in range(4):
        nx, ny = tips[(i + 1) % 4]
        d += "Q%s %s %s %s" % (f(cx + (1 if i in (0, 1) else -1) * r), f(cy + (-1 if i in (0, 3) else 1) * r), f(nx), f(ny))
    return d + "Z"


def heart_d(cx, cy, s):
    """Heart of width about 2s, centred horizontally at cx; cy is its vertical middle."""
    t = cy - s * 0.55
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(t + s * 0.35),
        f(cx - s * 0.2), f(t - s * 0.25), f(cx - s * 1.05), f(t - s * 0.2), f(cx - s), f(t + s * 0.45),
        f(cx - s * 0.95), f(t + s * 0.95), f(cx - s * 0.35), f(t + s * 1.3), f(cx), f(t + s * 1.62),
        f(cx + s * 0.35), f(t + s * 1.3), f(cx + s * 0.95), f(t + s * 0.95), f(cx + s), f(t + s * 0.45),
        f(cx + s * 1.05), f(t - s * 0.2), f(cx + s * 0.2), f(t - s * 0.25), f(cx), f(t + s * 0.35)))


def pill_poly(x, y, w, h, steps=24):
    """A pill as a convex polygon (for clipping stripes without clip paths)."""
    r = h / 2
    pts = []
    for i in range(steps + 1):
        a = math.radians(-90 + 180 * i / steps)
        pts.append((x + w - r + r * math.cos(a), y + r + r * math.sin(a)))
    for i in range(steps + 1):
        a = math.radians(90 + 180 * i / steps)
        pts.append((x + r + r * math.cos(a), y + r + r * math.sin(a)))
    return pts


def rrect_poly(x, y, w, h, r, steps=10):
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clip_convex(subject, clip):
    """Sutherland-Hodgman: clip polygon `subject` by convex polygon `clip` (clockwise in screen space)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def inter(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(inter(s, e, a, b))
            s = e
    return out


# ---- recurring game parts ----

def raised_body(doc, x, y, w, h, r, face, edge, top=None, depth=8, sw=6, gloss=True):
    """A button/card body inside the box (x, y, w, h): a face with a lighter top half over a
    darker bottom edge `depth` px deep, ink outline of width sw (kept inside the box)."""
    top = top or tint(face, 0.45)
    o = sw / 2
    bx, by, bw, bh = x + o, y + o, w - sw, h - sw
    doc.rect(bx, by, bw, bh, r, fill=col(edge))
    fh = bh - depth
    g = doc.vgrad(by, by + fh, [(0, top), (0.46, top), (0.56, face), (1, face)])
    doc.rect(bx, by, bw, fh, r, fill=g)
    if gloss:
        hr = min(r, fh * 0.2)
        doc.rect(bx + max(r * 0.55, 14), by + sw + 2, bw - 2 * max(r * 0.55, 14), max(fh * 0.16, 8), hr,
                 fill="#FFFFFF", op=0.5)
    doc.rect(bx, by, bw, bh, r, sw=sw)
    return (bx, by, bw, fh)


def round_badge(doc, cx, cy, R, face, edge, top=None, depth=8, sw=6):
    """Round badge: ink rim around a face circle that sits `depth` px above a darker edge circle.
    (cx, cy) is the face centre; R is the outer radius including the outline."""
    top = top or tint(face, 0.45)
    r = R - sw
    doc.circle(cx, cy + depth, R, fill=INK)
    doc.circle(cx, cy, R, fill=INK)
    doc.circle(cx, cy + depth, r, fill=col(edge))
    g = doc.vgrad(cy - r, cy + r, [(0, top), (0.46, top), (0.58, face), (1, face)])
    doc.circle(cx, cy, r, fill=g)
    # soft crescent highlight on the upper left
    doc.path("M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %sZ" % (
        f(cx - r * 0.72), f(cy - r * 0.18), f(r * 0.78), f(r * 0.78), f(cx + r * 0.2), f(cy - r * 0.74),
        f(r * 0.95), f(r * 0.95), f(cx - r * 0.72), f(cy - r * 0.18)), fill="#FFFFFF", op=0.45)
    return r


def shadow_rect(doc, x, y, w, h, r, dy=10, op=0.2):
    doc.rect(x, y + dy, w, h, r, fill=INK, op=op)


def lens(doc, cx, cy, r, sw=4):
    doc.circle(cx, cy, r, fill=mix(INK, PAL["violet"], 0.25), sw=sw)
    doc.circle(cx, cy, r * 0.55, fill=mix(PAL["sky"], PAL["violet"], 0.45))
    doc.circle(cx - r * 0.28, cy - r * 0.28, r * 0.2, fill="#FFFFFF", op=0.8)


def phone_case(doc, x, y, w, h, r, fill, cam=None, sw=6, deco=None, gloss=True, shadow=8, cam_fill=None):
    """A phone case seen from the back. cam = (dx, dy, cw, ch, cr, lenses) with lenses as a list of
    (dx, dy, r) relative to the camera block. deco(clip_polygon) draws inside the body; it gets
    a convex polygon of the body for clipping its own shapes."""
    if shadow:
        doc.rect(x, y + shadow, w, h, r, fill=INK, op=0.2)
    doc.rect(x, y, w, h, r, fill=fill)
    if deco:
        deco(rrect_poly(x, y, w, h, r, 8))
    if gloss:
        # a slim glossy line down the right side and a dot above it
        gw = max(6, w * 0.045)
        doc.rect(x + w - gw - max(10, w * 0.07), y + h * 0.34, gw, h * 0.3, gw / 2, fill="#FFFFFF", op=0.55)
        doc.circle(x + w - gw / 2 - max(10, w * 0.07), y + h * 0.34 - gw * 2, gw / 2, fill="#FFFFFF", op=0.55)
    if cam:
        cx, cy, cw, ch, cr, lenses = cam
        doc.rect(x + cx, y + cy, cw, ch, cr, fill=cam_fill or mix(INK, PAL["lilac"], 0.35), sw=sw * 0.75)
        for lx, ly, lr in lenses:
            lens(doc, x + cx + lx, y + cy + ly, lr, sw=sw * 0.6)
    doc.rect(x, y, w, h, r, sw=sw)


class Rand:
    """Tiny deterministic generator so every build writes the same files."""
    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self):
        self.s = (1103515245 * self.s + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def uni(self, a, b):
        return a + (b - a) * self.next()

    def pick(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


def scatter(rng, n, x0, y0, x1, y1, rmin, rmax, avoid=(), gap=10, tries=4000):
    """Non-overlapping circles (x, y, r) inside a box, avoiding the given circles."""
    out = []
    t = 0
    while len(out) < n and t < tries:
        t += 1
        r = rng.uni(rmin, rmax)
        x, y = rng.uni(x0 + r, x1 - r), rng.uni(y0 + r, y1 - r)
        if all(math.hypot(x - a, y - b) > r + c + gap for a, b, c in list(out) + list(avoid)):
            out.append((x, y, r))
    return out


def stripes_in_rect(doc, x, y, w, h, width, gap, angle_dx, fill, clip=None):
    """Diagonal stripes (parallelograms) filling a rect, clipped to a convex polygon."""
    clip = clip or [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    xx = x - abs(angle_dx) - width
    while xx < x + w + abs(angle_dx):
        s = [(xx, y + h), (xx + angle_dx, y), (xx + angle_dx + width, y), (xx + width, y + h)]
        c = clip_convex(s, clip)
        if len(c) > 2:
            doc.path(poly_d(c), fill=fill)
        xx += width + gap


def drop_d(cx, cy, r):
    """A tear drop whose round part is centred at (cx, cy) with radius r, tip 2r above."""
    return "M%s %s C%s %s %s %s %s %s A%s %s 0 0 1 %s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy - 2 * r), f(cx + r * 0.4), f(cy - 1.3 * r), f(cx + r), f(cy - 0.7 * r), f(cx + r), f(cy),
        f(r), f(r), f(cx - r), f(cy), f(cx - r), f(cy - 0.7 * r), f(cx - r * 0.4), f(cy - 1.3 * r), f(cx), f(cy - 2 * r))
