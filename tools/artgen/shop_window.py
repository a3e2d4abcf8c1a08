"""The shop window the player furnishes and the daily-reward calendar's pieces.

Writes assets/window/*.svg (the window, its shelf, the waste bin, the lock and fourteen display
items) and assets/daily/*.svg (day cell, today's frame, prize pictures).
Run: python3 tools/artgen/shop_window.py
"""
import math

from shop_svg import *

SH = 0.2


def shadow_ellipse(s, cx, cy, rx, ry=10):
    s.ellipse(cx, cy, rx, ry, fill=INK, op=SH)


def gloss(s, x, y, w, h):
    s.rect(x, y, w, h, r=min(w, h) / 2, fill=WHITE, op=0.45)


# ---------------------------------------------------------------- the window
def window():
    w, h = 680, 440
    s = Svg(w, h)
    s.rect(6, 14, w - 12, h - 20, r=40, fill=INK, op=SH)
    s.rect(6, 6, w - 12, h - 20, r=40, fill="#E3A77C", stroke=INK, sw=6)
    s.rect(28, 28, w - 56, h - 76, r=26, fill=s.lin(0, 28, 0, h - 48, [(0, tint(SKY, 0.55)), (1, tint(LILAC, 0.55))]),
           stroke=INK, sw=5)
    # glass shine
    s.path("M70,60 L150,60 L80,260 L60,260 Z", fill=WHITE, op=0.35)
    s.path("M176,60 L204,60 L130,260 L104,260 Z", fill=WHITE, op=0.3)
    # awning
    n_ = 8
    sw_ = (w - 12) / n_
    for i in range(n_):
        x = 6 + i * sw_
        c = PINK if i % 2 == 0 else CREAM
        s.path("M%s,0 H%s V34 Q%s,58 %s,34 Z" % (n(x), n(x + sw_), n(x + sw_ / 2), n(x)), fill=c, stroke=INK, sw=4)
    # counter board at the bottom of the window
    s.rect(16, h - 70, w - 32, 46, r=16, fill="#E3A77C", stroke=INK, sw=5)
    s.rect(30, h - 64, w - 60, 8, r=4, fill=WHITE, op=0.45)
    s.save("window/shop_window.svg")


def shelf():
    w, h = 760, 150
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=s.lin(0, 0, 0, h, [(0, tint(PEACH, 0.55)), (1, tint(PEACH, 0.25))]))
    s.rect(0, h - 46, w, 34, fill="#E3A77C", stroke=INK, sw=5)
    s.rect(0, h - 40, w, 7, fill=WHITE, op=0.45)
    s.rect(0, h - 12, w, 12, fill=INK, op=0.18)
    for x in range(40, w, 120):
        s.circle(x, h - 29, 5, fill=shade("#E3A77C", 0.3))
    s.save("window/shelf.svg")


def waste_bin():
    s = Svg(120, 140)
    shadow_ellipse(s, 60, 130, 46)
    body = "M18,36 H102 L92,124 Q90,132 82,132 H38 Q30,132 28,124 Z"
    s.path(body, fill=MINT, stroke=INK, sw=5)
    for x in (44, 60, 76):
        s.path("M%d,52 L%d,116" % (x, x + (x - 60) * 0.1), stroke=TEAL, sw=6)
    s.path("M30,50 L38,118", stroke=WHITE, sw=6, op=0.45)
    s.rect(10, 22, 100, 20, r=10, fill=TEAL, stroke=INK, sw=5)
    s.rect(46, 8, 28, 18, r=8, fill=TEAL, stroke=INK, sw=4)
    s.save("window/waste_bin.svg")


def lock():
    s = Svg(72, 84)
    s.path("M20,40 V28 Q20,8 36,8 Q52,8 52,28 V40", stroke=INK, sw=14)
    s.path("M20,40 V28 Q20,8 36,8 Q52,8 52,28 V40", stroke="#C9C3D9", sw=7)
    s.rect(8, 36, 56, 42, r=12, fill=GOLD, stroke=INK, sw=5)
    s.rect(14, 42, 44, 10, r=5, fill=WHITE, op=0.45)
    s.circle(36, 58, 6, fill=INK)
    s.rect(33, 58, 6, 12, r=3, fill=INK)
    s.save("window/lock.svg")


# ---------------------------------------------------------------- display items (160 x 160)
def item(name, draw):
    s = Svg(160, 160)
    draw(s)
    s.save("window/item_%s.svg" % name)


