"""Shop interior: ten wall levels and ten floor levels.

Each level is drawn once as a whole (wall 720 x 760, floor 720 x 520 on the 720 x 1280 screen)
and then cut into three 240-wide pieces by shifting the drawing, so patterns run on across the
joins.  Writes assets/shop/wall_L_1..3.svg and assets/shop/floor_L_1..3.svg for L = 0..9.

Run: python3 tools/artgen/shop_room.py
"""
import math
import random

from shop_svg import *

W, WH, FH = 720, 760, 520
BASE_Y = 712          # top of the skirting board on every wall


# ---------------------------------------------------------------- wall parts
def skirting(s, top, body, line=INK, gold=False, h=None):
    y = BASE_Y if h is None else WH - h
    s.rect(-10, y, 740, WH - y + 10, fill=body)
    s.rect(-10, y, 740, 12, fill=top)
    s.rect(-10, y + 3, 740, 3, fill=WHITE, op=0.45)
    s.path("M-10,%d H730" % y, stroke=line, sw=5)
    if gold:
        s.path("M-10,%d H730" % (y + 22), stroke=GOLD, sw=4)
    # wall-floor contact line
    s.path("M-10,%d H730" % (WH - 2), stroke=INK, sw=4, op=0.55)


def rail(s, y, body, hl=WHITE, h=18, line=INK, ledge=True):
    """A horizontal moulding (chair rail / picture rail) with an ink outline."""
    s.rect(-10, y + h - 2, 740, 8, fill=INK, op=0.15)      # its shadow on the wall
    s.rect(-10, y, 740, h, fill=body, stroke=line, sw=5)
    s.rect(-10, y + 4, 740, 4, fill=hl, op=0.5)


def crown(s, h, body, hl=WHITE, line=INK, shadow=True):
    if shadow:
        s.rect(-10, h - 4, 740, 12, fill=INK, op=0.15)
    s.rect(-10, -10, 740, h + 10, fill=body, stroke=line, sw=5)
    s.rect(-10, h - 14, 740, 5, fill=hl, op=0.45)


def panels(s, y0, y1, frame, face, line, count=6, inset=18, gold=None, hl=WHITE):
    """Raised panels in a wainscot between y0 and y1, `count` across the full width."""
    pw = W / count
    for i in range(count):
        x = i * pw + inset
        w = pw - 2 * inset
        s.rect(x, y0 + inset, w, y1 - y0 - 2 * inset, r=10, fill=face, stroke=line, sw=4)
        s.rect(x + 8, y0 + inset + 8, w - 16, 6, r=3, fill=hl, op=0.4)
        if gold:
            s.rect(x + 9, y0 + inset + 18, w - 18, y1 - y0 - 2 * inset - 27, r=6, fill="none", stroke=gold, sw=3)


def wall_shade(s, top_op=0.12):
    """Soft darkening towards the ceiling and the corners."""
    s.rect(0, 0, W, WH, fill=s.lin(0, 0, 0, 300, [(0, INK, top_op), (1, INK, 0)]))


