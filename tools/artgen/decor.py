"""Decorating-scene interface art (assets/decor_ui): checklist boxes, add-on buttons and icons,
stars, the win ribbon, decoration-editing handles, the drag hint, the top bar, the workbench backdrops
and the cutting mats."""
import math
from svgkit import (Doc, INK, PAL, col, tint, shade, mix, f, rrect_d, poly_d, round_star_d, sparkle_d,
                    heart_d, rrect_poly, clip_convex, raised_body, round_badge, phone_case, Rand, scatter, drop_d)
from ui import BUTTONS, ribbon


def check_box():
    d = Doc(88, 88)
    d.rect(2, 2, 84, 84, 22, fill="#FFFFFF")
    d.rect(8, 7, 72, 9, 4.5, fill=mix("#FFFFFF", PAL["lilac"], 0.16))
    d.rect(2, 2, 84, 84, 22, sw=4)
    d.save("decor_ui/check_box")


def check_mark():
    d = Doc(88, 88)
    pts = "M20 45 L38 63 L70 25"
    d.path(pts, sw=14 + 8, stroke=INK)
    d.path(pts, sw=14, stroke=PAL["mint"])
    d.path("M24 45 L37 58", sw=4, stroke="#FFFFFF", op=0.7)
    d.save("decor_ui/check_mark")


def addon_buttons():
    d = Doc(128, 128)
    d.rect(1, 1, 126, 126, 36, fill=PAL["lilac"], op=0.35)
    d.rect(5, 5, 118, 118, 33, fill=PAL["lilac"], op=0.45)
    face, edge, top = BUTTONS["violet"]
    raised_body(d, 8, 8, 112, 112, 26, face, edge, top, depth=8, sw=6, gloss=False)
    d.rect(30, 20, 44, 8, 4, fill="#FFFFFF", op=0.55)
    d.path(sparkle_d(106, 20, 10, 2.5), fill="#FFFFFF")
    d.save("decor_ui/addon_btn_on")

    d = Doc(128, 128)
    raised_body(d, 8, 8, 112, 112, 26, PAL["cream"], "#EBC8B4", "#FFFFFF", depth=8, sw=6, gloss=False)
    d.rect(30, 20, 44, 8, 4, fill="#FFFFFF", op=0.8)
    d.save("decor_ui/addon_btn_off")


def icon_stickers():
    d = Doc(96, 96)
    d.open(transform="rotate(-8 48 48)")
    # a sticker sheet with a peeled corner
    sheet = "M18 12 H78 Q84 12 84 18 V62 L62 84 H18 Q12 84 12 78 V18 Q12 12 18 12Z"
    d.path(sheet, fill=INK, op=0.2, extra='transform="translate(0 5)"')
    d.path(sheet, fill="#FFFFFF", sw=4)
    d.path(heart_d(34, 36, 13), fill=PAL["pink"], sw=3)
    d.path(round_star_d(62, 34, 14, 6.5, k=0.15), fill=PAL["butter"], sw=3)
    d.circle(34, 64, 10, fill=PAL["mint"], sw=3)
    d.path("M84 62 L62 84 Q60 66 64 64 Q68 60 84 62Z", fill=mix("#FFFFFF", PAL["lilac"], 0.4), sw=4)
    d.close()
    d.save("decor_ui/icon_stickers")


def icon_stickers2():
    d = Doc(96, 96)
    # a round rainbow-and-cloud sticker with a curled edge
    d.circle(48, 53, 38, fill=INK, op=0.2)
    d.circle(48, 48, 38, fill="#FFFFFF", sw=4)
    for r, c in ((28, PAL["pink"]), (22, PAL["butter"]), (16, PAL["mint"]), (10, PAL["sky"])):
        d.path("M%s 60 A%s %s 0 0 1 %s 60Z" % (f(48 - r), f(r), f(r), f(48 + r)), fill=c)
    d.path("M20 60 A28 28 0 0 1 76 60", sw=3)
    d.path("M30 68 a8 8 0 0 1 10 -10 a10 10 0 0 1 18 0 a8 8 0 0 1 8 10Z", fill="#FFFFFF", sw=3)
    d.path("M57 84 Q62 70 80 70 Q74 80 57 84Z", fill=mix("#FFFFFF", PAL["lilac"], 0.4), sw=4)
    d.save("decor_ui/icon_stickers2")