def pot(s, c, x=50, w=60, top=104):
    s.path("M%s,%s H%s L%s,150 H%s Z" % (n(x), top, n(x + w), n(x + w - 8), n(x + 8)), fill=c, stroke=INK, sw=4)
    s.rect(x - 6, top - 6, w + 12, 16, r=7, fill=tint(c, 0.3), stroke=INK, sw=4)
    s.path("M%s,%s L%s,144" % (n(x + 10), top + 16, n(x + 14)), stroke=WHITE, sw=5, op=0.45)


def leaf(s, x, y, ang, length, width, fill):
    a = math.radians(ang)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * width, math.cos(a) * width
    mx, my = (x + ex) / 2, (y + ey) / 2
    s.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(n(v) for v in (
        x, y, mx + nx, my + ny, ex, ey, mx - nx, my - ny, x, y)), fill=fill, stroke=INK, sw=4)


def draw_plant(s):
    shadow_ellipse(s, 80, 152, 40, 7)
    for ang, ln, c in [(-130, 70, TEAL), (-50, 70, TEAL), (-100, 80, MINT), (-75, 84, MINT), (-160, 50, MINT), (-20, 50, MINT)]:
        leaf(s, 80, 104, ang, ln, 16, c)
    pot(s, CORAL)


def draw_cactus(s):
    shadow_ellipse(s, 80, 152, 36, 7)
    s.rect(62, 30, 36, 84, r=18, fill=MINT, stroke=INK, sw=4)
    s.path("M62,78 H44 Q36,78 36,70 V52", fill=None, stroke=INK, sw=16)
    s.path("M62,78 H44 Q36,78 36,70 V52", fill=None, stroke=MINT, sw=8)
    s.path("M98,66 H114 Q122,66 122,58 V44", fill=None, stroke=INK, sw=16)
    s.path("M98,66 H114 Q122,66 122,58 V44", fill=None, stroke=MINT, sw=8)
    s.path("M72,40 V104", stroke=TEAL, sw=3)
    s.path("M88,40 V104", stroke=TEAL, sw=3)
    s.path(heart_d(80, 26, 10), fill=PINK, stroke=INK, sw=3)
    pot(s, BUTTER, 52, 56, 110)


def draw_lamp(s):
    for r, o in [(60, 0.12), (44, 0.18)]:
        s.circle(80, 64, r, fill=BUTTER, op=o)
    shadow_ellipse(s, 80, 152, 40, 7)
    s.path("M80,70 V140", stroke=INK, sw=7)
    s.rect(46, 136, 68, 14, r=7, fill=LILAC, stroke=INK, sw=4)
    s.path("M36,78 Q40,22 80,20 Q120,22 124,78 Z", fill=LILAC, stroke=INK, sw=5)
    s.rect(32, 72, 96, 12, r=6, fill=VIOLET, stroke=INK, sw=4)
    s.path("M52,66 Q54,40 74,32", stroke=WHITE, sw=6, op=0.5)
    s.circle(80, 92, 9, fill=tint(BUTTER, 0.4), stroke=INK, sw=3)


def draw_phone_stand(s):
    shadow_ellipse(s, 80, 152, 50, 7)
    s.path("M40,146 L70,80 H86 L62,146 Z", fill=SKY, stroke=INK, sw=4)
    s.rect(30, 138, 100, 14, r=7, fill=BLUE, stroke=INK, sw=4)
    s.rect(62, 20, 56, 104, r=14, fill=PINK, stroke=INK, sw=5, extra='transform="rotate(12 90 72)"')
    s.rect(70, 28, 20, 24, r=7, fill=shade(PINK, 0.3), extra='transform="rotate(12 90 72)"')
    s.path(heart_d(92, 84, 11), fill=WHITE, stroke=INK, sw=3)
    s.rect(100, 36, 8, 60, r=4, fill=WHITE, op=0.45, extra='transform="rotate(12 90 72)"')


def bear_face(s, c, ear_c, cx=80, cy=70):
    for ex in (-34, 34):
        s.circle(cx + ex, cy - 34, 16, fill=c, stroke=INK, sw=4)
        s.circle(cx + ex, cy - 34, 8, fill=ear_c)
    s.circle(cx, cy, 44, fill=c, stroke=INK, sw=5)
    s.ellipse(cx, cy + 14, 20, 15, fill=tint(c, 0.5))
    s.circle(cx - 16, cy - 4, 5, fill=INK)
    s.circle(cx + 16, cy - 4, 5, fill=INK)
    s.ellipse(cx, cy + 8, 7, 5, fill=INK)
    s.circle(cx - 28, cy + 12, 7, fill=PINK, op=0.6)
    s.circle(cx + 28, cy + 12, 7, fill=PINK, op=0.6)