def wall0(s):
    s.rect(0, 0, W, WH, fill=s.lin(0, 0, 0, WH, [(0, "#EFDFCB"), (1, "#F8EDDF")]))
    # uneven plaster: faint blotches
    rnd = random.Random(7)
    for (x, y, rx, ry) in [(90, 330, 70, 40), (610, 210, 60, 80), (380, 90, 110, 30), (660, 560, 50, 60), (70, 600, 60, 35)]:
        s.ellipse(x, y, rx, ry, fill="#D9C2A6", op=0.22)
    # a patch of bare brick where the plaster fell off (top left)
    s.path("M40,140 C70,118 150,122 176,138 C196,160 186,210 160,226 C120,240 62,236 44,214 C28,190 26,160 40,140Z",
           fill="#F1C8A8", stroke=INK, sw=4)
    for (x, y, w) in [(52, 146, 56), (112, 146, 56), (48, 172, 36), (88, 172, 56), (148, 172, 32), (60, 198, 56), (120, 198, 50)]:
        s.rect(x, y, w - 4, 20, r=5, fill="#E59A7E", stroke=INK, sw=2.5, sop=0.6)
    # a hairline crack (top right)
    s.path("M720,300 L690,318 L700,344 L668,368 L676,392", stroke="#A48A78", sw=3, op=0.8)
    s.path("M700,344 L716,360", stroke="#A48A78", sw=3, op=0.8)
    # a nail and a faded square where a picture hung
    s.rect(520, 360, 110, 130, r=8, fill="#FFF9F0", op=0.6)
    s.circle(575, 352, 4, fill=INK, op=0.6)
    wall_shade(s, 0.10)
    # plain ceiling edge and bare skirting
    s.rect(-10, -10, 740, 30, fill="#E6D2BA", stroke=INK, sw=4)
    skirting(s, "#D9B38C", "#CDA37C")
    s.path("M200,%d L206,%d M460,%d L466,%d" % (BASE_Y + 18, BASE_Y + 40, BASE_Y + 14, BASE_Y + 36), stroke="#A67E5E", sw=3)


def wall1(s):
    base, stripe = tint(BUTTER, 0.72), tint(BUTTER, 0.45)
    s.rect(0, 0, W, WH, fill=base)
    for i in range(9):
        x = i * 80 + 20
        s.rect(x, 0, 40, WH, fill=stripe)
        s.rect(x + 6, 0, 4, WH, fill=WHITE, op=0.35)
    wall_shade(s, 0.08)
    crown(s, 34, tint(PEACH, 0.35))
    skirting(s, tint(PEACH, 0.2), PEACH)


def wall2(s):
    s.rect(0, 0, W, WH, fill=tint(PEACH, 0.62))
    for row in range(14):
        for col in range(13):
            x = col * 60 + (30 if row % 2 else 0)
            y = 60 + row * 52
            if row % 2 == 0 and col % 3 == 1:
                s.circle(x, y, 9, fill=tint(PINK, 0.25), op=0.75)
            else:
                s.circle(x, y, 8, fill=WHITE, op=0.6)
    wall_shade(s, 0.08)
    crown(s, 36, tint(MINT, 0.25))
    s.path(scallop_d(-20, 740, 30, 20), fill=tint(MINT, 0.25), stroke=INK, sw=4)
    skirting(s, tint(MINT, 0.35), MINT)


def wall3(s):
    s.rect(0, 0, W, WH, fill=tint(PINK, 0.78))
    for row in range(9):
        for col in range(10):
            x = col * 80 + (40 if row % 2 else 0)
            y = 90 + row * 56
            if y > 500:
                continue
            c = tint(BERRY, 0.45) if (row + col) % 3 else tint(LILAC, 0.2)
            s.path(heart_d(x, y, 11), fill=c, op=0.55)
    # wainscot
    s.rect(0, 520, W, 200, fill=tint(BERRY, 0.55))
    for i in range(19):
        x = i * 40
        s.rect(x + 2, 538, 4, 180, fill=WHITE, op=0.22)
    wall_shade(s, 0.08)
    rail(s, 512, CREAM)
    crown(s, 40, CREAM)
    skirting(s, CREAM, tint(BERRY, 0.25))


def wall4(s):
    s.rect(0, 0, W, WH, fill=tint(SKY, 0.72))
    for i in range(18):
        s.rect(i * 40 + 18, 0, 4, 420, fill=WHITE, op=0.5)
    # tiled lower wall
    y0, ts = 440, 54
    s.rect(0, y0, W, BASE_Y - y0, fill=WHITE)
    for r in range(6):
        for c in range(14):
            x, y = c * 54, y0 + 6 + r * ts
            if y > BASE_Y:
                continue
            fill = TEAL if r == 0 else (tint(MINT, 0.35) if (r + c) % 2 else tint(MINT, 0.5))
            s.rect(x + 3, y, ts - 6, ts - 6, r=8, fill=fill)
            s.rect(x + 9, y + 6, ts - 26, 6, r=3, fill=WHITE, op=0.5)
    wall_shade(s, 0.08)
    rail(s, 428, tint(TEAL, 0.3), h=16)
    crown(s, 40, tint(TEAL, 0.3))
    skirting(s, tint(TEAL, 0.25), TEAL)


