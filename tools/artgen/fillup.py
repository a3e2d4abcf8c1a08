"""Fill-up art (assets/fillup): the cells of the cases in three layers (the empty cell, the white
fill that the game tints and fills from the bottom, the outline on top), the syringe in layers
(back with needle, plunger, liquid, glass front) and its checklist icon."""
import math
from svgkit import Doc, INK, PAL, mix, f, rrect_d, round_star_d, heart_d, drop_d

# Each shape: its box (w, h) and its outline path inside that box.
S = 100


def flower_d(cx, cy, R, petals=5):
    """Round petals around a centre: a closed wavy outline."""
    d = ""
    n = petals * 24
    for i in range(n + 1):
        a = 2 * math.pi * i / n - math.pi / 2
        r = R * (0.78 + 0.22 * math.cos(petals * a))
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        d += ("M" if i == 0 else "L") + "%s %s" % (f(x), f(y))
    return d + "Z"


SHAPES = {
    "heart": (S, S, lambda: heart_d(50, 52, 44)),
    "star": (S, S, lambda: round_star_d(50, 54, 47, 22, k=0.16)),
    "drop": (S, S, lambda: drop_d(50, 63, 31)),
    "circle": (S, S, lambda: "M50 6A44 44 0 1 1 49.9 6Z"),
    "flower": (S, S, lambda: flower_d(50, 50, 46)),
    "stripe": (200, 56, lambda: rrect_d(6, 6, 188, 44, 22)),
}


def cell(name):
    w, h, shape = SHAPES[name]
    d = shape()
    pad = 6
    # The empty cell: a pale dent with a dashed guide, so the player sees where to fill.
    e = Doc(w + 2 * pad, h + 2 * pad)
    e.open(transform="translate(%d %d)" % (pad, pad))
    e.path(d, fill=INK, op=0.14, extra='transform="translate(0 4)"')
    e.path(d, fill=mix(PAL["cream"], PAL["lilac"], 0.12), op=0.92)
    e.path(d, fill="none", sw=3, stroke=PAL["lilac"], extra='stroke-dasharray="7 6" transform="translate(%s %s) scale(0.86)"'
           % (f(w * 0.07), f(h * 0.07)))
    e.close()
    e.save("fillup/cell_%s_empty" % name)
    # The fill: white, tinted by the game; a soft shade at the bottom right gives it body.
    c = Doc(w + 2 * pad, h + 2 * pad)
    c.open(transform="translate(%d %d)" % (pad, pad))
    c.path(d, fill="#FFFFFF")
    c.path(d, fill="#D9CFEA", op=0.55, extra='transform="translate(%s %s) scale(0.9)"' % (f(w * 0.1), f(h * 0.12)))
    c.path(d, fill="#FFFFFF", extra='transform="translate(%s %s) scale(0.86)"' % (f(w * 0.03), f(h * 0.02)))
    c.close()
    c.save("fillup/cell_%s_fill" % name)
    # The outline and a gloss, drawn over the fill.
    o = Doc(w + 2 * pad, h + 2 * pad)
    o.open(transform="translate(%d %d)" % (pad, pad))
    o.path(d, fill="none", sw=4)
    if name == "stripe":
        o.rect(28, 13, 60, 8, 4, fill="#FFFFFF", op=0.5)
    else:
        o.ellipse(w * 0.33, h * 0.3, w * 0.1, h * 0.055, fill="#FFFFFF", op=0.55,
                  extra='transform="rotate(-35 %s %s)"' % (f(w * 0.33), f(h * 0.3)))
    o.close()
    o.save("fillup/cell_%s_line" % name)


# The syringe stands upright, 120 x 340, the needle tip at the bottom centre.
SW, SH = 120, 340
BX, BY, BW, BH = 26, 64, 68, 190  # the glass barrel


def syringe_back():
    d = Doc(SW, SH)
    # shadow, needle, hub and the inside of the glass
    d.rect(BX + 8, BY + 10, BW, BH, 16, fill=INK, op=0.18)
    d.path("M57 300 L60 336 L63 300Z", fill="#E9E4F5", sw=3, stroke=INK)
    d.rect(55, 262, 10, 42, 4, fill="#F3F0FA", sw=3)
    d.rect(45, 250, 30, 20, 6, fill=PAL["lilac"], sw=4)
    d.rect(BX, BY, BW, BH, 16, fill=mix(PAL["cream"], PAL["sky"], 0.22))
    d.save("fillup/syringe_back")


def syringe_plunger():
    d = Doc(SW, SH)
    d.rect(52, 6, 16, 150, 5, fill=mix("#FFFFFF", PAL["lilac"], 0.3), sw=4)
    d.rect(30, 0, 60, 18, 9, fill=PAL["violet"], sw=4)
    d.rect(40, 4, 22, 5, 2.5, fill="#FFFFFF", op=0.55)
    d.rect(BX + 4, 140, BW - 8, 22, 8, fill=mix(INK, PAL["violet"], 0.45), sw=4)
    d.save("fillup/syringe_plunger")


def syringe_liquid():
    d = Doc(SW, SH)
    # white, tinted by the chosen colour; the game lowers it from the top while it pushes
    d.rect(BX + 5, 162, BW - 10, BY + BH - 167, 12, fill="#FFFFFF")
    d.rect(BX + BW - 22, 170, 10, BY + BH - 185, 5, fill="#D9CFEA", op=0.6)
    d.save("fillup/syringe_liquid")


def syringe_front():
    d = Doc(SW, SH)
    d.rect(BX, BY, BW, BH, 16, fill="none", sw=6)
    # finger flange
    d.rect(10, 52, 100, 20, 10, fill=PAL["pink"], sw=5)
    d.rect(20, 55, 40, 5, 2.5, fill="#FFFFFF", op=0.6)
    # the marks on the glass and its gloss
    for i in range(5):
        y = BY + 42 + i * 30
        d.path("M%s %s H%s" % (f(BX + BW - 4), f(y), f(BX + BW - (22 if i % 2 == 0 else 14))), sw=4, stroke=INK, extra='opacity="0.55"')
    d.rect(BX + 10, BY + 16, 10, BH - 40, 5, fill="#FFFFFF", op=0.55)
    d.save("fillup/syringe_front")


def syringe_icon():
    """The checklist icon: the whole syringe, tilted, with pink liquid."""
    d = Doc(96, 96)
    d.open(transform="rotate(35 48 48) translate(24 2) scale(0.27)")
    d.rect(BX + 8, BY + 10, BW, BH, 16, fill=INK, op=0.2)
    d.path("M57 300 L60 336 L63 300Z", fill="#E9E4F5", sw=8)
    d.rect(45, 250, 30, 20, 6, fill=PAL["lilac"], sw=10)
    d.rect(52, 6, 16, 150, 5, fill="#FFFFFF", sw=10)
    d.rect(30, 0, 60, 18, 9, fill=PAL["violet"], sw=10)
    d.rect(BX, BY, BW, BH, 16, fill=mix(PAL["cream"], PAL["sky"], 0.22))
    d.rect(BX + 5, 130, BW - 10, BY + BH - 135, 12, fill=PAL["pink"])
    d.rect(BX, BY, BW, BH, 16, fill="none", sw=14)
    d.rect(10, 52, 100, 20, 10, fill=PAL["pink"], sw=10)
    d.close()
    d.save("fillup/syringe_icon")


def main():
    for name in SHAPES:
        cell(name)
    syringe_back()
    syringe_plunger()
    syringe_liquid()
    syringe_front()
    syringe_icon()


if __name__ == "__main__":
    main()