def draw_bear(s):
    shadow_ellipse(s, 80, 152, 46, 7)
    s.ellipse(80, 124, 40, 28, fill=PEACH, stroke=INK, sw=5)
    s.circle(48, 140, 12, fill=PEACH, stroke=INK, sw=4)
    s.circle(112, 140, 12, fill=PEACH, stroke=INK, sw=4)
    bear_face(s, PEACH, PINK, 80, 72)


def draw_bunny(s):
    shadow_ellipse(s, 80, 152, 44, 7)
    for ex, rot in ((-18, -8), (18, 8)):
        s.ellipse(80 + ex, 34, 12, 32, fill=WHITE, stroke=INK, sw=4, extra='transform="rotate(%d %d 34)"' % (rot, 80 + ex))
        s.ellipse(80 + ex, 36, 5, 22, fill=PINK, extra='transform="rotate(%d %d 34)"' % (rot, 80 + ex))
    s.ellipse(80, 126, 38, 26, fill=WHITE, stroke=INK, sw=5)
    s.circle(80, 88, 36, fill=WHITE, stroke=INK, sw=5)
    s.circle(66, 84, 5, fill=INK)
    s.circle(94, 84, 5, fill=INK)
    s.path("M74,98 Q80,104 86,98", stroke=INK, sw=3)
    s.circle(58, 98, 6, fill=PINK, op=0.6)
    s.circle(102, 98, 6, fill=PINK, op=0.6)


def draw_heart_sign(s):
    s.path("M50,8 L80,30 L110,8", stroke=INK, sw=3)
    s.rect(20, 30, 120, 100, r=20, fill=INK, stroke=INK, sw=4)
    s.path(heart_d(80, 82, 34), fill=None, stroke=BERRY, sw=14, op=0.35)
    s.path(heart_d(80, 82, 34), fill=None, stroke=PINK, sw=6)
    s.path(heart_d(80, 82, 34), fill=None, stroke=WHITE, sw=2, op=0.8)
    shadow_ellipse(s, 80, 146, 40, 5)


def draw_star_sign(s):
    s.rect(74, 70, 12, 76, r=5, fill="#E3A77C", stroke=INK, sw=4)
    shadow_ellipse(s, 80, 150, 36, 6)
    pts_ = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 56 if i % 2 == 0 else 26
        pts_.append((80 + math.cos(a) * r, 64 + math.sin(a) * r))
    s.poly(pts_, fill=GOLD, stroke=INK, sw=5)
    s.circle(68, 60, 4, fill=INK)
    s.circle(92, 60, 4, fill=INK)
    s.path("M72,74 Q80,80 88,74", stroke=INK, sw=3)
    s.path("M60,44 L70,36", stroke=WHITE, sw=5, op=0.6)


def draw_candle(s):
    for r, o in [(34, 0.14), (22, 0.2)]:
        s.circle(80, 40, r, fill=GOLD, op=o)
    shadow_ellipse(s, 80, 152, 40, 7)
    s.rect(46, 120, 68, 30, r=10, fill=tint(LILAC, 0.4), stroke=INK, sw=4)
    s.rect(58, 62, 44, 64, r=10, fill=tint(PINK, 0.4), stroke=INK, sw=4)
    s.path("M66,70 V116", stroke=WHITE, sw=5, op=0.5)
    s.path("M80,62 V52", stroke=INK, sw=3)
    s.path("M80,22 Q94,40 80,52 Q66,40 80,22 Z", fill=GOLD, stroke=INK, sw=3)
    s.path("M80,34 Q86,42 80,48 Q74,42 80,34 Z", fill=BUTTER)


def draw_balloons(s):
    shadow_ellipse(s, 80, 152, 24, 5)
    for (x, y, c) in [(50, 50, SKY), (110, 46, MINT), (80, 34, PINK)]:
        s.path("M%d,%d Q%d,%d 80,146" % (x, y + 34, x + (80 - x) * 0.3, y + 70), stroke=INK, sw=2)
        s.ellipse(x, y, 26, 32, fill=c, stroke=INK, sw=4)
        s.path("M%d,%d Q%d,%d %d,%d" % (x - 14, y - 10, x - 12, y - 22, x - 2, y - 26), stroke=WHITE, sw=5, op=0.55)
        s.path("M%d,%d l-5,8 h10 Z" % (x, y + 32), fill=c, stroke=INK, sw=2)
    s.rect(70, 140, 20, 12, r=4, fill=BERRY, stroke=INK, sw=3)


