"""The four shop customers, each happy and sad (360 x 640), standing behind the counter.

Same body in both looks: only the face and the free arm change (a wave when happy, hanging
down when sad).  The open palm that the game puts the phone on is centred at (250, 470).
Everything below y = 510 is hidden by the counter.

Run: python3 tools/artgen/shop_customers.py
"""
from shop_svg import *

SW = 6
HAND = (250, 470)


def thick(s, d, w, color):
    """A rounded limb: ink stroke under a coloured one."""
    s.path(d, stroke=INK, sw=w + 2 * SW)
    s.path(d, stroke=color, sw=w)


def palm(s, x, y, skin, wave=False):
    """An open palm facing us: four fingers up, thumb out to the side, one merged outline."""
    fingers = [(-16, -30), (-5, -36), (6, -35), (17, -28)]      # (centre dx, fingertip dy)
    side = -1 if wave else 1
    thumb = "M%s,%s L%s,%s" % (n(x + side * 18), n(y + 10), n(x + side * 36), n(y - 8))
    for pass_ in (0, 1):
        fill = INK if pass_ == 0 else skin
        sw = 10 if pass_ == 0 else 0
        stroke = INK if pass_ == 0 else None
        for dx, dy in fingers:
            s.rect(x + dx - 6, y + dy, 12, -dy + 6, r=6, fill=fill, stroke=stroke, sw=sw)
        s.path(thumb, stroke=INK if pass_ == 0 else skin, sw=24 if pass_ == 0 else 13)
        s.ellipse(x, y + 6, 26, 22, fill=fill, stroke=stroke, sw=sw)
    for dx in (-10.5, 0.5, 11.5):
        s.path("M%s,%s V%s" % (n(x + dx), n(y - 22), n(y - 8)), stroke=shade(skin, 0.35), sw=2.5)
    s.path("M%s,%s Q%s,%s %s,%s" % (n(x - 12), n(y + 12), n(x), n(y + 18), n(x + 12), n(y + 10)), stroke=shade(skin, 0.3), sw=3)
    s.rect(x - 20, y - 2, 10, 6, r=3, fill=WHITE, op=0.35)


def torso_d():
    return "M56,680 L62,420 Q66,328 150,310 H210 Q294,328 298,420 L304,680 Z"


def face(s, happy, skin, cx=180, ey=222, glasses=False):
    lx, rx = cx - 36, cx + 36
    cheek = tint(BERRY, 0.35)
    if happy:
        s.ellipse(lx - 20, ey + 30, 19, 12, fill=cheek, op=0.6)
        s.ellipse(rx + 20, ey + 30, 19, 12, fill=cheek, op=0.6)
        for x in (lx, rx):
            s.path("M%d,%d Q%d,%d %d,%d" % (x - 17, ey + 4, x, ey - 20, x + 17, ey + 4), stroke=INK, sw=7)
        m = "M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (
            cx - 32, ey + 32, cx, ey + 38, cx + 32, ey + 32, cx + 28, ey + 74, cx, ey + 74, cx - 28, ey + 74, cx - 32, ey + 32)
        s.path(m, fill=shade(BERRY, 0.35), stroke=INK, sw=5)
        s.path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (cx - 16, ey + 66, cx, ey + 50, cx + 16, ey + 66, cx, ey + 76, cx - 16, ey + 66),
               fill=PINK)
        s.path("M%d,%d Q%d,%d %d,%d" % (cx - 24, ey + 38, cx, ey + 44, cx + 24, ey + 38), stroke=WHITE, sw=6)
    else:
        s.ellipse(lx - 20, ey + 32, 17, 10, fill=cheek, op=0.3)
        s.ellipse(rx + 20, ey + 32, 17, 10, fill=cheek, op=0.3)
        for x in (lx, rx):
            s.ellipse(x, ey + 2, 10, 13, fill=INK)
            s.circle(x - 3, ey - 3, 3.5, fill=WHITE)
        by = ey - 30 if not glasses else ey - 42
        s.path("M%d,%d L%d,%d" % (lx - 20, by - 6, lx + 14, by + 8), stroke=INK, sw=7)
        s.path("M%d,%d L%d,%d" % (rx + 20, by - 6, rx - 14, by + 8), stroke=INK, sw=7)
        s.path("M%d,%d Q%d,%d %d,%d" % (cx - 24, ey + 56, cx, ey + 34, cx + 24, ey + 56), stroke=INK, sw=7)
        # sweat drop
        dx, dy = cx + 78, ey - 60
        s.path("M%d,%d Q%d,%d %d,%d A11,11 0 1 1 %d,%d Q%d,%d %d,%d Z" % (
            dx, dy - 22, dx + 11, dy - 6, dx + 11, dy + 4, dx - 11, dy + 4, dx - 11, dy - 6, dx, dy - 22),
            fill=tint(SKY, 0.2), stroke=INK, sw=4)
        s.ellipse(dx - 4, dy + 2, 3, 5, fill=WHITE, op=0.8)