def icon_marker():
    d = Doc(96, 96)
    # a scribble, then the marker lying across it
    d.path("M10 84 C20 70 28 90 38 78 C46 68 52 84 62 76", sw=6, stroke=PAL["berry"])
    d.open(transform="translate(48 46) rotate(45) scale(0.84) translate(-52 -52)")
    d.rect(40, 16, 24, 60, 9, fill=INK, op=0.2, extra='transform="translate(4 4)"')
    d.path("M46 86 L52 100 L58 86Z", fill=PAL["berry"], sw=4)
    d.rect(42, 74, 20, 14, 4, fill="#FFFFFF", sw=4)
    d.rect(40, 14, 24, 64, 10, fill=PAL["pink"], sw=4)
    d.rect(40, 4, 24, 22, 8, fill=PAL["berry"], sw=4)
    d.rect(45, 30, 6, 40, 3, fill="#FFFFFF", op=0.55)
    d.close()
    d.save("decor_ui/icon_marker")


def icon_keychain():
    d = Doc(96, 96)
    d.circle(34, 27, 15, fill="none", sw=7 + 8, stroke=INK)
    d.circle(34, 27, 15, fill="none", sw=7, stroke=mix(PAL["sky"], PAL["lilac"], 0.4))
    d.path("M27 20 A10 10 0 0 1 36 16", sw=3, stroke="#FFFFFF", op=0.8)
    # chain links
    for (cx, cy) in ((44, 42), (50, 52)):
        d.ellipse(cx, cy, 5, 7, fill="none", sw=8, stroke=INK, extra='transform="rotate(-30 %d %d)"' % (cx, cy))
        d.ellipse(cx, cy, 5, 7, fill="none", sw=3, stroke=PAL["gold"], extra='transform="rotate(-30 %d %d)"' % (cx, cy))
    d.path(heart_d(60, 72, 22), fill=INK, op=0.2, extra='transform="translate(0 4)"')
    d.path(heart_d(60, 72, 22), fill=PAL["pink"], sw=4)
    d.circle(50, 64, 4, fill="#FFFFFF", op=0.75)
    d.path(sparkle_d(82, 36, 8, 2), fill=PAL["butter"], sw=3)
    d.save("decor_ui/icon_keychain")


def tick_button():
    d = Doc(160, 160)
    round_badge(d, 80, 74, 74, PAL["mint"], PAL["teal"], depth=8, sw=6)
    d.line_outlined("M46 76 L70 100 L114 54", 22, "#FFFFFF", ow=12)
    d.save("decor_ui/tick_button")


def stars():
    for name, full in (("star_full", True), ("star_empty", False)):
        d = Doc(140, 140)
        sd = round_star_d(70, 72, 62, 30, k=0.14)
        d.path(sd, fill=INK, op=0.2, extra='transform="translate(0 7)"')
        if full:
            d.path(sd, fill=d.vgrad(10, 130, [(0, PAL["butter"]), (0.45, PAL["butter"]), (0.56, PAL["gold"]), (1, PAL["gold"])]), sw=6)
            d.path("M50 56 L60 38", sw=8, stroke="#FFFFFF", op=0.7)
            d.circle(84, 44, 4, fill="#FFFFFF", op=0.7)
        else:
            d.path(sd, fill=mix(PAL["cream"], PAL["lilac"], 0.35), sw=6)
            d.path(round_star_d(70, 78, 40, 19, k=0.14), fill=mix(PAL["cream"], PAL["lilac"], 0.55))
        d.save("decor_ui/" + name)


def win_ribbon():
    d = Doc(600, 150)
    ribbon(d, 0, 0, 600, 150, PAL["gold"], "#E0921A", PAL["butter"], "#B8741A", tail_face=PAL["coral"])
    for (x, y, r) in ((58, 104, 11), (542, 104, 11)):
        d.path(round_star_d(x, y, r, r * 0.48, k=0.15), fill="#FFFFFF", sw=3)
    d.save("decor_ui/win_ribbon")