def draw_case_rack(s):
    shadow_ellipse(s, 80, 152, 60, 7)
    s.rect(18, 136, 124, 14, r=7, fill="#E3A77C", stroke=INK, sw=4)
    s.path("M30,136 V30 M130,136 V30", stroke=INK, sw=6)
    s.path("M24,30 H136", stroke=INK, sw=6)
    for i, c in enumerate([PINK, SKY, BUTTER]):
        x = 34 + i * 32
        s.path("M%d,30 V40" % (x + 13), stroke=INK, sw=3)
        s.rect(x, 40, 28, 56, r=8, fill=c, stroke=INK, sw=3)
        s.rect(x + 4, 44, 10, 12, r=4, fill=shade(c, 0.3))
        s.rect(x + 18, 46, 4, 36, r=2, fill=WHITE, op=0.5)


def draw_cupcake(s):
    shadow_ellipse(s, 80, 152, 40, 7)
    s.path("M44,96 H116 L106,148 H54 Z", fill=SKY, stroke=INK, sw=4)
    for x in (60, 72, 84, 96):
        s.path("M%d,100 L%d,146" % (x, x + 1), stroke=BLUE, sw=3)
    s.path("M38,100 Q34,70 60,64 Q64,40 86,42 Q112,44 112,66 Q130,74 122,100 Z", fill=tint(PINK, 0.3), stroke=INK, sw=4)
    s.circle(84, 32, 11, fill=CORAL, stroke=INK, sw=3)
    for (x, y, c) in [(56, 80, MINT), (78, 70, BUTTER), (100, 84, LILAC), (70, 90, WHITE)]:
        s.rect(x, y, 12, 5, r=2.5, fill=c, extra='transform="rotate(30 %d %d)"' % (x, y))


def draw_globe(s):
    shadow_ellipse(s, 80, 152, 44, 7)
    s.path("M40,124 H120 L112,148 H48 Z", fill=BERRY, stroke=INK, sw=4)
    s.circle(80, 78, 50, fill=tint(SKY, 0.55), stroke=INK, sw=5)
    s.path("M44,100 Q80,84 116,100 Q110,120 80,128 Q50,120 44,100 Z", fill=WHITE)
    s.path("M72,100 L80,70 L88,100 Z", fill=TEAL, stroke=INK, sw=3)
    for (x, y) in [(60, 60), (96, 50), (104, 80), (70, 44), (54, 84)]:
        s.circle(x, y, 3, fill=WHITE)
    s.path("M52,56 Q58,40 74,34", stroke=WHITE, sw=6, op=0.55)


def draw_mirror(s):
    shadow_ellipse(s, 80, 152, 40, 7)
    s.rect(70, 110, 20, 34, r=6, fill=GOLD, stroke=INK, sw=4)
    s.rect(44, 138, 72, 14, r=7, fill=GOLD, stroke=INK, sw=4)
    s.ellipse(80, 64, 46, 56, fill=GOLD, stroke=INK, sw=5)
    s.ellipse(80, 64, 34, 44, fill=tint(LILAC, 0.55), stroke=INK, sw=3)
    s.path("M60,52 L86,28 M60,74 L100,40", stroke=WHITE, sw=6, op=0.6)


def draw_ring_light(s):
    shadow_ellipse(s, 80, 152, 40, 7)
    s.path("M80,100 V142", stroke=INK, sw=6)
    s.path("M56,148 L80,132 L104,148", stroke=INK, sw=5)
    s.circle(80, 58, 46, fill=None, stroke=INK, sw=22)
    s.circle(80, 58, 46, fill=None, stroke=tint(BUTTER, 0.6), sw=12)
    s.circle(80, 58, 46, fill=None, stroke=WHITE, sw=4, op=0.7)
    s.rect(66, 40, 28, 46, r=8, fill=VIOLET, stroke=INK, sw=3)


ITEMS = [
    ("plant", draw_plant), ("cactus", draw_cactus), ("lamp", draw_lamp), ("phone_stand", draw_phone_stand),
    ("bear", draw_bear), ("bunny", draw_bunny), ("heart_sign", draw_heart_sign), ("star_sign", draw_star_sign),
    ("candle", draw_candle), ("balloons", draw_balloons), ("case_rack", draw_case_rack), ("cupcake", draw_cupcake),
    ("snow_globe", draw_globe), ("mirror", draw_mirror), ("ring_light", draw_ring_light),
]