def diamonds(s, y0, y1, color, op, step=60, size=8):
    for row in range(int((y1 - y0) / step) + 1):
        for col in range(int(W / step) + 2):
            x = col * step + (step / 2 if row % 2 else 0)
            y = y0 + row * step
            s.poly([(x, y - size), (x + size * 0.75, y), (x, y + size), (x - size * 0.75, y)], fill=color, op=op)


WOOD, WOOD_D, WOOD_L = "#E3A77C", "#C98A64", "#F2C29C"


def wall5(s):
    s.rect(0, 0, W, WH, fill=tint(LILAC, 0.68))
    diamonds(s, 80, 420, tint(VIOLET, 0.4), 0.35)
    s.rect(0, 410, W, BASE_Y - 410, fill=WOOD)
    panels(s, 426, BASE_Y, WOOD_D, WOOD_L, INK, count=6, inset=20)
    wall_shade(s, 0.1)
    rail(s, 404, WOOD_D, hl=WOOD_L, h=22)
    crown(s, 46, WOOD, hl=WOOD_L)
    s.rect(-10, 40, 740, 8, fill=WOOD_D)
    skirting(s, WOOD_L, WOOD_D)


def wall6(s):
    a, b = tint(LILAC, 0.55), tint(LILAC, 0.78)
    s.rect(0, 0, W, WH, fill=b)
    cs = 60
    for r in range(8):
        for c in range(12):
            if (r + c) % 2 == 0:
                s.rect(c * cs, 50 + r * cs, cs, cs, fill=a)
    for r in range(8):
        for c in range(13):
            s.circle(c * cs, 50 + r * cs, 5, fill=WHITE, op=0.55)
    s.rect(0, 440, W, BASE_Y - 440, fill=tint(MINT, 0.45))
    panels(s, 456, BASE_Y, None, tint(MINT, 0.6), INK, count=4, inset=22)
    wall_shade(s, 0.1)
    rail(s, 430, CREAM, h=22)
    crown(s, 50, tint(VIOLET, 0.45))
    s.path(scallop_d(-20, 740, 46, 20), fill=tint(VIOLET, 0.45), stroke=INK, sw=4)
    skirting(s, CREAM, tint(MINT, 0.2))


def wall7(s):
    s.rect(0, 0, W, WH, fill=tint(SKY, 0.78))
    for i in range(12):
        s.rect(i * 60, 0, 30, WH, fill=tint(SKY, 0.55))
    for i in range(12):
        for j in range(8):
            s.path(star4_d(i * 60 + 45, 170 + j * 64 + (32 if i % 2 else 0), 7), fill=WHITE, op=0.6)
    # pink lower panelling with a scalloped cap
    s.rect(0, 470, W, BASE_Y - 470, fill=tint(PINK, 0.45))
    for i in range(12):
        s.rect(i * 60 + 8, 500, 44, BASE_Y - 520, r=22, fill=tint(PINK, 0.62))
        s.rect(i * 60 + 16, 510, 8, 120, r=4, fill=WHITE, op=0.4)
    wall_shade(s, 0.08)
    s.path(scallop_d(-20, 740, 470, 20, down=False, base=490), fill=CREAM, stroke=INK, sw=4)
    rail(s, 470, CREAM, h=20)
    # striped awning valance with scallops
    for i in range(13):
        x = i * 60 - 30
        s.rect(x, -10, 60, 120, fill=PINK if i % 2 == 0 else CREAM)
    s.rect(-10, 100, 740, 14, fill=INK, op=0.15)
    s.path(scallop_d(-30, 750, 96, 30), fill=PINK, stroke=INK, sw=5)
    for i in range(13):
        s.rect(i * 60 - 30, -10, 60, 106, fill=PINK if i % 2 == 0 else CREAM)
    s.path("M-10,96 H730", stroke=INK, sw=5)
    for i in range(13):
        x = i * 60 - 30
        if i % 2 == 1:
            s.path("M%s,96 A30,30 0 0 0 %s,96Z" % (n(x), n(x + 60)), fill=CREAM, stroke=INK, sw=5)
    s.rect(-10, 24, 740, 6, fill=WHITE, op=0.45)
    skirting(s, CREAM, tint(BERRY, 0.3))