def deco_frame():
    d = Doc(200, 200)
    d.rect(5, 5, 190, 190, 26, fill="none", sw=9, stroke="#FFFFFF", op=0.55)
    d.rect(5, 5, 190, 190, 26, fill="none", sw=5, stroke=PAL["lilac"], extra='stroke-dasharray="18 12"')
    d.save("decor_ui/deco_frame")


def small_badge(name, face, edge, draw):
    d = Doc(64, 64)
    round_badge(d, 32, 29, 29, face, edge, depth=5, sw=4)
    draw(d)
    d.save("decor_ui/" + name)


def deco_small():
    def rotate_icon(d):
        c, r = (32, 29), 12
        a0, a1 = math.radians(-40), math.radians(220)
        p0 = (c[0] + r * math.cos(a0), c[1] + r * math.sin(a0))
        p1 = (c[0] + r * math.cos(a1), c[1] + r * math.sin(a1))
        arc = "M%s %s A%s %s 0 1 1 %s %s" % (f(p0[0]), f(p0[1]), r, r, f(p1[0]), f(p1[1]))
        d.path(arc, sw=5 + 6, stroke=INK)
        d.path(arc, sw=5, stroke="#FFFFFF")
        # arrow head at the start, pointing along the arc (clockwise end)
        hx, hy = p0
        d.path(poly_d([(hx - 8, hy - 3), (hx + 5, hy - 6), (hx + 2, hy + 7)]), fill="#FFFFFF", sw=3)

    def x_icon(d):
        d.line_outlined("M23 20 L41 38 M41 20 L23 38", 7, "#FFFFFF", ow=6)

    def check_icon(d):
        d.line_outlined("M20 30 L28 38 L44 21", 7, "#FFFFFF", ow=6)

    small_badge("deco_handle", PAL["violet"], "#5538D6", rotate_icon)
    small_badge("deco_delete", PAL["coral"], "#D8473F", x_icon)
    small_badge("deco_confirm", PAL["mint"], PAL["teal"], check_icon)


def drag_hint():
    d = Doc(120, 160)
    skin = mix(PAL["peach"], PAL["cream"], 0.55)
    skin_d = mix(PAL["peach"], PAL["cream"], 0.15)
    # tap ripple around the fingertip
    d.circle(44, 26, 24, fill="#FFFFFF", op=0.35)
    d.circle(44, 26, 24, fill="none", sw=4, stroke="#FFFFFF", op=0.95)
    # sleeve
    d.rect(30, 132, 78, 26, 11, fill=PAL["lilac"], sw=6)
    d.rect(40, 138, 30, 6, 3, fill="#FFFFFF", op=0.5)
    # index finger (its base tucks behind the palm)
    d.rect(30, 12, 30, 96, 15, fill=skin, sw=6)
    d.rect(37, 20, 8, 22, 4, fill="#FFFFFF", op=0.55)
    d.path("M37 54 H50", sw=3, stroke=skin_d)
    # palm
    d.rect(24, 70, 82, 70, 28, fill=skin, sw=6)
    # curled fingers: three knuckles on the right
    for (y, w) in ((70, 46), (92, 48), (114, 44)):
        d.rect(104 - w, y, w, 26, 13, fill=skin, sw=5)
    # thumb folded across the palm
    d.path("M26 104 C40 94 62 94 72 104 C78 112 70 122 60 119 C50 116 40 118 30 126Z", fill=skin_d, sw=5)
    d.save("decor_ui/drag_hint")


def top_bar():
    d = Doc(720, 150)
    body = "M0 0 H720 V98 A36 36 0 0 1 684 134 H36 A36 36 0 0 1 0 98Z"
    d.path(body, fill=INK, op=0.18, extra='transform="translate(0 10)"')
    d.path(body, fill=PAL["lilac"], extra='transform="translate(0 6)"')
    d.path(body, fill=d.vgrad(0, 134, [(0, "#FFFFFF"), (0.5, "#FFFFFF"), (0.62, PAL["cream"]), (1, PAL["cream"])]))
    d.path("M-4 -10 V98 A36 36 0 0 0 36 140 H684 A36 36 0 0 0 724 98 V-10", sw=6)
    # tiny scallop trim
    for i in range(18):
        d.circle(20 + i * 40, 12, 5, fill=mix(PAL["cream"], PAL["pink"], 0.5))
    d.save("decor_ui/top_bar")