def head(s, skin, ears=True):
    s.ellipse(180, 292, 30, 14, fill=INK, op=0.2)                      # chin shadow on the neck
    if ears:
        for x in (92, 268):
            s.ellipse(x, 232, 20, 24, fill=skin, stroke=INK, sw=SW)
            s.ellipse(x, 234, 8, 11, fill=shade(skin, 0.18))
    s.ellipse(180, 212, 90, 92, fill=skin, stroke=INK, sw=SW)


def neck(s, skin):
    s.rect(152, 270, 56, 56, r=14, fill=skin, stroke=INK, sw=SW)
    s.rect(152, 276, 56, 20, fill=shade(skin, 0.15))


def free_arm(s, happy, sleeve, skin):
    if happy:
        thick(s, "M86,350 Q46,372 44,316 L46,290", 44, sleeve)
        palm(s, 46, 262, skin, wave=True)
    else:
        thick(s, "M92,352 Q62,420 70,560", 44, sleeve)


def phone_arm(s, sleeve, skin, cuff=None):
    thick(s, "M270,352 Q306,420 292,474", 44, sleeve)
    thick(s, "M292,474 L262,482", 40, sleeve)
    if cuff:
        s.rect(236, 462, 20, 40, r=8, fill=cuff, stroke=INK, sw=5)
    palm(s, HAND[0], HAND[1], skin)


# ---------------------------------------------------------------- the four customers
def customer1(happy):
    """Bun girl: light warm skin, dark brown bun with a pink scrunchie, pink hoodie."""
    s = Svg(360, 640)
    skin, hair, top = "#FFD6BC", "#6A4048", PINK
    if not happy:
        free_arm(s, False, top, skin)
    s.path(torso_d(), fill=top, stroke=INK, sw=SW)
    s.path("M70,430 Q70,350 140,326", stroke=WHITE, sw=10, op=0.35)
    neck(s, skin)
    # hood behind the neck and drawstrings
    s.path("M112,318 Q180,360 248,318 Q230,296 180,300 Q130,296 112,318 Z", fill=tint(PINK, 0.35), stroke=INK, sw=SW)
    for x in (160, 200):
        s.path("M%d,%d L%d,%d" % (x, 338, x - (4 if x < 180 else -4), 410), stroke=MINT, sw=8)
        s.circle(x - (4 if x < 180 else -4), 414, 7, fill=MINT, stroke=INK, sw=3)
    s.rect(120, 440, 120, 70, r=20, fill=shade(PINK, 0.12), stroke=INK, sw=5)    # kangaroo pocket
    # bun
    s.circle(180, 88, 50, fill=hair, stroke=INK, sw=SW)
    s.path("M150,70 Q170,52 196,58", stroke=WHITE, sw=6, op=0.3)
    s.rect(136, 118, 88, 24, r=12, fill=BERRY, stroke=INK, sw=5)
    head(s, skin)
    # hair cap with side-swept fringe
    s.path("M88,236 Q76,122 180,116 Q284,122 272,236 Q266,196 246,176 Q210,196 150,186 Q120,198 110,232 Z",
           fill=hair, stroke=INK, sw=SW)
    s.path("M118,160 Q150,132 196,132", stroke=WHITE, sw=7, op=0.25)
    face(s, happy, skin)
    phone_arm(s, top, skin, cuff=tint(PINK, 0.35))
    if happy:
        free_arm(s, True, top, skin)
    return s