def flower(s, x, y, r, petal, centre, op):
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        s.circle(x + math.cos(a) * r, y + math.sin(a) * r, r * 0.75, fill=petal, op=op)
    s.circle(x, y, r * 0.55, fill=centre, op=min(1, op + 0.3))


def wall8(s):
    s.rect(0, 0, W, WH, fill=s.lin(0, 0, 0, 460, [(0, tint(LILAC, 0.4)), (1, tint(LILAC, 0.65))]))
    for i in range(13):
        x = i * 60
        s.rect(x - 13, 70, 26, 370, fill=WHITE, op=0.16)
        s.rect(x - 1.5, 70, 3, 370, fill=GOLD, op=0.55)
    for r in range(6):
        for c in range(7):
            x = c * 120 + (60 if r % 2 else 0)
            y = 130 + r * 64
            if y > 420:
                continue
            flower(s, x + 30, y, 10, tint(VIOLET, 0.5), tint(GOLD, 0.3), 0.5)
            s.circle(x + 90, y, 4, fill=GOLD, op=0.7)
    s.rect(0, 440, W, BASE_Y - 440, fill=tint(VIOLET, 0.45))
    panels(s, 460, BASE_Y, None, tint(VIOLET, 0.58), INK, count=4, inset=24, gold=GOLD)
    wall_shade(s, 0.12)
    rail(s, 430, GOLD, hl=tint(GOLD, 0.6), h=20)
    crown(s, 56, tint(VIOLET, 0.3))
    for i in range(37):
        s.rect(i * 20 + 4, 56, 12, 14, r=3, fill=GOLD, stroke=INK, sw=3)
    s.rect(-10, 18, 740, 6, fill=GOLD)
    skirting(s, GOLD, tint(VIOLET, 0.2), gold=False)


def wall9(s):
    s.rect(0, 0, W, WH, fill=s.lin(0, 0, 0, 460, [(0, tint(BERRY, 0.35)), (1, tint(PINK, 0.45))]))
    # tufted, quilted upper wall: gold lattice with buttons
    step = 80
    for k in range(-8, 18):
        x = k * step
        s.path("M%d,80 L%d,440" % (x, x + 360), stroke=tint(GOLD, 0.25), sw=3, op=0.55)
        s.path("M%d,80 L%d,440" % (x, x - 360), stroke=tint(GOLD, 0.25), sw=3, op=0.55)
    for r in range(10):
        for c in range(20):
            x = c * step / 2 * 2 + (step / 2 if r % 2 else 0)
            y = 80 + r * step / 2
            if y > 440:
                continue
            s.circle(x, y, 6, fill=GOLD, stroke=INK, sw=2, sop=0.6)
            s.circle(x - 2, y - 2, 2, fill=WHITE, op=0.7)
    for (x, y) in [(60, 200), (660, 200), (360, 120), (180, 330), (540, 330)]:
        s.path(star4_d(x, y, 14), fill=WHITE, op=0.7)
    # deep berry wainscot with gold frames
    s.rect(0, 440, W, BASE_Y - 440, fill=s.lin(0, 440, 0, BASE_Y, [(0, shade(BERRY, 0.05)), (1, shade(BERRY, 0.22))]))
    panels(s, 460, BASE_Y, None, tint(BERRY, 0.18), INK, count=4, inset=24, gold=GOLD)
    for i in range(4):
        s.path(heart_d(i * 180 + 90, 590, 18), fill=GOLD, stroke=INK, sw=3)
        s.path(heart_d(i * 180 + 85, 585, 6), fill=WHITE, op=0.55)
    wall_shade(s, 0.12)
    rail(s, 428, GOLD, hl=tint(GOLD, 0.6), h=24)
    # gold crown with cream scallops and pearls
    crown(s, 60, GOLD, hl=tint(GOLD, 0.6))
    s.path(scallop_d(-20, 740, 56, 20), fill=CREAM, stroke=INK, sw=4)
    for i in range(19):
        s.circle(i * 40 + 0, 64, 5, fill=WHITE, stroke=INK, sw=2)
    s.rect(-10, 14, 740, 6, fill=WHITE, op=0.5)
    # candy-cane pilasters at the sides
    for px in (0, 720):
        s.rect(px - 28, 80, 56, BASE_Y - 80, fill=CREAM, stroke=INK, sw=5)
        for k in range(20):
            y = 80 + k * 34
            if y > BASE_Y - 20:
                break
            s.poly([(px - 26, y), (px + 26, y - 22), (px + 26, y - 8), (px - 26, y + 14)], fill=PINK)
        s.rect(px - 28, 80, 56, BASE_Y - 80, fill="none", stroke=INK, sw=5)
    skirting(s, GOLD, shade(BERRY, 0.2), gold=True)