BENCH = {
    # name: wall, wall pattern, table, mat face, mat edge
    "spray": ("#D6EEFF", "#C4E5FF", "#FFE6D2", "#9BE6D1", PAL["teal"]),
    "acrylic": ("#FFE0EA", "#FFD0DF", "#FFF0C9", "#C9B8FF", PAL["violet"]),
    "popit": ("#E8DEFF", "#DCD0FF", "#FFE2EA", "#A9DBFF", PAL["blue"]),
    "fillup": ("#D8F6EC", "#C6F0E2", "#FFEBDC", "#FFC0D3", PAL["berry"]),
    "marble": ("#FFF0CC", "#FFE6B0", "#EDE4FF", "#8FDCCF", PAL["teal"]),
}


def decor_bg(name):
    wall, wall2, table, mat, mat_edge = BENCH[name]
    d = Doc(720, 1280)
    d.rect(0, 0, 720, 1280, fill=wall)
    # wallpaper: soft polka dots
    for row, y in enumerate(range(30, 330, 56)):
        for x in range(30 + (28 if row % 2 else 0), 740, 56):
            d.circle(x, y, 9, fill=wall2)
    # shelf with a few jars (mostly hidden by the checklist bar)
    rng = Rand(len(name) * 17)
    cols = [PAL["pink"], PAL["mint"], PAL["butter"], PAL["lilac"], PAL["sky"], PAL["peach"]]
    for i, x in enumerate((40, 560, 630)):
        c = cols[(i + len(name)) % len(cols)]
        d.rect(x, 192, 48, 58, 12, fill="#FFFFFF", sw=5)
        d.rect(x + 5, 214, 38, 32, 9, fill=c)
        d.rect(x - 3, 182, 54, 16, 7, fill=shade(c, 0.15), sw=5)
    d.rect(130, 166, 44, 84, 12, fill=cols[(3 + len(name)) % 6], sw=5)
    d.rect(136, 172, 18, 18, 9, fill=mix(INK, PAL["lilac"], 0.35), sw=3)
    d.rect(0, 280, 720, 10, 0, fill=INK, op=0.15)
    d.rect(-10, 250, 740, 24, 0, fill=PAL["peach"], sw=5)
    d.rect(20, 255, 260, 6, 3, fill="#FFFFFF", op=0.5)
    # table top (plank lines)
    d.rect(0, 330, 720, 950, 0, fill=table)
    d.rect(0, 330, 720, 30, 0, fill=mix(table, INK, 0.08))
    d.path("M0 330 H720", sw=6)
    plank = mix(table, INK, 0.07)
    for y in (520, 760, 1000, 1200):
        d.path("M0 %d H720" % y, sw=3, stroke=plank)
    for (x, y0, y1) in ((180, 360, 520), (520, 520, 760), (260, 760, 1000), (600, 1000, 1200), (120, 1200, 1280)):
        d.path("M%d %d V%d" % (x, y0, y1), sw=3, stroke=plank)
    # a few calm props at the table's edge
    # tape roll (bottom left)
    d.circle(38, 1248, 34, fill=PAL["butter"], sw=6)
    d.circle(38, 1248, 14, fill=table, sw=5)
    # pencil (bottom right)
    d.open(transform="rotate(-30 660 1236)")
    d.rect(600, 1224, 110, 24, 8, fill=PAL["sky"], sw=5)
    d.path("M600 1224 L574 1236 L600 1248Z", fill=PAL["cream"], sw=5)
    d.path("M582 1232 L574 1236 L582 1240Z", fill=INK)
    d.rect(700, 1224, 20, 24, 6, fill=PAL["pink"], sw=5)
    d.close()
    d.save("decor_ui/decor_bg_" + name)


