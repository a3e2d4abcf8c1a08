"""Acrylic-mode art (assets/tools): the brush, the paint pots and their swatches, the glitter
bottles and their swatches, and the two checklist icons.

The colours follow the tables in content/cases/AcrylicTextures.h, in the same order.
"""
import math
from svgkit import Doc, INK, col, tint, shade, f, rrect_d, sparkle_d, Rand

ACRYLIC = ["#E8467C", "#B69CFF", "#22B8A6", "#3D8BFF", "#FFE08A", "#FF6F61"]
GLITTER = [  # main, light, dark
    ("#FF8FB1", "#FFD6E3", "#E8467C"),
    ("#B69CFF", "#E6DDFF", "#7B5CFF"),
    ("#7FE3C8", "#D4F7EE", "#22B8A6"),
    ("#FFC02E", "#FFF0B8", "#E09A12"),
    ("#8FD3FF", "#DDF2FF", "#3D8BFF"),
]

BRISTLES = "M14 150H50Q54 196 40 226Q32 238 24 226Q10 196 14 150Z"


def brush_body(d, sw=5):
    # handle: a long rounded wooden stick, lighter down its left side
    d.path("M22 10Q32 2 42 10L40 118H24Z", fill="#FFB38A", sw=sw)
    d.path("M28 16L27 108", sw=5, stroke="#FFFFFF", op=0.5)
    d.ellipse(32, 22, 5, 4, fill=shade("#FFB38A", 0.35))
    # metal ferrule with two crimp lines
    d.path(rrect_d(18, 112, 28, 42, 6), fill="#E9E1F7", sw=sw)
    d.path("M19 126H45M19 138H45", sw=3, stroke=shade("#E9E1F7", 0.35))
    d.path("M24 116V150", sw=4, stroke="#FFFFFF", op=0.7)


def brush():
    d = Doc(64, 240)
    d.path("M22 14Q32 6 42 14L40 122H24Z", fill=INK, op=0.15)  # shadow, down and right
    brush_body(d)
    d.path(BRISTLES, fill="#FFF6EC", sw=5)
    d.path("M24 160Q22 196 30 220M34 160Q36 196 34 222M42 160Q44 190 38 214", sw=2.5, stroke=shade("#FFF6EC", 0.3))
    d.save("tools/paint_brush")


def brush_wet():
    """The paint on the bristles, in white: the scene tints it with the chosen colour."""
    d = Doc(64, 240)
    d.path("M16.5 176Q18 200 26 222Q32 232 38 222Q48 200 47.5 176Q32 184 16.5 176Z", fill="#FFFFFF")
    d.path("M22 186Q24 204 30 216", sw=3, stroke="#FFFFFF", op=0.6)
    d.save("tools/paint_brush_wet")


def pot(n, c):
    d = Doc(150, 130)
    d.path("M22 48H128L120 118Q119 126 110 126H40Q31 126 30 118Z", fill=INK, op=0.18, extra='transform="translate(0 4)"')
    # jar body: a cream tub with a band of the paint's colour
    d.path("M20 42H130L122 114Q121 122 112 122H38Q29 122 28 114Z", fill="#FFF6EC", sw=6)
    d.path("M24 76H126L123 100H27Z", fill=col(c))
    d.path("M24 76H126M27 100H123", sw=4, stroke=INK)
    d.path("M34 54L38 110", sw=6, stroke="#FFFFFF", op=0.6)
    # rim and the paint inside, with a glossy swirl
    d.ellipse(75, 38, 60, 18, fill=tint("#E9E1F7", 0.2), sw=6)
    d.ellipse(75, 39, 49, 12, fill=col(c), sw=4)
    d.path("M50 38Q62 31 78 35Q92 38 100 34", sw=4, stroke=tint(c, 0.55))
    d.ellipse(96, 42, 7, 3, fill=shade(c, 0.2))
    # a drip over the rim
    d.path("M112 44Q116 56 112 64Q108 70 106 62Q104 54 108 46Z", fill=col(c), sw=4)
    d.save("tools/paint_pot_%d" % n)


def acrylic_swatch(n, c):
    d = Doc(96, 96)
    blob = "M48 10C64 8 80 16 85 32C90 46 86 56 84 64C81 76 70 86 56 86C48 87 44 83 38 85C24 87 12 78 10 62C8 48 12 36 20 26C28 16 36 11 48 10Z"
    d.path(blob, fill=INK, op=0.2, extra='transform="translate(0 5)"')
    d.path(blob, fill=col(c), sw=5)
    d.path("M28 30Q36 20 50 20", sw=7, stroke="#FFFFFF", op=0.55)
    d.circle(62, 24, 4, fill="#FFFFFF", op=0.55)
    d.path("M78 50Q76 70 58 78", sw=6, stroke=shade(c, 0.2), op=0.6)
    d.save("tools/acrylic_swatch_%d" % n)


