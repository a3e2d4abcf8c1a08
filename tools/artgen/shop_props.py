"""Shop counter, the nine furniture items and the customer shadow / thumb pieces.

Writes assets/shop/desk.svg, assets/shop/furniture_1..9.svg, assets/customers/customer_shadow.svg
and assets/customers/customer_thumb.svg.   Run: python3 tools/artgen/shop_props.py
"""
import math

from shop_svg import *

SH = 0.2          # shadow opacity


def case_shape(s, x, y, w, h, body, cam=INK, sw=4, deco=None):
    """A little phone case standing upright: rounded body, camera block, optional heart."""
    s.rect(x, y, w, h, r=w * 0.22, fill=body, stroke=INK, sw=sw)
    s.rect(x + w * 0.14, y + h * 0.08, w * 0.36, h * 0.24, r=w * 0.1, fill=shade(body, 0.25))
    s.circle(x + w * 0.32, y + h * 0.16, w * 0.08, fill=cam, op=0.8)
    s.rect(x + w * 0.62, y + h * 0.12, w * 0.14, h * 0.6, r=w * 0.07, fill=WHITE, op=0.45)
    if deco:
        s.path(heart_d(x + w * 0.5, y + h * 0.62, w * 0.2), fill=deco, stroke=INK, sw=max(2, sw - 1.5))


# ---------------------------------------------------------------- desk
def desk():
    s = Svg(720, 330)
    # front panel
    s.rect(-20, 60, 760, 300, fill=s.lin(0, 60, 0, 330, [(0, tint(PINK, 0.25)), (1, PINK)]), stroke=INK, sw=6)
    for i in range(10):
        x = i * 80 - 20
        s.rect(x + 10, 96, 60, 196, r=30, fill=tint(PINK, 0.45), stroke=shade(PINK, 0.2), sw=3)
        s.rect(x + 20, 108, 12, 80, r=6, fill=WHITE, op=0.45)
    # kick board
    s.rect(-20, 300, 760, 40, fill=BERRY, stroke=INK, sw=6)
    s.rect(-20, 306, 760, 5, fill=WHITE, op=0.35)
    # scalloped cream trim hanging under the top
    s.path(scallop_d(-20, 740, 72, 20, base=60), fill=INK, op=SH, extra='transform="translate(0,8)"')
    s.path(scallop_d(-20, 740, 72, 20, base=60), fill=CREAM, stroke=INK, sw=5)
    # counter top: front edge and top face
    s.rect(-20, 8, 760, 60, r=0, fill=shade(CREAM, 0.12), stroke=INK, sw=6)
    s.rect(-20, 8, 760, 34, fill=CREAM, stroke=INK, sw=6)
    s.rect(-20, 14, 760, 8, fill=WHITE, op=0.7)
    s.rect(-20, 48, 760, 5, fill=WHITE, op=0.4)
    # logo badge: a phone case with a heart inside a scalloped gold rosette, drawn at the
    # centre and set small at the left end of the front, clear of the order button in the
    # middle and of the banner along the screen's foot
    s.open(transform="translate(70 150) scale(0.64) translate(-360 -190)")
    cx, cy = 360, 190
    s.circle(cx, cy + 8, 84, fill=INK, op=SH)
    for k in range(16):
        a = k * math.pi / 8
        s.circle(cx + math.cos(a) * 72, cy + math.sin(a) * 72, 16, fill=GOLD, stroke=INK, sw=5)
    s.circle(cx, cy, 76, fill=GOLD)
    s.circle(cx, cy, 64, fill=CREAM, stroke=INK, sw=5)
    s.path("M%d,%d A56,56 0 0 1 %d,%d" % (cx - 44, cy - 30, cx + 10, cy - 56), stroke=WHITE, sw=8, op=0.8)
    s.rect(cx - 30 + 4, cy - 46 + 6, 60, 96, r=16, fill=INK, op=SH)
    case_shape(s, cx - 30, cy - 46, 60, 96, LILAC, sw=5, deco=BERRY)
    for (x, y, r) in [(cx - 90, cy - 70, 12), (cx + 96, cy - 62, 10), (cx + 88, cy + 72, 8), (cx - 98, cy + 60, 8)]:
        s.path(star4_d(x, y, r), fill=WHITE, op=0.8)
    s.close()
    s.save("shop/desk.svg")


