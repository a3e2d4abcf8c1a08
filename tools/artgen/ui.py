"""User-interface kit: buttons, badges, coins, panels, ribbons, bars and particles (assets/ui)."""
import math
from svgkit import (Doc, INK, PAL, col, tint, shade, mix, f, rrect_d, poly_d, round_star_d, sparkle_d,
                    heart_d, pill_poly, clip_convex, raised_body, round_badge, star_pts)

BUTTONS = {
    # name: (face, bottom edge, lighter top)
    "pink": ("#FF8FB1", "#E8467C", "#FFBFD2"),
    "mint": ("#7FE3C8", "#22B8A6", "#B8F2E2"),
    "gold": ("#FFC02E", "#E0921A", "#FFE08A"),
    "violet": ("#7B5CFF", "#5538D6", "#A58FFF"),
    "sky": ("#8FD3FF", "#3D8BFF", "#C4E8FF"),
}


def button_pill(name):
    face, edge, top = BUTTONS[name]
    d = Doc(400, 128)
    raised_body(d, 0, 0, 400, 128, 58, face, edge, top, depth=8, sw=6, gloss=False)
    # gloss: a long soft streak and a dot on the upper left
    d.rect(44, 16, 250, 16, 8, fill="#FFFFFF", op=0.55)
    d.circle(318, 24, 8, fill="#FFFFFF", op=0.55)
    d.save("ui/button_pill_" + name)


def upgrade_row():
    """A row of the upgrade panel at its own size (540 x 170): a pale mint card on a mint edge,
    so nothing stretches; a soft well on the left holds the thumbnail."""
    d = Doc(540, 170)
    raised_body(d, 0, 0, 540, 170, 40, mix(PAL["mint"], PAL["cream"], 0.72), mix(PAL["mint"], PAL["teal"], 0.25),
                "#FFFFFF", depth=8, sw=6, gloss=False)
    d.rect(22, 14, 124, 134, 30, fill=mix(PAL["mint"], PAL["cream"], 0.5), op=0.6)
    d.rect(170, 16, 150, 12, 6, fill="#FFFFFF", op=0.7)
    d.circle(338, 22, 6, fill="#FFFFFF", op=0.7)
    d.save("ui/upgrade_row")


def thumb_mount():
    """A white mount laid over a square thumbnail: its rounded window hides the picture's
    square corners. The picture sits 10 px inside the mount on every side."""
    d = Doc(124, 124)
    outer, window = rrect_d(2, 2, 120, 120, 26), rrect_d(10, 10, 104, 104, 14)
    d.path(outer + " " + window, fill="#FFFFFF", extra='fill-rule="evenodd"')
    d.path(window, sw=2.5, stroke=PAL["lilac"], op=0.8)
    d.rect(2, 2, 120, 120, 26, sw=4)
    d.save("ui/thumb_mount")


# ---------------------------------------------------------------- badges (128 x 128)
CX, CY = 64, 59  # face centre of a 128 badge (edge 8 px below)
ICON = "#FFFFFF"


def badge(name, face, edge, draw_icon, top=None):
    d = Doc(128, 128)
    round_badge(d, CX, CY, 59, face, edge, top, depth=8, sw=6)
    draw_icon(d)
    d.save("ui/badge_" + name)


def icon_home(d):
    d.rect(74, 30, 12, 24, 3, fill=ICON, sw=5)
    d.path(poly_d([(64, 28), (97, 57), (87, 57), (87, 88), (41, 88), (41, 57), (31, 57)]), fill=ICON, sw=6)
    d.rect(56, 66, 16, 22, 6, fill=PAL["sky"], sw=5)


def icon_back(d):
    d.path(poly_d([(28, 59), (58, 32), (58, 48), (94, 48), (94, 70), (58, 70), (58, 86)]), fill=ICON, sw=6)


def icon_close(d):
    d.line_outlined("M44 39 L84 79 M84 39 L44 79", 16, ICON, ow=12)


def icon_privacy(d):
    sh = "M64 26 C74 33 84 36 94 36 L94 58 C94 76 82 88 64 95 C46 88 34 76 34 58 L34 36 C44 36 54 33 64 26Z"
    d.path(sh, fill=ICON, sw=6)
    d.path("M64 34 C72 39 80 42 87 42 L87 58 C87 72 78 81 64 87Z", fill=PAL["mint"], op=0.55)
    d.line_outlined("M50 60 L60 70 L79 50", 8, PAL["teal"], ow=0)