WALLS = [wall0, wall1, wall2, wall3, wall4, wall5, wall6, wall7, wall8, wall9]


# ---------------------------------------------------------------- floors
# Simple perspective: the floor meets the wall at y = 0 (screen y 760); the vanishing point is
# 900 px above that line.  A floor point (u, d): u = x across at the wall, d = depth towards us.
HOR = 900.0


def fy(d):
    return -HOR + HOR * HOR / (HOR - d)


def P(u, d):
    y = fy(d)
    k = (y + HOR) / HOR
    return (360 + (u - 360) * k, y)


D_MAX = 332          # depth that reaches beyond the bottom of the floor picture


def quad(s, u0, d0, u1, d1, **kw):
    s.poly([P(u0, d0), P(u1, d0), P(u1, d1), P(u0, d1)], **kw)


def ucover(d):
    """u range that covers the screen width at depth d."""
    k = (fy(d) + HOR) / HOR
    return 360 - 380 / k, 360 + 380 / k


def floor_shade(s, op=0.22):
    s.rect(0, 0, W, 90, fill=s.lin(0, 0, 0, 90, [(0, INK, op), (1, INK, 0)]))


def planks(s, tones, gap, knots=False, worn=False, width=60, seed=3):
    rnd = random.Random(seed)
    umin, umax = -120, 840
    u = umin
    i = 0
    while u < umax:
        d = 0.0
        while d < D_MAX:
            ln = rnd.choice([120, 160, 200, 260])
            d1 = min(D_MAX, d + ln * 0.5)
            tone = tones[(i + int(d / 40)) % len(tones)] if worn else tones[(i + (1 if d > 0 else 0)) % len(tones)]
            quad(s, u, d, u + width, d1, fill=tone)
            quad(s, u + 6, d, u + 12, d1, fill=WHITE, op=0.18)
            if d > 0:
                s.path(poly_d([P(u, d), P(u + width, d)], False), stroke=gap, sw=3)
            d = d1
        s.path(poly_d([P(u, 0), P(u, D_MAX)], False), stroke=gap, sw=3)
        i += 1
        u += width
    if knots:
        for (u, d) in [(150, 40), (420, 160), (610, 90), (260, 250), (540, 280), (-20, 130)]:
            x, y = P(u, d)
            k = (y + HOR) / HOR
            s.ellipse(x, y, 9 * k, 4 * k, fill="none", stroke=gap, sw=2.5, op=0.8)
    if worn:
        for (u, d, l) in [(90, 60, 80), (470, 30, 60), (330, 200, 90)]:
            a, b = P(u, d), P(u + l, d + 8)
            s.path(poly_d([a, b], False), stroke=WHITE, sw=3, op=0.35)