# ---------------------------------------------------------------- furniture
def leaf(s, x, y, ang, length, width, fill):
    a = math.radians(ang)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * width, math.cos(a) * width
    mx, my = (x + ex) / 2, (y + ey) / 2
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(n(v) for v in (
        x, y, mx + nx, my + ny, ex, ey, mx - nx, my - ny, x, y))
    s.path(d, fill=fill, stroke=INK, sw=4)
    s.path("M%s,%s Q%s,%s %s,%s" % tuple(n(v) for v in (
        x, y, mx + nx * 0.15, my + ny * 0.15, x + (ex - x) * 0.8, y + (ey - y) * 0.8)), stroke=shade(fill, 0.35), sw=3)


def plant():
    s = Svg(180, 300)
    s.ellipse(90, 284, 72, 13, fill=INK, op=SH)
    leaves = [(-120, 130, 36, TEAL), (-60, 128, 36, TEAL), (-150, 100, 30, MINT), (-30, 100, 30, MINT),
              (-95, 140, 34, MINT), (-175, 70, 24, TEAL), (-5, 70, 24, TEAL), (-80, 100, 28, tint(MINT, 0.2))]
    for ang, ln, wd, c in leaves:
        leaf(s, 90, 190, ang, ln, wd, c)
    # pot
    pot = "M36,186 H144 L132,272 Q130,284 118,284 H62 Q50,284 48,272 Z"
    s.path(pot, fill=CORAL, stroke=INK, sw=5)
    s.path("M52,214 H128", stroke=tint(CORAL, 0.45), sw=6)
    s.path("M58,232 L64,268", stroke=WHITE, sw=6, op=0.45)
    s.path(heart_d(100, 246, 12), fill=tint(CORAL, 0.6))
    s.rect(28, 176, 124, 26, r=10, fill=tint(CORAL, 0.25), stroke=INK, sw=5)
    s.rect(38, 181, 60, 6, r=3, fill=WHITE, op=0.5)
    s.save("shop/furniture_1.svg")


def shelf():
    s = Svg(260, 220)
    cols = [PINK, SKY, BUTTER, MINT, LILAC, CORAL, TEAL]
    # shadows of the boards and brackets
    for y in (94, 196):
        s.rect(8, y + 8, 244, 18, r=9, fill=INK, op=SH)
    # brackets
    for x in (40, 206):
        for y in (112, 214):
            s.path("M%d,%d V%d Q%d,%d %d,%d Z" % (x - 8, y - 4, y + 0, x - 8, y - 4, x + 6, y - 4), fill=shade(PEACH, 0.4))
    # upper tier of cases
    xs = [20, 64, 108, 152, 196]
    for i, x in enumerate(xs):
        h = 74 if i % 2 else 66
        case_shape(s, x, 96 - h, 40, h, cols[i], deco=WHITE if i == 2 else None)
    s.rect(8, 88, 244, 18, r=9, fill="#E3A77C", stroke=INK, sw=5)
    s.rect(16, 91, 228, 4, r=2, fill=WHITE, op=0.5)
    # lower tier: cases and a little heart box
    for i, x in enumerate([22, 70, 118]):
        case_shape(s, x, 198 - 72, 42, 72, cols[(i + 4) % 7], deco=BERRY if i == 1 else None)
    s.rect(170, 150, 66, 48, r=12, fill=tint(PINK, 0.3), stroke=INK, sw=4)
    s.path(heart_d(203, 174, 14), fill=BERRY, stroke=INK, sw=3)
    s.rect(176, 156, 20, 5, r=2, fill=WHITE, op=0.5)
    s.rect(8, 190, 244, 18, r=9, fill="#E3A77C", stroke=INK, sw=5)
    s.rect(16, 193, 228, 4, r=2, fill=WHITE, op=0.5)
    s.save("shop/furniture_2.svg")