def icon_upgrade(d):
    d.path(poly_d([(64, 26), (96, 58), (77, 58), (77, 92), (51, 92), (51, 58), (32, 58)]), fill=ICON, sw=6)
    d.rect(58, 64, 12, 6, 3, fill=PAL["butter"])
    d.rect(58, 76, 12, 6, 3, fill=PAL["butter"])


def icon_gift(d):
    # bow loops
    d.path("M64 44 C52 26 36 34 46 44 Z", fill=PAL["butter"], sw=5)
    d.path("M64 44 C76 26 92 34 82 44 Z", fill=PAL["butter"], sw=5)
    d.rect(38, 56, 52, 36, 6, fill=ICON, sw=6)
    d.rect(32, 42, 64, 18, 6, fill=ICON, sw=6)
    d.rect(57, 42, 14, 50, 0, fill=PAL["berry"])
    d.path("M57 45 V90 M71 45 V90", sw=4)
    d.rect(38, 56, 52, 36, 6, sw=6)
    d.rect(32, 42, 64, 18, 6, sw=6)


def icon_video(d):
    d.rect(50, 82, 28, 10, 4, fill=ICON, sw=5)
    d.rect(28, 32, 72, 52, 12, fill=ICON, sw=6)
    d.path("M56 45 L76 58 L56 71Z", fill=PAL["violet"], sw=5)


def icon_star(d):
    d.path(round_star_d(64, 62, 39, 18, k=0.14), fill=PAL["butter"], sw=6)
    d.path("M56 50 L61 40", sw=5, stroke="#FFFFFF")


def icon_heart(d):
    d.path(heart_d(64, 62, 33), fill=ICON, sw=6)
    d.circle(47, 50, 5, fill=PAL["pink"], op=0.6)


def icon_exit(d):
    d.rect(34, 28, 40, 64, 8, fill=mix("#FFFFFF", PAL["peach"], 0.35), sw=6)
    d.path("M40 34 L62 40 L62 90 L40 86Z", fill=ICON, sw=5)
    d.circle(56, 64, 3.5, fill=INK)
    d.line_outlined("M70 60 H94 M86 50 L96 60 L86 70", 8, ICON, ow=12)


def icon_more_games(d):
    cols = [PAL["pink"], PAL["butter"], PAL["mint"], PAL["lilac"]]
    k = 0
    for yy in (33, 63):
        for xx in (33, 63):
            d.rect(xx, yy, 26, 26, 8, fill=ICON if k in (0, 3) else cols[k], sw=5)
            k += 1


def icon_tick(d):
    d.line_outlined("M38 60 L56 78 L90 42", 16, ICON, ow=12)


def icon_sound(d):
    d.path("M32 50 H46 L64 34 V84 L46 68 H32Z", fill=ICON, sw=6)
    d.line_outlined("M74 48 C80 54 80 64 74 70", 7, ICON, ow=10)
    d.line_outlined("M84 38 C96 50 96 68 84 80", 7, ICON, ow=10)


def icon_settings(d):
    # a round gear: eight rounded teeth, a hole in the middle
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        k = (i % 6)
        r = 33 if k in (1, 2, 3) else 25
        pts.append((64 + r * math.cos(a), 59 + r * math.sin(a)))
    d.path(poly_d(pts), fill=ICON, sw=6)
    d.circle(64, 59, 11, fill=PAL["sky"], sw=5)


def icon_music(d):
    d.path("M52 36 L90 28 L90 38 L52 46Z", fill=ICON, sw=6)
    d.path("M52 40 V78 M90 32 V70", sw=6)
    d.ellipse(44, 80, 12, 9, fill=ICON, sw=6, extra='transform="rotate(-20 44 80)"')
    d.ellipse(82, 72, 12, 9, fill=ICON, sw=6, extra='transform="rotate(-20 82 72)"')