def customer2(happy):
    """Cap boy: medium warm skin, sky cap, teal jacket over a butter tee."""
    s = Svg(360, 640)
    skin, hair, top = "#E3A276", "#4A3040", TEAL
    if not happy:
        free_arm(s, False, top, skin)
    s.path(torso_d(), fill=top, stroke=INK, sw=SW)
    s.path("M140,312 L180,520 L220,312 Z", fill=BUTTER, stroke=INK, sw=5)   # tee in the open jacket
    s.path(star4_d(180, 420, 22, 0.4), fill=CORAL, stroke=INK, sw=3)
    s.path("M136,312 L176,520 M224,312 L184,520", stroke=INK, sw=5)
    s.path("M72,430 Q72,352 136,328", stroke=WHITE, sw=10, op=0.3)
    neck(s, skin)
    s.path("M140,316 L180,346 L220,316", stroke=INK, sw=5, fill=BUTTER)
    head(s, skin)
    # short hair at the sides
    s.path("M92,240 Q84,168 120,150 L130,220 Q108,214 104,244 Z", fill=hair, stroke=INK, sw=SW)
    s.path("M268,240 Q276,168 240,150 L230,220 Q252,214 256,244 Z", fill=hair, stroke=INK, sw=SW)
    # cap: crown, front panel, brim
    s.path("M86,178 Q88,92 180,88 Q272,92 274,178 Z", fill=BLUE, stroke=INK, sw=SW)
    s.path("M130,176 Q132,104 180,100 Q228,104 230,176 Z", fill=tint(SKY, 0.4), stroke=INK, sw=5)
    s.path(heart_d(180, 144, 16), fill=BERRY, stroke=INK, sw=3.5)
    s.circle(180, 90, 9, fill=BLUE, stroke=INK, sw=4)
    s.path("M76,182 Q180,160 290,182 Q296,202 276,204 Q180,186 84,204 Q66,200 76,182 Z", fill=shade(BLUE, 0.1), stroke=INK, sw=SW)
    s.path("M104,114 Q130,96 160,96", stroke=WHITE, sw=7, op=0.35)
    s.rect(0, 0, 0, 0)
    face(s, happy, skin, ey=236)
    phone_arm(s, top, skin, cuff=BUTTER)
    if happy:
        free_arm(s, True, top, skin)
    return s


def customer3(happy):
    """Curly hair and round glasses: deep warm skin, lilac sweater with a cream collar."""
    s = Svg(360, 640)
    skin, hair, top = "#A8694A", "#3F2A36", LILAC
    # curly hair mass behind the head
    curls = [(100, 150, 42), (140, 110, 44), (190, 98, 46), (238, 116, 44), (270, 160, 40), (284, 212, 34), (78, 208, 34),
             (88, 262, 28), (274, 262, 28)]
    for x, y, r in curls:
        s.circle(x, y, r + SW / 2, fill=INK)
    for x, y, r in curls:
        s.circle(x, y, r - SW / 2, fill=hair)
    if not happy:
        free_arm(s, False, top, skin)
    s.path(torso_d(), fill=top, stroke=INK, sw=SW)
    for i in range(5):
        s.path("M%d,400 V520" % (92 + i * 44), stroke=shade(LILAC, 0.15), sw=5)   # knit ribs
    s.path("M72,430 Q72,352 136,328", stroke=WHITE, sw=10, op=0.35)
    neck(s, skin)
    s.path("M128,318 Q150,356 180,330 Q210,356 232,318 Q206,300 180,306 Q154,300 128,318 Z", fill=CREAM, stroke=INK, sw=5)
    head(s, skin, ears=False)
    # curly fringe on top of the forehead
    fringe = [(110, 140, 28), (146, 118, 32), (184, 112, 32), (222, 120, 32), (256, 142, 26)]
    for x, y, r in fringe:
        s.circle(x, y, r, fill=hair, stroke=INK, sw=SW)
    for x, y, r in fringe:
        s.circle(x, y + 4, r - 6, fill=hair)
    s.path("M136,118 Q150,108 166,112", stroke=WHITE, sw=5, op=0.3)
    face(s, happy, skin, ey=226, glasses=True)
    # round glasses over the eyes
    for x in (144, 216):
        s.circle(x, 226, 30, fill=WHITE, op=0.25)
        s.circle(x, 226, 30, stroke=GOLD, sw=7)
        s.circle(x, 226, 30, stroke=INK, sw=2, op=0.7)
        s.path("M%d,%d Q%d,%d %d,%d" % (x - 18, 214, x - 12, 204, x - 2, 202), stroke=WHITE, sw=4, op=0.7)
    s.path("M174,222 Q180,216 186,222", stroke=GOLD, sw=6)
    s.path("M114,222 L94,214 M246,222 L266,214", stroke=GOLD, sw=6)
    phone_arm(s, top, skin, cuff=CREAM)
    if happy:
        free_arm(s, True, top, skin)
    return s