def lamp():
    s = Svg(160, 280)
    # glow: layered translucent discs
    for r, o in [(74, 0.12), (58, 0.16), (42, 0.22)]:
        s.circle(80, 214, r, fill=BUTTER, op=o)
    s.path("M80,0 V130", stroke=INK, sw=5)
    s.rect(70, 118, 20, 22, r=6, fill=GOLD, stroke=INK, sw=4)
    # shade shadow then shade
    dome = "M20,206 Q20,138 80,136 Q140,138 140,206 Z"
    s.path(dome, fill=INK, op=SH, extra='transform="translate(0,8)"')
    s.circle(80, 210, 18, fill=tint(BUTTER, 0.5), stroke=INK, sw=4)
    s.circle(75, 205, 6, fill=WHITE, op=0.7)
    s.path(dome, fill=MINT, stroke=INK, sw=5)
    s.path("M16,206 H144", stroke=INK, sw=5)
    s.rect(14, 198, 132, 14, r=7, fill=TEAL, stroke=INK, sw=4)
    s.path("M40,190 Q42,156 72,148", stroke=WHITE, sw=8, op=0.5)
    for x in (46, 80, 114):
        s.circle(x, 180, 5, fill=WHITE, op=0.6)
    s.save("shop/furniture_3.svg")


def poster():
    s = Svg(200, 240)
    s.path("M100,6 L30,44 M100,6 L170,44", stroke=INK, sw=3)
    s.circle(100, 6, 5, fill=GOLD, stroke=INK, sw=3)
    s.rect(18, 42, 170, 186, r=14, fill=INK, op=SH)
    s.rect(12, 34, 176, 190, r=16, fill=GOLD, stroke=INK, sw=6)
    s.rect(30, 52, 140, 154, r=8, fill=tint(SKY, 0.35), stroke=INK, sw=4)
    for (x, y) in [(48, 80), (150, 70), (54, 186), (152, 180)]:
        s.path(star4_d(x, y, 9), fill=WHITE, op=0.8)
    # the heart case
    s.rect(72, 66, 56, 126, r=16, fill=INK, op=SH)
    s.rect(70, 62, 60, 124, r=18, fill=PINK, stroke=INK, sw=4)
    s.rect(78, 70, 24, 30, r=8, fill=shade(PINK, 0.25))
    s.circle(90, 79, 5, fill=INK, op=0.8)
    s.circle(90, 92, 5, fill=INK, op=0.8)
    s.path(heart_d(100, 136, 22), fill=BERRY, stroke=INK, sw=4)
    s.path(heart_d(93, 130, 7), fill=WHITE, op=0.6)
    s.rect(116, 72, 7, 90, r=3.5, fill=WHITE, op=0.45)
    s.path("M22,48 Q22,40 32,40 H90", stroke=WHITE, sw=5, op=0.55)
    s.save("shop/furniture_4.svg")


def rug():
    s = Svg(420, 120)
    s.ellipse(210, 66, 204, 50, fill=INK, op=SH)
    # scalloped outer edge as small circles under the main ellipse
    for k in range(28):
        a = k * 2 * math.pi / 28
        s.circle(210 + math.cos(a) * 190, 58 + math.sin(a) * 42, 12, fill=tint(LILAC, 0.1), stroke=INK, sw=4)
    s.ellipse(210, 58, 192, 44, fill=tint(LILAC, 0.1))
    s.ellipse(210, 58, 170, 36, fill=tint(PINK, 0.45), stroke=INK, sw=4)
    s.ellipse(210, 58, 130, 26, fill=CREAM, stroke=shade(PINK, 0.1), sw=4)
    s.ellipse(210, 58, 90, 17, fill=tint(PINK, 0.3))
    s.open("translate(210,58) scale(1,0.42)")
    s.path(heart_d(0, 0, 24), fill=BERRY, stroke=INK, sw=5)
    s.close()
    for k in range(10):
        a = k * 2 * math.pi / 10
        s.circle(210 + math.cos(a) * 150, 58 + math.sin(a) * 31, 4, fill=WHITE, op=0.8)
    s.save("shop/furniture_5.svg")