def switch_parts():
    """The sound and music switches: a pill track, mint when on and lilac when off, and the
    white knob that slides along it."""
    for name, face, edge in (("on", PAL["mint"], PAL["teal"]), ("off", tint(PAL["lilac"], 0.35), PAL["violet"])):
        d = Doc(168, 88)
        d.rect(3, 11, 162, 74, 37, fill=INK, op=0.18)
        d.rect(3, 3, 162, 74, 37, fill=edge)
        d.rect(3, 3, 162, 66, 33, fill=face)
        d.rect(24, 14, 70, 10, 5, fill="#FFFFFF", op=0.45)
        d.rect(3, 3, 162, 74, 37, sw=6)
        d.save("ui/switch_" + name)
    d = Doc(80, 80)
    d.circle(40, 46, 34, fill=INK, op=0.2)
    d.circle(40, 40, 34, fill=PAL["cream"], sw=6)
    d.path("M18 34 A24 24 0 0 1 44 16", sw=6, stroke="#FFFFFF", op=0.9)
    d.save("ui/switch_knob")


def badges():
    badge("home", PAL["sky"], PAL["blue"], icon_home)
    badge("back", PAL["lilac"], PAL["violet"], icon_back)
    badge("close", PAL["coral"], "#D8473F", icon_close, top="#FFA39A")
    badge("privacy", PAL["mint"], PAL["teal"], icon_privacy)
    badge("upgrade", PAL["gold"], "#E0921A", icon_upgrade, top=PAL["butter"])
    badge("gift", PAL["pink"], PAL["berry"], icon_gift)
    badge("video", PAL["violet"], "#5538D6", icon_video, top="#A58FFF")
    badge("star", PAL["gold"], "#E0921A", icon_star, top=PAL["butter"])
    badge("heart", PAL["pink"], PAL["berry"], icon_heart)
    badge("exit", PAL["peach"], PAL["coral"], icon_exit)
    badge("more_games", PAL["sky"], PAL["blue"], icon_more_games)
    badge("tick", PAL["mint"], PAL["teal"], icon_tick)
    badge("sound", PAL["lilac"], PAL["violet"], icon_sound)
    badge("settings", PAL["sky"], PAL["blue"], icon_settings)
    badge("music", PAL["pink"], PAL["berry"], icon_music)


# ---------------------------------------------------------------- coins
GOLD_EDGE = "#E0921A"
GOLD_DEEP = "#C77A10"


def coin_at(d, cx, cy, R, sw, depth):
    """A coin seen from the front: face over a darker rim edge, embossed heart."""
    r = R - sw
    d.circle(cx, cy + depth, R, fill=INK)
    d.circle(cx, cy, R, fill=INK)
    d.circle(cx, cy + depth, r, fill=GOLD_EDGE)
    g = d.vgrad(cy - r, cy + r, [(0, PAL["butter"]), (0.5, PAL["gold"]), (1, PAL["gold"])])
    d.circle(cx, cy, r, fill=g)
    d.circle(cx, cy, r * 0.72, fill="none", sw=max(2, sw * 0.6), stroke=GOLD_EDGE)
    d.path(heart_d(cx, cy + r * 0.04, r * 0.36), fill=GOLD_EDGE)
    d.path(heart_d(cx, cy - r * 0.04, r * 0.36), fill=PAL["butter"])
    d.path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.62), f(cy - r * 0.35), f(r * 0.72), f(r * 0.72),
                                          f(cx - r * 0.1), f(cy - r * 0.7)),
           sw=max(3, r * 0.12), stroke="#FFFFFF", op=0.6)


def coins():
    d = Doc(72, 72)
    coin_at(d, 36, 33, 32, 4, 5)
    d.save("ui/coin")
    d = Doc(160, 160)
    coin_at(d, 80, 75, 72, 6, 8)
    d.save("ui/coin_big")

    d = Doc(220, 160)

    def stack(x, ybase, n, rx=34, ry=13, h=13):
        # coins seen from the side: bottom-up ellipses with edges
        for i in range(n):
            y = ybase - i * h
            d.path("M%s %s V%s A%s %s 0 0 0 %s %s V%s" % (f(x - rx), f(y - h), f(y), f(rx), f(ry), f(x + rx), f(y), f(y - h)),
                   fill=GOLD_EDGE, sw=4)
            d.path("M%s %s V%s" % (f(x - rx + 10), f(y - h + 6), f(y + 5)), sw=3, stroke=GOLD_DEEP)
            d.path("M%s %s V%s" % (f(x + rx - 10), f(y - h + 6), f(y + 5)), sw=3, stroke=GOLD_DEEP)
        ty = ybase - n * h
        d.ellipse(x, ty, rx, ry, fill=PAL["gold"], sw=4)
        d.ellipse(x, ty, rx * 0.66, ry * 0.62, fill="none", sw=3, stroke=GOLD_EDGE)
        d.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x - rx * 0.7), f(ty - 2), f(rx * 0.7), f(ry * 0.7), f(x - rx * 0.05), f(ty - ry * 0.72)),
               sw=3, stroke="#FFFFFF", op=0.6)

    # shadow
    d.ellipse(110, 142, 100, 14, fill=INK, op=0.18)
    stack(62, 128, 5)
    stack(150, 132, 3)
    stack(108, 141, 7)
    coin_at(d, 178, 114, 26, 4, 4)
    d.save("ui/coins_pile")


