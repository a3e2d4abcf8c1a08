"""Pop-it art (assets/popit): a bubble's raised and popped looks in each rainbow colour, the
tap hint over the bubbles and the checklist icon of the popping step."""
import math
import os
from svgkit import Doc, INK, PAL, tint, shade, mix, f

# The rainbow bands of a pop-it case, top to bottom (the same as the generated case looks).
BANDS = ["pink", "peach", "butter", "mint", "sky", "lilac"]


def crescent_d(cx, cy, r, dy):
    """The part of the circle (cx, cy, r) that the same circle moved down by dy leaves uncovered:
    a crescent along the top (a negative dy gives one along the bottom)."""
    h = abs(dy) / 2
    w = math.sqrt(r * r - h * h)
    y = cy + dy / 2
    over = 1 if dy > 0 else 0
    return "M%s %sA%s %s 0 1 %d %s %sA%s %s 0 0 %d %s %sZ" % (
        f(cx - w), f(y), f(r), f(r), over, f(cx + w), f(y), f(r), f(r), 1 - over, f(cx - w), f(y))


def bubble_raised(d, cx, cy, r, c):
    """A dome standing out of the case: drop shadow, lit face, a darker lower rim and a gleam."""
    s = r / 28
    d.circle(cx, cy + 3 * s, r, fill=INK, op=0.2)
    face = d.rad(cx - 8 * s, cy - 9 * s, r * 1.25, [(0, tint(c, 0.45)), (0.55, PAL[c]), (1, shade(c, 0.12))])
    d.circle(cx, cy, r - 1.5 * s, fill=face)
    d.path(crescent_d(cx, cy, r - 2.5 * s, -7 * s), fill=shade(c, 0.18), op=0.8)
    d.circle(cx, cy, r - 1.5 * s, sw=3 * s)
    d.ellipse(cx - 9 * s, cy - 10 * s, 7 * s, 5 * s, fill="#FFFFFF", op=0.7,
              extra='transform="rotate(-35 %s %s)"' % (f(cx - 9 * s), f(cy - 10 * s)))
    d.circle(cx + 8 * s, cy - 14 * s, 2.2 * s, fill="#FFFFFF", op=0.55)


def bubble_popped(d, cx, cy, r, c):
    """The same bubble pushed through: a sunken dish, shadowed along its upper inside and lit
    along its lower lip, with no gleam on top."""
    s = r / 28
    d.circle(cx, cy, r - 1.5 * s, fill=shade(c, 0.08))
    dish = d.rad(cx, cy + 4 * s, r, [(0, shade(c, 0.22)), (0.7, shade(c, 0.14)), (1, shade(c, 0.05))])
    d.circle(cx, cy, r - 6 * s, fill=dish)
    d.path(crescent_d(cx, cy, r - 6 * s, 8 * s), fill=INK, op=0.32)
    d.path(crescent_d(cx, cy, r - 6 * s, -5 * s), fill="#FFFFFF", op=0.45)
    d.circle(cx, cy, r - 6 * s, sw=2 * s, stroke=shade(c, 0.35))
    d.circle(cx, cy, r - 1.5 * s, sw=3 * s)


# A bubble's picture is its touch area: the dome (radius 28) in the middle of a clear square
# wide enough for a fingertip at the size the case is popped at.
BUBBLE_PICTURE = 110


def bubbles():
    c0 = BUBBLE_PICTURE / 2
    for c in BANDS:
        d = Doc(BUBBLE_PICTURE, BUBBLE_PICTURE)
        bubble_raised(d, c0, c0 - 2, 28, c)
        d.save("popit/bubble_%s" % c)
        d = Doc(BUBBLE_PICTURE, BUBBLE_PICTURE)
        bubble_popped(d, c0, c0 - 2, 28, c)
        d.save("popit/bubble_%s_popped" % c)


def tap_hint():
    """A pointing hand whose fingertip (at 30, 22) presses; rings show the tap."""
    d = Doc(120, 160)
    d.circle(30, 22, 20, fill="#FFFFFF", op=0.35)
    d.circle(30, 22, 20, sw=4, stroke="#FFFFFF", op=0.95)
    d.circle(30, 22, 29, sw=3, stroke="#FFFFFF", op=0.5)
    d.rect(26, 132, 78, 26, 11, fill=PAL["lilac"], sw=6)
    d.rect(36, 138, 30, 6, 3, fill="#FFFFFF", op=0.5)
    d.rect(16, 10, 30, 96, 15, fill="#FFD8C0", sw=6)
    d.rect(23, 18, 8, 22, 4, fill="#FFFFFF", op=0.55)
    d.path("M23 52 H36", sw=3, stroke="#FFBD99")
    d.rect(12, 70, 90, 70, 28, fill="#FFD8C0", sw=6)
    d.rect(48, 70, 52, 26, 13, fill="#FFD8C0", sw=5)
    d.rect(46, 92, 54, 26, 13, fill="#FFD8C0", sw=5)
    d.rect(50, 114, 50, 26, 13, fill="#FFD8C0", sw=5)
    d.path("M14 104 C28 94 50 94 60 104 C66 112 58 122 48 119 C38 116 28 118 18 126Z", fill="#FFBD99", sw=5)
    d.save("popit/tap_hint")


def icon_pop():
    """The popping step in the checklist: four bubbles, one pressed in."""
    d = Doc(88, 88)
    d.rect(4, 4, 80, 80, 22, fill=PAL["lilac"], sw=4)
    for i, (x, y) in enumerate([(26, 26), (62, 26), (26, 62), (62, 62)]):
        c = BANDS[[0, 2, 3, 4][i]]
        if i == 3:
            bubble_popped(d, x, y, 15, c)
        else:
            bubble_raised(d, x, y, 15, c)
    d.save("popit/icon_pop")


def spray_can_rainbow():
    """The pop-it spray: the pink can of the spray mode with a rainbow body, one band per colour
    of the case, and a label sparkle in each end colour."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "assets", "tools", "spray_can_0.svg")) as fh:
        svg = fh.read()
    start, end = svg.index("<linearGradient"), svg.index("</linearGradient>") + len("</linearGradient>")
    stops, top, bottom = [], 88.0, 304.0
    for i, c in enumerate(BANDS):
        for edge in (i, i + 1):
            stops.append('<stop offset="%s%%" stop-color="%s"/>' % (f(100 * edge / len(BANDS)), PAL[c]))
    grad = ('<linearGradient id="can" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">%s</linearGradient>'
            % (f(top), f(bottom), "".join(stops)))
    svg = svg[:start] + grad + svg[end:]
    svg = svg.replace('M70 52H104" fill="none" stroke="#FF8FB1"', 'M70 52H104" fill="none" stroke="%s"' % PAL["lilac"])
    svg = svg.replace('Z" fill="#FF8FB1" stroke="#3B2E5A" stroke-width="4"', 'Z" fill="%s" stroke="#3B2E5A" stroke-width="4"' % PAL["violet"])
    svg = svg.replace('r="6" fill="#FF8FB1"', 'r="6" fill="%s"' % PAL["mint"])
    svg = svg.replace('r="5" fill="#FF8FB1"', 'r="5" fill="%s"' % PAL["butter"])
    out = os.path.join(here, "..", "..", "assets", "popit", "spray_can_rainbow.svg")
    with open(out, "w") as fh:
        fh.write(svg)


def build():
    bubbles()
    spray_can_rainbow()
    tap_hint()
    icon_pop()


if __name__ == "__main__":
    build()