def checks(s, a, b, size=80, du=None, grout=None, offset=0, accent=None):
    du = du or size
    u0 = -size * 2
    nrow = int(D_MAX / size) + 2
    for r in range(nrow):
        for c in range(int(1000 / du) + 1):
            u = u0 + c * du + offset
            fill = a if (r + c) % 2 == 0 else b
            if accent and accent(r, c):
                fill = accent(r, c)
            quad(s, u, r * size, u + du, (r + 1) * size, fill=fill)
    if grout:
        for r in range(nrow + 1):
            s.path(poly_d([P(-1600, r * size), P(2400, r * size)], False), stroke=grout, sw=3)
        for c in range(int(1000 / du) + 2):
            u = u0 + c * du + offset
            s.path(poly_d([P(u, 0), P(u, D_MAX)], False), stroke=grout, sw=3)


def floor0(s):
    planks(s, ["#D4AA80", "#CCA077", "#D9B18A", "#C89B72"], "#8E6A55", knots=True, worn=True, seed=5)
    floor_shade(s, 0.25)


def floor1(s):
    planks(s, ["#EDB784", "#E4A977", "#F2C08F"], "#A87556", knots=False, seed=11)
    s.poly([P(120, 0), P(300, 0), P(240, D_MAX), P(0, D_MAX)], fill=WHITE, op=0.12)
    floor_shade(s)


def floor2(s):
    checks(s, tint(BUTTER, 0.25), CREAM, size=70, grout=tint(PEACH, 0.1))
    floor_shade(s)


def floor3(s):
    checks(s, tint(MINT, 0.35), CREAM, size=80, grout=tint(TEAL, 0.35))
    s.poly([P(-600, 0), P(1320, 0), P(1320, 10), P(-600, 10)], fill=TEAL)
    floor_shade(s)


def floor4(s):
    """Diamond tiles: squares turned 45 degrees on the floor."""
    s.poly([P(-1600, 0), P(2400, 0), P(2400, D_MAX), P(-1600, D_MAX)], fill=tint(SKY, 0.75))
    h = 50
    for r in range(int(D_MAX / h) + 2):
        for c in range(-2, 10):
            uc = c * 2 * h + (h if r % 2 else 0)
            dc = r * h
            fill = tint(SKY, 0.35) if (c + r) % 3 else tint(LILAC, 0.35)
            s.poly([P(uc, dc - h + 4), P(uc + h - 4, dc), P(uc, dc + h - 4), P(uc - h + 4, dc)], fill=fill)
    floor_shade(s)


def floor5(s):
    """Chevron parquet: columns of slanted boards that alternate direction."""
    tones = [WOOD, "#D99A70", WOOD_L]
    cw, bh, sl = 60, 40, 30
    for col in range(-2, 14):
        u0 = col * cw
        sg = 1 if col % 2 == 0 else -1
        for row in range(-2, 12):
            d = row * bh
            a = d if sg > 0 else d + sl
            b = d + sl if sg > 0 else d
            q = [(u0, a), (u0 + cw, b), (u0 + cw, b + bh), (u0, a + bh)]
            if min(y for _, y in q) > D_MAX or max(y for _, y in q) < 0:
                continue
            q = [(x, max(0, min(D_MAX + 10, y))) for x, y in q]
            s.poly([P(*p) for p in q], fill=tones[(row + col * 2) % 3], stroke="#A06A4E", sw=2.5)
    floor_shade(s)


def floor6(s):
    checks(s, tint(LILAC, 0.5), tint(PINK, 0.62), size=80)
    for r in range(6):
        for c in range(-2, 12):
            x, y = P(c * 80, r * 80)
            if 0 < y < FH + 20:
                k = (y + HOR) / HOR
                s.ellipse(x, y, 9 * k, 6 * k, fill=WHITE, op=0.8)
    floor_shade(s)