# ---------------------------------------------------------------- panels
def panel(name, w, h):
    d = Doc(w, h)
    sw, sh = 6, 10
    x, y, pw, ph, r = 3, 3, w - 6, h - 6 - sh, 44
    d.rect(x, y + sh, pw, ph, r, fill=INK, op=0.2)
    d.rect(x, y, pw, ph, r, fill=PAL["cream"])
    band = 112
    # title band: pink with a lighter top half, scalloped lower edge
    g = d.vgrad(y, y + band, [(0, "#FFBFD2"), (0.45, "#FFBFD2"), (0.58, PAL["pink"]), (1, PAL["pink"])])
    n = 12
    sc = pw / n
    dd = "M%s %s V%s" % (f(x), f(y + r), f(y + band))
    for i in range(n):
        dd += " A%s %s 0 0 0 %s %s" % (f(sc / 2), f(sc / 3.2), f(x + (i + 1) * sc), f(y + band))
    dd += " V%s A%s %s 0 0 0 %s %s H%s A%s %s 0 0 0 %s %sZ" % (f(y + r), f(r), f(r), f(x + pw - r), f(y), f(x + r), f(r), f(r), f(x), f(y + r))
    d.path(dd, fill=PAL["berry"], extra='transform="translate(0 6)"')
    d.path(dd, fill=g)
    d.rect(x + 40, y + 16, pw * 0.45, 14, 7, fill="#FFFFFF", op=0.5)
    d.circle(x + 40 + pw * 0.45 + 22, y + 23, 7, fill="#FFFFFF", op=0.5)
    # a soft inner well for the content
    d.rect(x + 26, y + band + 40, pw - 52, ph - band - 66, 30, fill=mix(PAL["cream"], PAL["peach"], 0.12))
    d.rect(x, y, pw, ph, r, sw=sw)
    d.save("ui/" + name)


def ribbon(d, x, y, w, h, face, edge, top, fold, tail_face=None):
    """A title ribbon centred in (x, y, w, h): a centre band with folded tails on both sides."""
    tail_face = tail_face or edge
    cy = y + h / 2
    band_h = h * 0.7
    tail_h = h * 0.58
    tw = w * 0.15  # tail width
    by = y + 3
    ty = y + h - tail_h - 6
    # tails (left and right), notched ends
    for s in (-1, 1):
        if s < 0:
            ox = x + 3
            pts = [(ox + tw + 20, ty), (ox, ty), (ox + tw * 0.42, ty + tail_h / 2), (ox, ty + tail_h), (ox + tw + 20, ty + tail_h)]
        else:
            ox = x + w - 3
            pts = [(ox - tw - 20, ty), (ox, ty), (ox - tw * 0.42, ty + tail_h / 2), (ox, ty + tail_h), (ox - tw - 20, ty + tail_h)]
        d.path(poly_d(pts), fill=tail_face, sw=6)
    # folds: small dark triangles tucking under the band
    bx0, bx1 = x + tw, x + w - tw
    for s, bx in ((-1, bx0), (1, bx1)):
        d.path(poly_d([(bx, by + band_h), (bx - s * 20, ty + tail_h), (bx, ty + tail_h)]), fill=fold, sw=6)
    # band
    g = d.vgrad(by, by + band_h, [(0, top), (0.45, top), (0.58, face), (1, face)])
    d.rect(bx0, by, bx1 - bx0, band_h, 18, fill=g, sw=6)
    d.rect(bx0 + 26, by + 12, (bx1 - bx0) * 0.5, 10, 5, fill="#FFFFFF", op=0.5)
    # stitching
    d.path("M%s %s H%s" % (f(bx0 + 16), f(by + band_h - 12), f(bx1 - 16)), sw=3, stroke="#FFFFFF", op=0.55,
           extra='stroke-dasharray="10 9"')


