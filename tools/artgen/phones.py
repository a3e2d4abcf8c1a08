#!/usr/bin/env python3
"""Draws the phone and case pictures from the phone-model table.

The geometry (canvas, body size, corner radius, camera cut-out) is read straight from
content/cases/PhoneModels.h, so the pictures line up pixel for pixel with the paint masks
that the game builds from the same numbers.

Writes, for every phone model N (0..9):
  assets/cases/case_N.svg         the bare clear-plastic case (camera cut-out is a hole)
  assets/cases/case_N_gloss.svg   gloss streaks and the outline rim that lie over the paint
  assets/cases/case_N_shadow.svg  drop shadow: the silhouette 10 px lower, ink at 20 %
  assets/phones/phone_N.svg       the back of the phone in its own body colour (160 x 320)

Only the SVG subset that the game's rasteriser understands is used: paths, rects, circles,
ellipses, linear/radial gradients in user space, opacity; no text, filters, clip paths or masks.

usage: python3 tools/artgen/phones.py        (run from anywhere; paths are relative to the repo)
"""
import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "content", "cases", "PhoneModels.h")

INK = "#3B2E5A"
WHITE = "#FFFFFF"
CREAM = "#FFF6EC"


# ----------------------------------------------------------------------------------------------
# Phone-model table


class Model:
    def __init__(self, index, name, w, h, r, camera, cx, cy, cw, ch, cr, canvas_w, canvas_h):
        self.index, self.name, self.camera = index, name, camera
        self.w, self.h, self.r = w, h, r
        # integer division as in bodyLeft()/bodyTop()
        self.left = (canvas_w - w) // 2
        self.top = (canvas_h - h) // 2
        self.cam = (self.left + cx, self.top + cy, cw, ch, cr)  # canvas coordinates

    @property
    def body(self):
        return (self.left, self.top, self.w, self.h, self.r)


def read_models():
    src = open(HEADER, encoding="utf-8").read()
    cw = int(re.search(r"kCanvasWidth\s*=\s*(\d+)", src).group(1))
    ch = int(re.search(r"kCanvasHeight\s*=\s*(\d+)", src).group(1))
    rows = re.findall(
        r'\{"(\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*CameraShape::(\w+),'
        r"\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}",
        src,
    )
    models = []
    for i, row in enumerate(rows):
        name, camera = row[0], row[4]
        w, h, r = map(int, row[1:4])
        cx, cy, cwid, chei, cr = map(int, row[5:10])
        models.append(Model(i, name, w, h, r, camera, cx, cy, cwid, chei, cr, cw, ch))
    assert len(models) == 10, "expected ten phone models in PhoneModels.h"
    return models, cw, ch


# ----------------------------------------------------------------------------------------------
# Geometry helpers