def marble_tiles(s, a, b, vein, size=110, seed=4, gold=None):
    rnd = random.Random(seed)
    nrow = int(D_MAX / size) + 2
    for r in range(nrow):
        for c in range(-2, 9):
            u = c * size
            quad(s, u, r * size, u + size, (r + 1) * size, fill=a if (r + c) % 2 == 0 else b)
            # veins as gentle polylines across the tile
            for v in range(1 if gold else 2):
                pts_ = []
                uu, dd = u + rnd.uniform(0, size), r * size
                for t in range(6):
                    pts_.append(P(uu, dd))
                    uu += rnd.uniform(-20, 26)
                    dd += size / 5
                s.path(poly_d(pts_, False), stroke=vein, sw=2.2 if v else 1.6, op=0.4)
    line = gold or tint(LILAC, 0.3)
    for r in range(nrow + 1):
        s.path(poly_d([P(-1600, r * size), P(2400, r * size)], False), stroke=line, sw=3 if gold else 2.5)
    for c in range(-2, 10):
        s.path(poly_d([P(c * size, 0), P(c * size, D_MAX)], False), stroke=line, sw=3 if gold else 2.5)


def floor7(s):
    marble_tiles(s, "#FBF7FF", tint(LILAC, 0.82), tint(VIOLET, 0.4), seed=8)
    floor_shade(s)


def floor8(s):
    """Basket-weave parquet with a gold inlay."""
    tones = ["#E7AC80", "#D69769", "#EFBD93"]
    c8 = 90
    for r in range(5):
        for c in range(-2, 11):
            u0, d0 = c * c8, r * c8
            if (r + c) % 2 == 0:
                for j in range(3):
                    quad(s, u0 + j * 30, d0, u0 + (j + 1) * 30, d0 + c8, fill=tones[j % 3], stroke="#A06A4E", sw=2)
            else:
                for j in range(3):
                    quad(s, u0, d0 + j * 30, u0 + c8, d0 + (j + 1) * 30, fill=tones[(j + 1) % 3], stroke="#A06A4E", sw=2)
    for r in range(5):
        s.path(poly_d([P(-1600, r * c8), P(2400, r * c8)], False), stroke=GOLD, sw=3)
    for c in range(-2, 12):
        s.path(poly_d([P(c * c8, 0), P(c * c8, D_MAX)], False), stroke=GOLD, sw=3)
    s.poly([P(-1600, 0), P(2400, 0), P(2400, 8), P(-1600, 8)], fill=GOLD)
    floor_shade(s)


def floor9(s):
    marble_tiles(s, tint(PINK, 0.72), tint(PINK, 0.6), tint(BERRY, 0.3), size=110, seed=12, gold=GOLD)
    # gold-inlaid diamonds at tile corners and a heart medallion
    for r in range(1, 4):
        for c in range(-1, 9):
            u, d = c * 110, r * 110
            s.poly([P(u, d - 20), P(u + 20, d), P(u, d + 20), P(u - 20, d)], fill=tint(BERRY, 0.2), stroke=GOLD, sw=3)
    s.poly([P(-1600, 0), P(2400, 0), P(2400, 10), P(-1600, 10)], fill=GOLD)
    floor_shade(s)


# The upgrade panel's thumbnails: a square of the middle piece of these levels.
THUMB_WALL, THUMB_FLOOR = 3, 5

FLOORS = [floor0, floor1, floor2, floor3, floor4, floor5, floor6, floor7, floor8, floor9]


def main():
    for lvl in range(10):
        s = Svg(W, WH)
        WALLS[lvl](s)
        for i in range(3):
            s.save("shop/wall_%d_%d.svg" % (lvl, i + 1), offset_x=240 * i, w=240, h=WH)
        if lvl == THUMB_WALL:
            s.save("shop/thumb_wall.svg", offset_x=240, offset_y=WH - 330, w=240, h=240)
        s = Svg(W, FH)
        FLOORS[lvl](s)
        for i in range(3):
            s.save("shop/floor_%d_%d.svg" % (lvl, i + 1), offset_x=240 * i, w=240, h=FH)
        if lvl == THUMB_FLOOR:
            s.save("shop/thumb_floor.svg", offset_x=240, offset_y=120, w=240, h=240)


if __name__ == "__main__":
    main()