def ribbons():
    d = Doc(560, 130)
    ribbon(d, 0, 0, 560, 130, PAL["pink"], PAL["berry"], "#FFBFD2", "#B8305F", tail_face="#F4679A")
    d.save("ui/ribbon")


# ---------------------------------------------------------------- progress
def progress():
    d = Doc(480, 52)
    d.rect(3, 3, 474, 46, 23, fill=mix(PAL["cream"], PAL["lilac"], 0.28))
    d.rect(6, 6, 468, 12, 6, fill=INK, op=0.12)
    d.rect(3, 3, 474, 46, 23, sw=6)
    d.save("ui/progress_frame")

    d = Doc(468, 40)
    base, stripe = PAL["pink"], "#FFB3C9"
    clip = pill_poly(0, 0, 468, 40, 20)
    d.path(poly_d(clip), fill=base)
    sw, gap = 22, 22
    xx = -60
    while xx < 520:
        s = [(xx, 40), (xx + 30, 0), (xx + 30 + sw, 0), (xx + sw, 40)]
        c = clip_convex(s, clip)
        if len(c) > 2:
            d.path(poly_d(c), fill=stripe)
        xx += sw + gap
    # sheen on top, deeper lower edge
    d.path(poly_d(clip_convex([(0, 0), (468, 0), (468, 13), (0, 13)], clip)), fill="#FFFFFF", op=0.35)
    d.path(poly_d(clip_convex([(0, 32), (468, 32), (468, 40), (0, 40)], clip)), fill=PAL["berry"], op=0.45)
    d.save("ui/progress_fill")


# ---------------------------------------------------------------- speech bubble
def speech_bubble():
    d = Doc(260, 230)
    x0, y0, x1, y1, r = 5, 5, 255, 170, 48
    dd = ("M%d %d H%d A%d %d 0 0 1 %d %d V%d A%d %d 0 0 1 %d %d H128 C116 194 92 210 46 218 "
          "C66 204 76 190 78 %d H%d A%d %d 0 0 1 %d %d V%d A%d %d 0 0 1 %d %dZ") % (
        x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1, y1, x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0)
    d.path(dd, fill=INK, op=0.18, extra='transform="translate(0 7)"')
    d.path(dd, fill="#FFFFFF", sw=6)
    d.rect(40, 20, 120, 12, 6, fill=PAL["sky"], op=0.35)
    d.save("ui/speech_bubble")


# ---------------------------------------------------------------- small bits
def small_bits():
    d = Doc(8, 8)
    d.rect(0, 0, 8, 8, fill=INK)
    d.save("ui/dim")

    d = Doc(64, 64)
    d.circle(32, 32, 22, fill=d.rad(32, 32, 24, [(0, PAL["butter"], 0.7), (1, PAL["butter"], 0)]))
    d.path(sparkle_d(32, 32, 29, 5), fill="#FFFFFF")
    d.path(sparkle_d(32, 32, 15, 3), fill=PAL["butter"])
    d.save("ui/sparkle")

    d = Doc(24, 36)
    d.rect(2, 2, 20, 32, 6, fill="#FFFFFF")
    d.save("ui/confetti_piece")

    d = Doc(32, 32)
    d.circle(16, 16, 16, fill=d.rad(16, 16, 16, [(0, "#FFFFFF", 1), (0.45, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)]))
    d.save("ui/dot")

    d = Doc(48, 48)
    d.path(heart_d(24, 25, 20), fill="#FFFFFF")
    d.save("ui/heart_particle")

    d = Doc(48, 48)
    d.path(round_star_d(24, 26, 22, 10, k=0.16), fill="#FFFFFF")
    d.save("ui/star_particle")


def build():
    for n in BUTTONS:
        button_pill(n)
    upgrade_row()
    thumb_mount()
    badges()
    switch_parts()
    coins()
    panel("panel", 600, 820)
    panel("panel_small", 600, 460)
    panel("panel_medium", 600, 640)
    ribbons()
    progress()
    speech_bubble()
    small_bits()


if __name__ == "__main__":
    build()