def glitter_dots(d, rng, n, x0, y0, x1, y1, colours, rmin=2, rmax=4):
    for _ in range(n):
        x, y = rng.uni(x0, x1), rng.uni(y0, y1)
        d.circle(x, y, rng.uni(rmin, rmax), fill=rng.pick(colours))


def bottle(n, colours):
    main, light, dark = colours
    d = Doc(104, 190)
    body = rrect_d(14, 8, 76, 132, 24)
    d.path(rrect_d(18, 14, 76, 168, 22), fill=INK, op=0.16)
    # the clear bottle, filled with glitter, held cap down
    d.path(body, fill=tint(main, 0.6), sw=6)
    d.path(rrect_d(22, 40, 60, 94, 16), fill=col(main))
    rng = Rand(31 + n)
    glitter_dots(d, rng, 34, 28, 46, 76, 128, [light, dark, "#FFFFFF"], 1.6, 3.4)
    d.path(sparkle_d(62, 70, 10), fill="#FFFFFF", op=0.9)
    d.path(sparkle_d(38, 108, 6), fill="#FFFFFF", op=0.8)
    d.path(body, fill="none", sw=6)
    d.path("M26 22Q22 60 26 110", sw=7, stroke="#FFFFFF", op=0.55)
    # shaker cap with its holes, pointing down
    d.path(rrect_d(20, 134, 64, 20, 6), fill="#FFF6EC", sw=5)
    d.path("M26 152H78L70 180Q69 184 64 184H40Q35 184 34 180Z", fill=col(dark), sw=5)
    for x in (44, 52, 60):
        d.circle(x, 174, 2.6, fill=INK)
    d.path("M32 140H70", sw=4, stroke="#FFFFFF", op=0.7)
    d.save("tools/glitter_bottle_%d" % n)


def glitter_swatch(n, colours):
    main, light, dark = colours
    d = Doc(96, 96)
    d.circle(48, 53, 40, fill=INK, op=0.2)
    d.circle(48, 48, 40, fill=col(main), sw=5)
    rng = Rand(70 + n)
    for _ in range(60):
        a, r = rng.uni(0, 2 * math.pi), 34 * math.sqrt(rng.uni(0, 1))
        d.circle(48 + r * math.cos(a), 48 + r * math.sin(a), rng.uni(1.4, 3), fill=rng.pick([light, dark, "#FFFFFF"]))
    d.path(sparkle_d(34, 34, 11), fill="#FFFFFF")
    d.path(sparkle_d(62, 60, 7), fill="#FFFFFF", op=0.9)
    d.circle(48, 48, 40, fill="none", sw=5)
    d.save("tools/glitter_swatch_%d" % n)


def icon_brush():
    d = Doc(96, 96)
    d.open(transform="translate(20 4) rotate(35 32 44) scale(0.36)")
    brush_body(d, sw=12)
    d.path(BRISTLES, fill=col(ACRYLIC[0]), sw=12)
    d.close()
    d.path("M14 84Q30 70 48 80Q64 90 84 78", sw=12, stroke=INK)
    d.path("M14 84Q30 70 48 80Q64 90 84 78", sw=6, stroke=col(ACRYLIC[0]))
    d.save("tools/icon_brush")


def icon_glitter():
    main, light, dark = GLITTER[3]
    d = Doc(96, 96)
    d.open(transform="translate(26 2) scale(0.46)")
    d.path(rrect_d(14, 8, 76, 132, 24), fill=col(main), sw=11)
    d.path(rrect_d(20, 134, 64, 20, 6), fill="#FFF6EC", sw=10)
    d.path("M26 152H78L70 180Q69 184 64 184H40Q35 184 34 180Z", fill=col(dark), sw=10)
    d.close()
    d.path(sparkle_d(22, 30, 12), fill=col(light), sw=3)
    d.path(sparkle_d(78, 70, 10), fill=col(light), sw=3)
    d.circle(30, 70, 4, fill=col(dark))
    d.circle(74, 34, 4, fill=col(dark))
    d.save("tools/icon_glitter")


def build():
    brush()
    brush_wet()
    for n, c in enumerate(ACRYLIC):
        pot(n, c)
        acrylic_swatch(n, c)
    for n, cs in enumerate(GLITTER):
        bottle(n, cs)
        glitter_swatch(n, cs)
    icon_brush()
    icon_glitter()


if __name__ == "__main__":
    build()