def f(v):
    """Compact number formatting."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def rrect_d(x, y, w, h, r):
    """Closed rounded-rectangle path (clockwise), radius clamped to half the short side."""
    r = min(r, w / 2, h / 2)
    return (
        f"M{f(x + r)} {f(y)}H{f(x + w - r)}A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)}"
        f"V{f(y + h - r)}A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)}"
        f"H{f(x + r)}A{f(r)} {f(r)} 0 0 1 {f(x)} {f(y + h - r)}"
        f"V{f(y + r)}A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y)}Z"
    )


def grow(rect, d):
    """The rounded rectangle grown outwards by d (negative d shrinks it)."""
    x, y, w, h, r = rect
    return (x - d, y - d, w + 2 * d, h + 2 * d, max(0.0, min(r, w / 2, h / 2) + d))


def rrect_points(rect, steps=10):
    """Polygon approximation of a rounded rectangle (clockwise on screen)."""
    x, y, w, h, r = rect
    r = min(r, w / 2, h / 2)
    pts = []
    corners = [
        (x + w - r, y + r, -90),  # top-right: angles -90..0
        (x + w - r, y + h - r, 0),
        (x + r, y + h - r, 90),
        (x + r, y + r, 180),
    ]
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clip_half_plane(poly, n, c, keep_greater):
    """Sutherland-Hodgman clip of a polygon against n.p >= c (or <= c)."""

    def inside(p):
        v = n[0] * p[0] + n[1] * p[1] - c
        return v >= 0 if keep_greater else v <= 0

    out = []
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        ia, ib = inside(a), inside(b)
        if ia:
            out.append(a)
        if ia != ib:
            da = n[0] * a[0] + n[1] * a[1] - c
            db = n[0] * b[0] + n[1] * b[1] - c
            t = da / (da - db)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def rounded_poly_d(poly, k=6.0):
    """Path of a polygon whose corners are softened with quadratic curves."""
    # drop nearly coincident points so the corner cuts stay sensible
    pts = []
    for p in poly:
        if not pts or math.dist(p, pts[-1]) > 0.5:
            pts.append(p)
    if math.dist(pts[0], pts[-1]) <= 0.5:
        pts.pop()
    n = len(pts)
    segs = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l1, l2 = math.dist(p0, p1), math.dist(p1, p2)
        k1, k2 = min(k, l1 / 2), min(k, l2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * k1 / l1, p1[1] + (p0[1] - p1[1]) * k1 / l1)
        b = (p1[0] + (p2[0] - p1[0]) * k2 / l2, p1[1] + (p2[1] - p1[1]) * k2 / l2)
        segs.append((a, p1, b))
    d = f"M{f(segs[0][0][0])} {f(segs[0][0][1])}"
    for a, p, b in segs:
        d += f"L{f(a[0])} {f(a[1])}Q{f(p[0])} {f(p[1])} {f(b[0])} {f(b[1])}"
    return d + "Z"


def band_streak(body_rect, angle_deg, centre_t, width, inset, k=7.0):
    """A straight gloss streak: the band |n.p - centre_t| <= width/2 inside the inset body.

    The band runs along direction angle_deg; t is measured along its normal from the body centre.
    """
    x, y, w, h, _ = body_rect
    cx, cy = x + w / 2, y + h / 2
    a = math.radians(angle_deg)
    n = (-math.sin(a), math.cos(a))
    c0 = n[0] * cx + n[1] * cy + centre_t
    poly = rrect_points(grow(body_rect, -inset), steps=12)
    poly = clip_half_plane(poly, n, c0 - width / 2, True)
    poly = clip_half_plane(poly, n, c0 + width / 2, False)
    return poly, rounded_poly_d(poly, k)


def dist_to_rrect(p, rect):
    """Signed distance from a point to a rounded rectangle (negative inside)."""
    x, y, w, h, r = rect
    r = min(r, w / 2, h / 2)
    cx, cy = x + w / 2, y + h / 2
    qx = abs(p[0] - cx) - (w / 2 - r)
    qy = abs(p[1] - cy) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


# ----------------------------------------------------------------------------------------------
# Colours


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def mix(c1, c2, t):
    """Blend colour c1 towards c2 by t (0..1)."""
    a, b = hex_to_rgb(c1), hex_to_rgb(c2)
    return "#%02X%02X%02X" % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def tint(c, t):
    return mix(c, WHITE, t)


def shade(c, t):
    return mix(c, INK, t)


# One body colour per phone so the ten models are told apart at a glance.
PHONE_COLOURS = [
    "#FF8FB1",  # 0 Bubble   pink
    "#7FE3C8",  # 1 Twin     mint
    "#B69CFF",  # 2 Trio     lilac
    "#8FD3FF",  # 3 Quad     sky
    "#FFE08A",  # 4 Pill     butter
    "#FFB38A",  # 5 Island   peach
    "#22B8A6",  # 6 Strip    teal
    "#FF6F61",  # 7 Slim     coral
    "#3D8BFF",  # 8 Compact  blue
    "#7B5CFF",  # 9 Max      violet
]


# ----------------------------------------------------------------------------------------------
# SVG writing


def svg_doc(width, height, vb_w, vb_h, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {vb_w} {vb_h}">\n{body}</svg>\n'
    )


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def silhouette_d(m, dy=0.0):
    """Case silhouette: body with the camera cut-out (use with fill-rule evenodd)."""
    bx, by, bw, bh, br = m.body
    cx, cy, cw, ch, cr = m.cam
    return rrect_d(bx, by + dy, bw, bh, br) + rrect_d(cx, cy + dy, cw, ch, cr)


def gloss_streaks(m):
    """Two diagonal streaks in the lower half and a long edge highlight, all clear of the hole."""
    body = m.body
    hole = grow(m.cam, 14)
    shapes = []
    # Diagonal streaks rising to the right; push them down until they clear the camera.
    angle = -38.0
    for t0, width in ((14.0, 34.0), (60.0, 12.0)):
        t = t0
        while True:
            poly, d = band_streak(body, angle, t, width, inset=13)
            if all(dist_to_rrect(p, hole) > 0 for p in poly):
                break
            t += 4
        shapes.append(d)
    return shapes


def edge_highlights(m):
    """Stroke paths along the left edge and round the top-right corner (inside the lip)."""
    bx, by, bw, bh, br = m.body
    cx, cy, cw, ch, cr = m.cam
    inset = 14
    x = bx + inset
    y0 = max(cy + ch + 34, by + br + 10)
    y1 = by + bh - br - 40
    left = f"M{f(x)} {f(y0)}V{f(y1)}"
    # top-right corner: a short arc on the inset corner circle
    r = max(br - inset, 10)
    ccx, ccy = bx + bw - inset - r, by + inset + r
    a0, a1 = math.radians(-80), math.radians(-12)
    p0 = (ccx + r * math.cos(a0), ccy + r * math.sin(a0))
    p1 = (ccx + r * math.cos(a1), ccy + r * math.sin(a1))
    corner = f"M{f(p0[0])} {f(p0[1])}A{f(r)} {f(r)} 0 0 1 {f(p1[0])} {f(p1[1])}"
    return left, corner


# ----------------------------------------------------------------------------------------------
# Cases


def case_svg(m, cw, ch):
    bx, by, bw, bh, br = m.body
    cam = m.cam
    g = []
    g.append(
        f'<defs>\n'
        f'  <linearGradient id="plastic" gradientUnits="userSpaceOnUse" '
        f'x1="{bx}" y1="{by}" x2="{bx + bw}" y2="{by + bh}">\n'
        f'    <stop offset="0" stop-color="#FFFFFF"/>\n'
        f'    <stop offset="0.55" stop-color="#FBF7FF"/>\n'
        f'    <stop offset="1" stop-color="#EFE8FA"/>\n'
        f'  </linearGradient>\n'
        f'</defs>\n'
    )
    # clear plastic body with the camera hole
    g.append(
        f'<path d="{silhouette_d(m)}" fill="url(#plastic)" fill-opacity="0.9" '
        f'fill-rule="evenodd"/>\n'
    )
    # the lip of the case: a faint lilac band just inside the edge and a bright line inside it
    lip = grow(m.body, -7)
    g.append(
        f'<path d="{rrect_d(*lip)}" fill="none" stroke="#D9CCF2" stroke-opacity="0.55" '
        f'stroke-width="6"/>\n'
    )
    lip2 = grow(m.body, -12)
    g.append(
        f'<path d="{rrect_d(*lip2)}" fill="none" stroke="{WHITE}" stroke-opacity="0.8" '
        f'stroke-width="3"/>\n'
    )
    # raised rim round the camera cut-out
    rim = grow(cam, 5)
    g.append(
        f'<path d="{rrect_d(*rim)}" fill="none" stroke="#E6DCF7" stroke-width="9"/>\n'
        f'<path d="{rrect_d(*grow(cam, 9))}" fill="none" stroke="{WHITE}" '
        f'stroke-opacity="0.9" stroke-width="2.5"/>\n'
    )
    # ink outlines
    g.append(
        f'<path d="{rrect_d(*cam)}" fill="none" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="{rrect_d(*m.body)}" fill="none" stroke="{INK}" stroke-width="6" '
        f'stroke-linejoin="round"/>\n'
    )
    return svg_doc(cw, ch, cw, ch, "".join(g))


def case_gloss_svg(m, cw, ch):
    cam = m.cam
    g = []
    # inner lip line and the rim round the cut-out, so the case edge reads through the paint
    g.append(
        f'<path d="{rrect_d(*grow(m.body, -9))}" fill="none" stroke="{WHITE}" '
        f'stroke-opacity="0.4" stroke-width="4"/>\n'
        f'<path d="{rrect_d(*grow(cam, 6))}" fill="none" stroke="{WHITE}" '
        f'stroke-opacity="0.45" stroke-width="5"/>\n'
    )
    # gloss streaks
    for d in gloss_streaks(m):
        g.append(f'<path d="{d}" fill="{WHITE}" fill-opacity="0.38"/>\n')
    left, corner = edge_highlights(m)
    g.append(
        f'<path d="{left}" fill="none" stroke="{WHITE}" stroke-opacity="0.5" '
        f'stroke-width="8" stroke-linecap="round"/>\n'
        f'<path d="{corner}" fill="none" stroke="{WHITE}" stroke-opacity="0.5" '
        f'stroke-width="8" stroke-linecap="round"/>\n'
    )
    # the outline rim
    g.append(
        f'<path d="{rrect_d(*cam)}" fill="none" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="{rrect_d(*m.body)}" fill="none" stroke="{INK}" stroke-width="6" '
        f'stroke-linejoin="round"/>\n'
    )
    return svg_doc(cw, ch, cw, ch, "".join(g))


def case_shadow_svg(m, cw, ch):
    body = (
        f'<path d="{silhouette_d(m, dy=10)}" fill="{INK}" fill-opacity="0.2" '
        f'fill-rule="evenodd"/>\n'
    )
    return svg_doc(cw, ch, cw, ch, body)


# ----------------------------------------------------------------------------------------------
# Phones


def lens(cx, cy, r, ring, out):
    """One camera lens: a ring, dark glass, an inner iris and a glint."""
    out.append(
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{ring}" stroke="{INK}" '
        f'stroke-width="4"/>\n'
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.68)}" fill="url(#glass)"/>\n'
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.3)}" fill="#5A4A8A"/>\n'
        f'<circle cx="{f(cx - r * 0.25)}" cy="{f(cy - r * 0.27)}" r="{f(max(r * 0.17, 2))}" '
        f'fill="{WHITE}" fill-opacity="0.85"/>\n'
    )


def flash(cx, cy, r, out):
    out.append(
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="#FFE08A" stroke="{INK}" '
        f'stroke-width="3"/>\n'
        f'<circle cx="{f(cx - r * 0.3)}" cy="{f(cy - r * 0.3)}" r="{f(r * 0.35)}" '
        f'fill="{WHITE}" fill-opacity="0.8"/>\n'
    )


def dot(cx, cy, r, out):
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{INK}" fill-opacity="0.7"/>\n')


def camera_contents(m, ring, out):
    x, y, w, h, r = m.cam
    cx, cy = x + w / 2, y + h / 2
    s = m.camera
    if s == "SingleLens":
        lens(cx, cy, w / 2 - 7, ring, out)
    elif s == "TwinStacked":
        lr = w / 2 - 7
        lens(cx, y + w / 2, lr, ring, out)
        lens(cx, y + h - w / 2, lr, ring, out)
    elif s == "TrioSquare":
        lr = 19
        lens(x + 29, y + 29, lr, ring, out)
        lens(x + 29, y + h - 29, lr, ring, out)
        lens(x + w - 30, cy, lr, ring, out)
        flash(x + w - 22, y + 18, 7, out)
        dot(x + w - 22, y + h - 18, 4, out)
    elif s == "Quad":
        lr = 17
        for ix in (0, 1):
            for iy in (0, 1):
                lens(x + 27 + ix * (w - 54), y + 27 + iy * (h - 54), lr, ring, out)
    elif s == "Pill":
        lr = h / 2 - 8
        lens(x + h / 2, cy, lr, ring, out)
        lens(x + h / 2 + 52, cy, lr, ring, out)
        flash(x + w - 46, cy, 8, out)
        dot(x + w - 22, cy, 4.5, out)
    elif s == "RoundIsland":
        lens(cx, cy + 4, 27, ring, out)
        flash(cx - 26, y + 24, 7, out)
        dot(cx + 26, y + 22, 4.5, out)
        dot(cx, y + h - 12, 3.5, out)
    elif s == "FlashStrip":
        lr = w / 2 - 6
        lens(cx, y + 20, lr, ring, out)
        lens(cx, y + 58, lr, ring, out)
        flash(cx, y + h - 22, 9, out)
    elif s == "LensAndFlash":
        lens(x + h / 2, cy, h / 2 - 6, ring, out)
        flash(x + w - 24, cy, 9, out)
    elif s == "TwinSide":
        lr = h / 2 - 7
        lens(x + h / 2, cy, lr, ring, out)
        lens(x + w - h / 2, cy, lr, ring, out)
    elif s == "Triangle":
        lr = 18
        lens(cx, y + 29, lr, ring, out)
        lens(x + 28, y + h - 30, lr, ring, out)
        lens(x + w - 28, y + h - 30, lr, ring, out)
        flash(cx, y + h - 24, 6, out)
    else:
        raise ValueError("unknown camera shape " + s)


def phone_svg(m, cw, ch):
    colour = PHONE_COLOURS[m.index]
    bx, by, bw, bh, br = m.body
    cam = m.cam
    g = []
    g.append(
        f'<defs>\n'
        f'  <linearGradient id="back" gradientUnits="userSpaceOnUse" '
        f'x1="{bx}" y1="{by}" x2="{bx + bw}" y2="{by + bh}">\n'
        f'    <stop offset="0" stop-color="{tint(colour, 0.22)}"/>\n'
        f'    <stop offset="1" stop-color="{shade(colour, 0.08)}"/>\n'
        f'  </linearGradient>\n'
        f'  <radialGradient id="glass" cx="50%" cy="50%" r="50%">\n'
        f'    <stop offset="0" stop-color="#6B57A8"/>\n'
        f'    <stop offset="1" stop-color="#2C2245"/>\n'
        f'  </radialGradient>\n'
        f'</defs>\n'
    )
    # drop shadow
    g.append(f'<path d="{rrect_d(bx, by + 9, bw, bh, br)}" fill="{INK}" fill-opacity="0.2"/>\n')
    # body and its bevel
    g.append(f'<path d="{rrect_d(*m.body)}" fill="url(#back)"/>\n')
    g.append(
        f'<path d="{rrect_d(*grow(m.body, -8))}" fill="none" stroke="{tint(colour, 0.45)}" '
        f'stroke-width="5"/>\n'
    )
    # gloss streaks (same place as on the case, a little softer)
    for d in gloss_streaks(m):
        g.append(f'<path d="{d}" fill="{WHITE}" fill-opacity="0.3"/>\n')
    left, corner = edge_highlights(m)
    g.append(
        f'<path d="{left}" fill="none" stroke="{WHITE}" stroke-opacity="0.45" '
        f'stroke-width="9" stroke-linecap="round"/>\n'
        f'<path d="{corner}" fill="none" stroke="{WHITE}" stroke-opacity="0.45" '
        f'stroke-width="9" stroke-linecap="round"/>\n'
    )
    # little heart emblem in the middle of the back
    hx, hy = bx + bw / 2, by + bh * 0.36
    s = 1.5
    heart = (
        f"M{f(hx)} {f(hy + 12 * s)}"
        f"C{f(hx - 4 * s)} {f(hy + 8 * s)} {f(hx - 14 * s)} {f(hy + 1 * s)} {f(hx - 14 * s)} {f(hy - 5 * s)}"
        f"C{f(hx - 14 * s)} {f(hy - 11 * s)} {f(hx - 9 * s)} {f(hy - 14 * s)} {f(hx - 5 * s)} {f(hy - 14 * s)}"
        f"C{f(hx - 2 * s)} {f(hy - 14 * s)} {f(hx)} {f(hy - 12 * s)} {f(hx)} {f(hy - 9 * s)}"
        f"C{f(hx)} {f(hy - 12 * s)} {f(hx + 2 * s)} {f(hy - 14 * s)} {f(hx + 5 * s)} {f(hy - 14 * s)}"
        f"C{f(hx + 9 * s)} {f(hy - 14 * s)} {f(hx + 14 * s)} {f(hy - 11 * s)} {f(hx + 14 * s)} {f(hy - 5 * s)}"
        f"C{f(hx + 14 * s)} {f(hy + 1 * s)} {f(hx + 4 * s)} {f(hy + 8 * s)} {f(hx)} {f(hy + 12 * s)}Z"
    )
    g.append(f'<path d="{heart}" fill="{tint(colour, 0.5)}" fill-opacity="0.9"/>\n')
    # camera block: a raised plate of glass in a deeper shade of the body colour
    block = shade(colour, 0.35)
    g.append(
        f'<path d="{rrect_d(cam[0], cam[1] + 4, cam[2], cam[3], cam[4])}" fill="{INK}" '
        f'fill-opacity="0.22"/>\n'
        f'<path d="{rrect_d(*cam)}" fill="{block}" stroke="{INK}" stroke-width="5" '
        f'stroke-linejoin="round"/>\n'
        f'<path d="{rrect_d(*grow(cam, -5))}" fill="none" stroke="{tint(block, 0.35)}" '
        f'stroke-width="3"/>\n'
    )
    camera_contents(m, tint(colour, 0.55), g)
    # outline on top
    g.append(
        f'<path d="{rrect_d(*m.body)}" fill="none" stroke="{INK}" stroke-width="8" '
        f'stroke-linejoin="round"/>\n'
    )
    return svg_doc(cw // 2, ch // 2, cw, ch, "".join(g))


def main():
    models, cw, ch = read_models()
    for m in models:
        n = m.index
        write(os.path.join(ROOT, "assets", "cases", f"case_{n}.svg"), case_svg(m, cw, ch))
        write(os.path.join(ROOT, "assets", "cases", f"case_{n}_gloss.svg"), case_gloss_svg(m, cw, ch))
        write(os.path.join(ROOT, "assets", "cases", f"case_{n}_shadow.svg"), case_shadow_svg(m, cw, ch))
        write(os.path.join(ROOT, "assets", "phones", f"phone_{n}.svg"), phone_svg(m, cw, ch))
    print(f"wrote {len(models)} phones and {len(models) * 3} case pictures")


if __name__ == "__main__":
    main()