def clock():
    s = Svg(150, 150)
    c = 75
    s.circle(c, c + 8, 62, fill=INK, op=SH)
    s.circle(c, 14, 12, fill=BERRY, stroke=INK, sw=4)
    s.circle(c, c, 62, fill=PINK, stroke=INK, sw=5)
    s.circle(c, c, 48, fill=CREAM, stroke=INK, sw=4)
    s.path("M%d,%d A52,52 0 0 1 %d,%d" % (c - 48, c - 20, c - 10, c - 55), stroke=WHITE, sw=7, op=0.6)
    for k in range(12):
        a = k * math.pi / 6
        r = 5 if k % 3 == 0 else 3
        s.circle(c + math.sin(a) * 38, c - math.cos(a) * 38, r, fill=LILAC if k % 3 else VIOLET)
    s.path("M%d,%d L%d,%d" % (c, c, c, c - 30), stroke=INK, sw=5)
    s.path("M%d,%d L%d,%d" % (c, c, c + 22, c + 10), stroke=INK, sw=5)
    s.path("M%d,%d L%d,%d" % (c, c + 8, c - 14, c - 26), stroke=BERRY, sw=3)
    s.circle(c, c, 6, fill=GOLD, stroke=INK, sw=3)
    s.save("shop/furniture_6.svg")


def sofa():
    s = Svg(300, 200)
    s.ellipse(150, 186, 140, 12, fill=INK, op=SH)
    for x in (42, 250):
        s.rect(x, 164, 12, 24, r=5, fill=shade(PEACH, 0.35), stroke=INK, sw=4)
    body = LILAC
    # back
    s.rect(34, 24, 232, 110, r=46, fill=tint(body, 0.15), stroke=INK, sw=6)
    s.path("M150,36 V112", stroke=shade(body, 0.2), sw=4)
    for (x, y) in [(92, 70), (208, 70)]:
        s.circle(x, y, 5, fill=shade(body, 0.25))
    s.rect(58, 34, 60, 10, r=5, fill=WHITE, op=0.45)
    # seat
    s.rect(32, 112, 236, 58, r=22, fill=body, stroke=INK, sw=6)
    s.path("M150,116 V166", stroke=shade(body, 0.2), sw=4)
    s.rect(46, 118, 90, 8, r=4, fill=WHITE, op=0.4)
    # arms
    for x in (8, 236):
        s.rect(x, 86, 56, 92, r=26, fill=tint(body, 0.05), stroke=INK, sw=6)
        s.rect(x + 10, 94, 34, 8, r=4, fill=WHITE, op=0.45)
    # heart cushion
    s.open("rotate(-10,112,92)")
    s.path(heart_d(112, 92, 30), fill=PINK, stroke=INK, sw=5)
    s.path(heart_d(104, 84, 9), fill=WHITE, op=0.55)
    s.close()
    s.rect(168, 70, 58, 50, r=16, fill=BUTTER, stroke=INK, sw=5)
    s.path("M176,95 H218", stroke=shade(BUTTER, 0.2), sw=3)
    s.save("shop/furniture_7.svg")