def sticker_tray():
    """The add-on tray at its own size (700 x 150): a cream tray on a peach edge, like the add-on
    buttons under it, with a soft groove the stickers stand in."""
    d = Doc(700, 150)
    raised_body(d, 0, 0, 700, 150, 44, PAL["cream"], "#EBC8B4", "#FFFFFF", depth=8, sw=6, gloss=False)
    d.rect(22, 18, 656, 104, 34, fill=mix(PAL["cream"], PAL["peach"], 0.16))
    d.rect(40, 14, 220, 10, 5, fill="#FFFFFF", op=0.8)
    d.save("decor_ui/sticker_tray")



# The cutting mat the case lies on, a picture of its own: the scene centres it on the case. Its
# face is MAT_FACE tall and centred in the picture (the shadow and edge fill the margin below,
# the same margin stays free above).
MAT_W, MAT_FACE, MAT_MARGIN = 580, 540, 14


def decor_mat(name):
    wall, wall2, table, mat, mat_edge = BENCH[name]
    d = Doc(MAT_W, MAT_FACE + 2 * MAT_MARGIN)
    mx, my, mw, mh, mr = 3, MAT_MARGIN, MAT_W - 6, MAT_FACE, 40
    d.rect(mx, my + 14, mw, mh, mr, fill=INK, op=0.18)
    d.rect(mx, my, mw, mh + 8, mr, fill=mat_edge)
    d.rect(mx, my, mw, mh, mr, fill=mat)
    grid = mix(mat, "#FFFFFF", 0.22)
    grid_b = mix(mat, "#FFFFFF", 0.5)
    ix0, iy0, ix1, iy1 = mx + 40, my + 40, mx + mw - 40, my + mh - 40
    x = ix0
    k = 0
    while x <= ix1 + 0.1:
        d.path("M%s %s V%s" % (f(x), f(iy0), f(iy1)), sw=4 if k % 4 == 0 else 2, stroke=grid_b if k % 4 == 0 else grid)
        x += 31.25
        k += 1
    y = iy0
    k = 0
    while y <= iy1 + 0.1:
        d.path("M%s %s H%s" % (f(ix0), f(y), f(ix1)), sw=4 if k % 4 == 0 else 2, stroke=grid_b if k % 4 == 0 else grid)
        y += 30
        k += 1
    # ruler ticks on the top and left borders
    tick = mix(mat, INK, 0.25)
    x = ix0
    k = 0
    while x <= ix1 + 0.1:
        d.path("M%s %s V%s" % (f(x), f(my + 14), f(my + (30 if k % 4 == 0 else 22))), sw=3, stroke=tick)
        x += 31.25
        k += 1
    y = iy0
    k = 0
    while y <= iy1 + 0.1:
        d.path("M%s %s H%s" % (f(mx + 14), f(y), f(mx + (30 if k % 4 == 0 else 22))), sw=3, stroke=tick)
        y += 30
        k += 1
    d.rect(mx + 30, my + 8, 160, 8, 4, fill="#FFFFFF", op=0.45)
    d.rect(mx, my, mw, mh + 8, mr, sw=6)
    d.path("M%s %s H%s" % (f(mx + mr * 0.6), f(my + mh), f(mx + mw - mr * 0.6)), sw=3, stroke=shade(mat_edge, 0.15))
    d.save("decor_ui/decor_mat_" + name)

def drying_zone():
    d = Doc(360, 520)
    d.rect(6, 6, 348, 508, 48, fill="#FFFFFF", op=0.16)
    d.rect(6, 6, 348, 508, 48, fill="none", sw=6, stroke="#FFFFFF", op=0.75, extra='stroke-dasharray="22 16"')
    d.save("decor_ui/drying_zone")


def build():
    check_box()
    check_mark()
    addon_buttons()
    icon_stickers()
    icon_stickers2()
    icon_marker()
    icon_keychain()
    tick_button()
    stars()
    win_ribbon()
    deco_frame()
    deco_small()
    drag_hint()
    top_bar()
    for n in BENCH:
        decor_bg(n)
        decor_mat(n)
    drying_zone()
    sticker_tray()


if __name__ == "__main__":
    build()