# ---------------------------------------------------------------- daily calendar
def day_cell():
    s = Svg(176, 180)
    s.rect(4, 12, 168, 164, r=28, fill=INK, op=SH)
    s.rect(4, 4, 168, 164, r=28, fill=WHITE, stroke=INK, sw=5)
    s.path("M4,50 H172", stroke=INK, sw=3, op=0.25)
    s.rect(16, 12, 60, 8, r=4, fill=WHITE, op=0.6)
    s.save("daily/day_cell.svg")


def day_today():
    s = Svg(196, 202)
    s.rect(6, 6, 184, 190, r=36, fill=None, stroke=GOLD, sw=10)
    s.rect(2, 2, 192, 198, r=40, fill=None, stroke=BUTTER, sw=4, op=0.7)
    for (x, y) in [(22, 24), (174, 178), (178, 30)]:
        s.path(star4_d(x, y, 12), fill=WHITE, stroke=GOLD, sw=2)
    s.save("daily/day_today.svg")


def coin(s, cx, cy, r):
    s.circle(cx, cy + 4, r, fill=shade(GOLD, 0.35), stroke=INK, sw=4)
    s.circle(cx, cy, r, fill=GOLD, stroke=INK, sw=4)
    s.circle(cx, cy, r * 0.62, fill=None, stroke=tint(GOLD, 0.5), sw=3)
    s.path("M%s,%s Q%s,%s %s,%s" % (n(cx - r * 0.5), n(cy - r * 0.2), n(cx - r * 0.4), n(cy - r * 0.6), n(cx), n(cy - r * 0.66)),
           stroke=WHITE, sw=3, op=0.7)


def prize_coins(level):
    s = Svg(128, 128)
    shadow_ellipse(s, 64, 118, 44, 7)
    stacks = {1: [(64, 70, 26)], 2: [(44, 82, 22), (84, 78, 24), (64, 56, 24)],
              3: [(30, 90, 20), (98, 90, 20), (64, 88, 22), (46, 62, 22), (82, 60, 22), (64, 36, 22)]}[level]
    for (x, y, r) in stacks:
        coin(s, x, y, r)
    s.save("daily/prize_coins_%d.svg" % level)


def prize_bag():
    s = Svg(128, 128)
    shadow_ellipse(s, 64, 118, 46, 7)
    s.path("M30,112 Q18,76 44,52 H84 Q110,76 98,112 Q64,124 30,112 Z", fill=PEACH, stroke=INK, sw=5)
    s.path("M44,52 L34,28 Q48,38 64,26 Q80,38 94,28 L84,52 Z", fill=PEACH, stroke=INK, sw=4)
    s.rect(40, 46, 48, 12, r=6, fill=BERRY, stroke=INK, sw=4)
    coin(s, 64, 86, 18)
    s.path("M40,68 Q36,84 42,100", stroke=WHITE, sw=6, op=0.45)
    s.save("daily/prize_bag.svg")


def prize_chest():
    s = Svg(128, 128)
    for r, o in [(60, 0.12), (46, 0.16)]:
        s.circle(64, 60, r, fill=BUTTER, op=o)
    shadow_ellipse(s, 64, 118, 52, 7)
    s.rect(16, 62, 96, 52, r=10, fill=BERRY, stroke=INK, sw=5)
    s.path("M16,64 Q16,28 64,26 Q112,28 112,64 Z", fill=PINK, stroke=INK, sw=5)
    for x in (36, 92):
        s.rect(x - 6, 28, 12, 86, r=4, fill=GOLD, stroke=INK, sw=3)
    s.rect(52, 56, 24, 26, r=6, fill=GOLD, stroke=INK, sw=4)
    s.circle(64, 68, 4, fill=INK)
    s.path("M26,56 Q30,38 48,32", stroke=WHITE, sw=6, op=0.5)
    coin(s, 40, 26, 12)
    coin(s, 86, 22, 12)
    s.save("daily/prize_chest.svg")


def main():
    window()
    shelf()
    waste_bin()
    lock()
    for name, draw in ITEMS:
        item(name, draw)
    day_cell()
    day_today()
    for level in (1, 2, 3):
        prize_coins(level)
    prize_bag()
    prize_chest()


if __name__ == "__main__":
    main()