def stand():
    s = Svg(200, 320)
    s.ellipse(100, 304, 86, 12, fill=INK, op=SH)
    # base and foot
    s.rect(26, 270, 148, 36, r=14, fill=TEAL, stroke=INK, sw=5)
    s.rect(36, 276, 60, 6, r=3, fill=WHITE, op=0.45)
    s.rect(88, 220, 24, 56, fill=tint(TEAL, 0.2), stroke=INK, sw=5)
    # rounded display board with an arched top
    board = "M20,226 V70 Q20,14 100,14 Q180,14 180,70 V226 Q180,236 170,236 H30 Q20,236 20,226 Z"
    s.path(board, fill=INK, op=SH, extra='transform="translate(0,8)"')
    s.path(board, fill=tint(MINT, 0.4), stroke=INK, sw=6)
    s.path("M34,70 Q36,30 92,26", stroke=WHITE, sw=8, op=0.6)
    s.path(heart_d(100, 48, 14), fill=PINK, stroke=INK, sw=3.5)
    # two rows of hanging cases on pegs
    cols = [[BERRY, SKY, BUTTER], [LILAC, CORAL, PINK]]
    for r in range(2):
        for c in range(3):
            x = 36 + c * 46
            y = 80 + r * 76
            s.path("M%d,%d V%d" % (x + 17, y - 8, y + 4), stroke=INK, sw=4)
            case_shape(s, x, y, 34, 60, cols[r][c], sw=3.5, deco=WHITE if (r + c) % 2 == 0 else None)
    s.rect(16, 226, 168, 16, r=8, fill=TEAL, stroke=INK, sw=5)
    s.save("shop/furniture_8.svg")


def neon():
    s = Svg(260, 200)
    s.path("M70,4 L40,44 M190,4 L220,44", stroke=INK, sw=3)
    s.circle(70, 6, 5, fill=GOLD, stroke=INK, sw=3)
    s.circle(190, 6, 5, fill=GOLD, stroke=INK, sw=3)
    s.rect(18, 48, 224, 146, r=28, fill=INK, op=SH)
    s.rect(14, 38, 232, 148, r=28, fill="#4A3A78", stroke=INK, sw=6)
    s.rect(28, 48, 120, 8, r=4, fill=WHITE, op=0.18)
    hd = heart_d(130, 116, 56)
    for w, c, o in [(34, PINK, 0.14), (24, PINK, 0.22), (15, PINK, 0.45), (8, tint(PINK, 0.4), 1), (3, WHITE, 0.9)]:
        s.path(hd, stroke=c, sw=w, op=o)
    # little neon sparkles either side
    for (x, y, r) in [(46, 78, 12), (214, 150, 12), (208, 74, 8)]:
        for w, o in [(12, 0.18), (6, 0.5)]:
            s.path("M%d,%d V%d M%d,%d H%d" % (x, y - r, y + r, x - r, y, x + r), stroke=SKY, sw=w, op=o)
        s.path("M%d,%d V%d M%d,%d H%d" % (x, y - r, y + r, x - r, y, x + r), stroke=WHITE, sw=2.5)
    s.save("shop/furniture_9.svg")


def customer_bits():
    s = Svg(300, 60)
    s.ellipse(150, 30, 140, 24, fill=INK, op=0.12)
    s.ellipse(150, 30, 110, 18, fill=INK, op=0.1)
    s.save("customers/customer_shadow.svg")
    s = Svg(60, 60)
    skin = "#F0B48C"
    d = "M12,54 L38,18"
    s.path(d, stroke=INK, sw=22, op=SH, extra='transform="translate(0,5)"')
    s.path(d, stroke=INK, sw=30)
    s.path(d, stroke=skin, sw=22)
    s.open("rotate(35,39,19)")
    s.rect(33, 8, 12, 15, r=6, fill=tint(skin, 0.6), stroke=shade(skin, 0.3), sw=2)
    s.close()
    s.path("M18,38 L26,27", stroke=shade(skin, 0.3), sw=2.5)
    s.path("M9,44 L22,26", stroke=WHITE, sw=4, op=0.4)
    s.save("customers/customer_thumb.svg")


def main():
    desk()
    plant()
    shelf()
    lamp()
    poster()
    rug()
    clock()
    sofa()
    stand()
    neon()
    customer_bits()


if __name__ == "__main__":
    main()