def customer4(happy):
    """Ginger pigtails with butter bows, freckles, sky shirt under butter overalls."""
    s = Svg(360, 640)
    skin, hair, top = "#F5C3A0", "#E8754E", SKY
    # pigtails behind
    for sx in (-1, 1):
        x = 180 + sx * 104
        d = "M%d,170 Q%d,230 %d,330 Q%d,350 %d,330 Q%d,250 %d,180 Z" % (
            x - sx * 10, x + sx * 56, x + sx * 30, x + sx * 10, x - sx * 6, x + sx * 10, x - sx * 10)
        s.path(d, fill=hair, stroke=INK, sw=SW)
        s.path("M%d,200 Q%d,250 %d,300" % (x + sx * 14, x + sx * 34, x + sx * 22), stroke=WHITE, sw=6, op=0.3)
    if not happy:
        free_arm(s, False, top, skin)
    s.path(torso_d(), fill=top, stroke=INK, sw=SW)
    # overalls bib and straps
    s.path("M108,420 H252 V680 H108 Z", fill=BUTTER, stroke=INK, sw=SW)
    s.path("M112,330 L124,424 M248,330 L236,424", stroke=INK, sw=22)
    s.path("M112,330 L124,424 M248,330 L236,424", stroke=BUTTER, sw=11)
    for x in (126, 234):
        s.circle(x, 430, 9, fill=GOLD, stroke=INK, sw=4)
    s.rect(150, 450, 60, 48, r=12, fill=tint(BUTTER, 0.4), stroke=INK, sw=4)
    s.path(heart_d(180, 472, 12), fill=CORAL, stroke=INK, sw=3)
    neck(s, skin)
    s.path("M134,318 L158,344 L180,326 L202,344 L226,318", fill=WHITE, stroke=INK, sw=5)
    head(s, skin)
    # hair cap with a straight fringe
    s.path("M88,232 Q78,118 180,114 Q282,118 272,232 Q262,178 248,168 Q246,186 226,188 Q214,176 204,166 Q196,184 174,186 Q156,178 150,168 Q140,186 116,186 Q100,196 88,232 Z",
           fill=hair, stroke=INK, sw=SW)
    s.path("M122,146 Q150,128 190,128", stroke=WHITE, sw=7, op=0.3)
    # bows
    for x in (86, 274):
        s.path("M%d,168 L%d,148 L%d,188 Z M%d,168 L%d,148 L%d,188 Z" % (x, x - 26, x - 26, x, x + 26, x + 26),
               fill=BUTTER, stroke=INK, sw=5)
        s.circle(x, 168, 9, fill=GOLD, stroke=INK, sw=4)
    # freckles
    for (x, y) in [(122, 262), (134, 270), (112, 272), (238, 262), (226, 270), (248, 272)]:
        s.circle(x, y, 3.2, fill=shade(CORAL, 0.25), op=0.7)
    face(s, happy, skin)
    phone_arm(s, top, skin, cuff=WHITE)
    if happy:
        free_arm(s, True, top, skin)
    return s


def main():
    for i, fn in enumerate([customer1, customer2, customer3, customer4], start=1):
        for happy in (True, False):
            fn(happy).save("customers/customer_%d_%s.svg" % (i, "happy" if happy else "sad"))


if __name__ == "__main__":
    main()
