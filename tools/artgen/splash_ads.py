"""Splash screen, privacy card, sample advertisements and the loading backdrop
(assets/splash, assets/ads). The ads advertise made-up games: "bubble-tea puzzle" and "cosy garden"."""
import math
from svgkit import (Doc, INK, PAL, col, tint, shade, mix, f, rrect_d, poly_d, round_star_d, sparkle_d,
                    heart_d, rrect_poly, pill_poly, clip_convex, raised_body, round_badge, phone_case, lens,
                    Rand, scatter, stripes_in_rect, drop_d)
from ui import BUTTONS


# ---------------------------------------------------------------- shared illustrations
def bubble_tea(d, s=1.0, sw=6, face=True, tea=("#FFE3C2", "#F7C59A")):
    """A kawaii bubble-tea cup in local coordinates (about 240 x 400, origin at the lid centre);
    place it with an enclosing <g transform>. Stroke widths are divided by the scale s."""
    w = sw / s
    # straw
    d.path("M18 20 L58 -120", sw=34 + 2 * w, stroke=INK)
    d.path("M18 20 L58 -120", sw=34, stroke=PAL["pink"])
    d.path("M32 -36 L46 -86", sw=8, stroke="#FFFFFF", op=0.6)
    # cup body (a trapezoid with a rounded bottom)
    body = "M-104 40 L104 40 L84 290 Q82 306 66 306 L-66 306 Q-82 306 -84 290Z"
    d.path(body, fill=d.vgrad(40, 306, [(0, tea[0]), (0.55, tea[0]), (0.62, tea[1]), (1, tea[1])]), sw=w)
    # pearls
    for px, py in [(-56, 282), (-20, 286), (16, 286), (52, 282), (-38, 256), (0, 262), (36, 256), (-60, 246), (62, 244)]:
        d.circle(px, py, 15, fill=mix(INK, PAL["berry"], 0.25))
        d.circle(px - 5, py - 5, 4.5, fill="#FFFFFF", op=0.55)
    d.path(body, sw=w)
    # glass gloss
    d.path("M-80 66 L-92 64 L-74 262 L-62 262Z", fill="#FFFFFF", op=0.5)
    # lid: dome and rim
    d.path("M-96 40 C-96 -34 96 -34 96 40Z", fill=mix("#FFFFFF", PAL["sky"], 0.25), sw=w)
    d.path("M-60 4 C-46 -12 -24 -18 -4 -18", sw=10, stroke="#FFFFFF", op=0.8)
    d.rect(-116, 30, 232, 26, 13, fill="#FFFFFF", sw=w)
    if face:
        d.circle(-34, 140, 11, fill=INK)
        d.circle(34, 140, 11, fill=INK)
        d.circle(-30, 136, 4, fill="#FFFFFF")
        d.circle(38, 136, 4, fill="#FFFFFF")
        d.path("M-14 158 Q0 172 14 158", sw=7, stroke=INK)
        d.ellipse(-62, 164, 15, 9, fill=PAL["pink"], op=0.7)
        d.ellipse(62, 164, 15, 9, fill=PAL["pink"], op=0.7)


def flower(d, cx, cy, r, petal, centre=PAL["butter"], sw=4, n=5):
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        d.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.5, fill=petal, sw=sw)
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        d.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.5 - sw / 2, fill=petal)
    d.circle(cx, cy, r * 0.42, fill=centre, sw=sw)
    d.circle(cx - r * 0.12, cy - r * 0.12, r * 0.12, fill="#FFFFFF", op=0.7)


def stem_flower(d, x, ybase, h, r, petal, sw=5):
    d.path("M%s %s Q%s %s %s %s" % (f(x), f(ybase), f(x - 10), f(ybase - h * 0.5), f(x), f(ybase - h)), sw=sw + 6, stroke=INK)
    d.path("M%s %s Q%s %s %s %s" % (f(x), f(ybase), f(x - 10), f(ybase - h * 0.5), f(x), f(ybase - h)), sw=sw, stroke=PAL["teal"])
    d.path("M%s %s C%s %s %s %s %s %sZ" % (f(x - 4), f(ybase - h * 0.45), f(x - 40), f(ybase - h * 0.6), f(x - 46), f(ybase - h * 0.3),
                                           f(x - 4), f(ybase - h * 0.38)), fill=PAL["mint"], sw=4)
    flower(d, x, ybase - h, r, petal, sw=4)


def sprout_pot(d, cx, base, s=1.0, sw=6):
    """A flower pot with a sprouting plant, base = bottom of the pot."""
    w = sw
    d.path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(base - 90 * s), f(cx - 4), f(base - 130 * s), f(cx + 2), f(base - 150 * s), f(cx), f(base - 170 * s)), sw=8 * s + w, stroke=INK)
    d.path("M%s %s C%s %s %s %s %s %s" % (f(cx), f(base - 90 * s), f(cx - 4), f(base - 130 * s), f(cx + 2), f(base - 150 * s), f(cx), f(base - 170 * s)), sw=8 * s, stroke=PAL["teal"])
    for sx in (-1, 1):
        d.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
            f(cx), f(base - 140 * s), f(cx + sx * 20 * s), f(base - 180 * s), f(cx + sx * 70 * s), f(base - 180 * s), f(cx + sx * 82 * s), f(base - 164 * s),
            f(cx + sx * 62 * s), f(base - 128 * s), f(cx + sx * 24 * s), f(base - 122 * s), f(cx), f(base - 140 * s)), fill=PAL["mint"], sw=w)
        d.path("M%s %s Q%s %s %s %s" % (f(cx + sx * 12 * s), f(base - 144 * s), f(cx + sx * 40 * s), f(base - 160 * s), f(cx + sx * 66 * s), f(base - 162 * s)),
               sw=3 * s + 1, stroke=PAL["teal"])
    flower(d, cx, base - 186 * s, 34 * s, PAL["pink"], sw=w * 0.8)
    d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %sZ" % (
        f(cx - 66 * s), f(base - 92 * s), f(cx + 66 * s), f(base - 92 * s), f(cx + 58 * s), f(base), f(cx + 44 * s), f(base),
        f(cx - 44 * s), f(base), f(cx - 58 * s), f(base), f(cx - 66 * s), f(base - 92 * s)), fill=PAL["coral"], sw=w)
    d.rect(cx - 76 * s, base - 106 * s, 152 * s, 30 * s, 12 * s, fill=PAL["peach"], sw=w)
    d.rect(cx - 60 * s, base - 100 * s, 60 * s, 7 * s, 3.5 * s, fill="#FFFFFF", op=0.5)


def ad_tag(d, x, y, w=34, h=20, sw=3):
    """The little 'AD' corner tag (the engine writes the letters)."""
    d.rect(x, y, w, h, h / 2.6, fill=PAL["butter"], sw=sw)


# ---------------------------------------------------------------- splash
def splash_bg():
    d = Doc(720, 1280)
    d.rect(0, 0, 720, 1280, fill=d.vgrad(0, 1280, [(0, "#FFD6E4"), (0.55, "#F0D4F4"), (1, "#D8CBFF")]))
    # two very soft big discs for depth
    d.circle(90, 240, 260, fill="#FFFFFF", op=0.16)
    d.circle(660, 1080, 300, fill="#FFFFFF", op=0.14)
    rng = Rand(7)
    bubbles = scatter(rng, 26, 10, 10, 710, 1270, 10, 34, gap=40)
    for (x, y, r) in bubbles:
        d.circle(x, y, r, fill="#FFFFFF", op=0.22)
        d.circle(x, y, r, fill="none", sw=3, stroke="#FFFFFF", op=0.55)
        d.circle(x - r * 0.35, y - r * 0.35, max(2.5, r * 0.18), fill="#FFFFFF", op=0.7)
    spk = scatter(rng, 14, 20, 20, 700, 1260, 10, 22, avoid=bubbles, gap=30)
    for (x, y, r) in spk:
        d.path(sparkle_d(x, y, r * 1.3, r * 0.25), fill="#FFFFFF", op=0.7)
    hearts = scatter(rng, 8, 20, 20, 700, 1260, 12, 18, avoid=bubbles + spk, gap=30)
    for (x, y, r) in hearts:
        d.path(heart_d(x, y, r), fill="#FFFFFF", op=0.45)
    d.save("splash/splash_bg")


def logo():
    d = Doc(560, 420)
    # soft round emblem backdrop
    d.ellipse(280, 214, 236, 196, fill="#FFFFFF", op=0.55)
    d.ellipse(280, 214, 236, 196, fill="none", sw=6, stroke="#FFFFFF", op=0.9)
    # the phone case, tilted
    cw, ch = 180, 326
    d.open(transform="rotate(-12 250 214)")
    x, y = 250 - cw / 2, 214 - ch / 2 - 6

    def deco(clip):
        # a mint "sprayed" wave on the lower part
        pts = [(x - 10, y + ch + 10)]
        for i in range(0, 41):
            t = i / 40
            pts.append((x - 10 + (cw + 20) * t, y + ch * 0.58 + 12 * math.sin(t * math.pi * 3)))
        pts.append((x + cw + 10, y + ch + 10))
        wave = clip_convex(pts, clip)
        d.path(poly_d(wave), fill=d.vgrad(y + ch * 0.55, y + ch, [(0, PAL["mint"]), (1, "#4FD1B5")]))
        pts2 = [(x - 10, y + ch + 10)]
        for i in range(0, 41):
            t = i / 40
            pts2.append((x - 10 + (cw + 20) * t, y + ch * 0.78 + 10 * math.sin(t * math.pi * 3 + 1.5)))
        pts2.append((x + cw + 10, y + ch + 10))
        d.path(poly_d(clip_convex(pts2, clip)), fill=PAL["sky"])
        # polka dots on the pink part
        for (px, py) in [(x + 128, y + 116), (x + 150, y + 162), (x + 44, y + 150), (x + 92, y + 150), (x + 120, y + 196), (x + 64, y + 196)]:
            d.circle(px, py, 6, fill="#FFFFFF", op=0.6)

    phone_case(d, x, y, cw, ch, 40, d.vgrad(y, y + ch, [(0, "#FFB3C9"), (1, PAL["pink"])]),
               cam=(16, 16, 62, 96, 24, [(31, 28, 17), (31, 68, 17)]), sw=6, deco=deco, shadow=10)
    # stickers on the case
    d.path(round_star_d(x + 128, y + 60, 30, 14, k=0.14), fill=PAL["butter"], sw=5)
    d.path(heart_d(x + 60, y + 252, 22), fill=PAL["berry"], sw=5)
    d.circle(x + 52, y + 246, 4, fill="#FFFFFF", op=0.7)
    d.path(round_star_d(x + 136, y + 282, 16, 8, k=0.14), fill="#FFFFFF", sw=4)
    d.close()
    # the brush, leaning across the right side
    d.open(transform="rotate(32 410 250)")
    bx, by = 410, 250
    d.rect(bx - 14, by - 6 + 10, 28, 190, 14, fill=INK, op=0.2)
    d.rect(bx - 14, by - 6, 28, 190, 14, fill=d.lin(bx - 14, 0, bx + 14, 0, [(0, "#FFB38A"), (0.5, "#FFB38A"), (0.55, PAL["coral"]), (1, PAL["coral"])]), sw=6)
    d.circle(bx, by + 160, 6, fill="#FFFFFF", op=0.7)
    d.rect(bx - 20, by - 56, 40, 56, 8, fill=mix(PAL["sky"], PAL["lilac"], 0.4), sw=6)
    d.path("M%s %s V%s" % (f(bx - 8), f(by - 48), f(by - 8)), sw=5, stroke="#FFFFFF", op=0.6)
    d.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
        f(bx - 20), f(by - 56), f(bx - 26), f(by - 100), f(bx - 8), f(by - 128), f(bx), f(by - 146),
        f(bx + 8), f(bx - 128 + by - bx), f(bx + 26), f(by - 100), f(bx + 20), f(by - 56)), fill=PAL["violet"], sw=6)
    d.path("M%s %s C%s %s %s %s %s %s" % (f(bx - 8), f(by - 70), f(bx - 12), f(by - 92), f(bx - 6), f(by - 108), f(bx), f(by - 120)),
           sw=5, stroke="#FFFFFF", op=0.5)
    d.close()
    # paint drops and sparkles around
    d.path(sparkle_d(92, 92, 30, 6), fill=PAL["butter"], sw=5)
    d.path(sparkle_d(478, 86, 22, 5), fill="#FFFFFF", sw=4)
    d.path(sparkle_d(66, 320, 18, 4), fill="#FFFFFF", sw=4)
    d.path(sparkle_d(500, 350, 26, 5), fill=PAL["butter"], sw=5)
    d.circle(128, 370, 9, fill=PAL["mint"], sw=4)
    d.circle(440, 40, 8, fill=PAL["pink"], sw=4)
    d.save("splash/logo")


def privacy_card():
    d = Doc(620, 700)
    x, y, w, h, r = 3, 3, 614, 684, 44
    d.rect(x, y + 10, w, h, r, fill=INK, op=0.2)
    d.rect(x, y, w, h, r, fill=PAL["cream"])
    # illustration area on top
    ax, ay, aw, ah = x + 24, y + 24, w - 48, 228
    d.rect(ax, ay, aw, ah, 30, fill=d.vgrad(ay, ay + ah, [(0, "#D2F5EC"), (1, PAL["mint"])]))
    rng = Rand(3)
    for (px, py, pr) in [(ax + 60, ay + 60, 14), (ax + 120, ay + 170, 10), (ax + aw - 70, ay + 56, 12), (ax + aw - 110, ay + 176, 16),
                         (ax + 40, ay + 150, 8), (ax + aw - 40, ay + 120, 9)]:
        d.circle(px, py, pr, fill="#FFFFFF", op=0.5)
    d.path(sparkle_d(ax + 150, ay + 70, 18, 4), fill="#FFFFFF")
    d.path(sparkle_d(ax + aw - 150, ay + 150, 14, 3), fill="#FFFFFF")
    d.path(heart_d(ax + aw - 170, ay + 58, 14), fill=PAL["pink"], sw=4)
    d.path(heart_d(ax + 176, ay + 176, 10), fill=PAL["pink"], sw=4)
    # the shield
    cx, cy = 310, ay + 118
    sh = ("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %sZ")
    def shield(ox, oy, k=1.0):
        return sh % tuple(f(v) for v in (
            ox, oy - 92 * k, ox + 26 * k, oy - 74 * k, ox + 56 * k, oy - 66 * k, ox + 78 * k, oy - 66 * k,
            ox + 78 * k, oy - 8 * k, ox + 78 * k, oy + 44 * k, ox + 44 * k, oy + 74 * k, ox, oy + 92 * k,
            ox - 44 * k, oy + 74 * k, ox - 78 * k, oy + 44 * k, ox - 78 * k, oy - 8 * k,
            ox - 78 * k, oy - 66 * k, ox - 56 * k, oy - 66 * k, ox - 26 * k, oy - 74 * k, ox, oy - 92 * k))
    d.path(shield(cx, cy + 9), fill=INK, op=0.2)
    d.path(shield(cx, cy), fill=d.vgrad(cy - 92, cy + 92, [(0, PAL["lilac"]), (1, PAL["violet"])]), sw=6)
    d.path(shield(cx, cy + 4, 0.74), fill="#FFFFFF")
    d.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %sZ" % (
        f(cx), f(cy - 64), f(cx + 20), f(cy - 50), f(cx + 40), f(cy - 45), f(cx + 57), f(cy - 45), f(cx + 57), f(cy), f(cx + 57), f(cy + 34),
        f(cx + 30), f(cy + 56), f(cx), f(cy + 72)), fill=PAL["lilac"], op=0.25)
    d.line_outlined("M%s %s L%s %s L%s %s" % (f(cx - 28), f(cy + 4), f(cx - 8), f(cy + 24), f(cx + 30), f(cy - 18)), 14, PAL["mint"], ow=10)
    d.rect(ax, ay, aw, ah, 30, sw=5)
    # soft lines hinting where the text goes are left out on purpose: the engine writes there.
    d.rect(x + 24, y + 280, w - 48, h - 304, 30, fill=mix(PAL["cream"], PAL["peach"], 0.12))
    d.rect(x, y, w, h, r, sw=6)
    d.save("splash/privacy_card")


# ---------------------------------------------------------------- ads
def ad_icon_1(d=None, save=True, ox=0, oy=0, size=160, sw=6):
    d = d or Doc(160, 160)
    k = size / 160
    d.rect(ox + 3 * k, oy + 3 * k, size - 6 * k, size - 6 * k, 36 * k, fill=d.vgrad(oy, oy + size, [(0, "#FFD0B8"), (1, PAL["peach"])]))
    d.circle(ox + 34 * k, oy + 36 * k, 12 * k, fill="#FFFFFF", op=0.5)
    d.circle(ox + 130 * k, oy + 124 * k, 16 * k, fill="#FFFFFF", op=0.35)
    s = 0.28 * k
    d.open(transform="translate(%s %s) scale(%s)" % (f(ox + 76 * k), f(oy + 58 * k), f(s)))
    bubble_tea(d, s=s, sw=sw * k)
    d.close()
    d.rect(ox + 3 * k, oy + 3 * k, size - 6 * k, size - 6 * k, 36 * k, sw=sw * k)
    if save:
        d.save("ads/ad_icon_1")


def ad_icon_2(d=None, save=True, ox=0, oy=0, size=160, sw=6):
    d = d or Doc(160, 160)
    k = size / 160
    d.rect(ox + 3 * k, oy + 3 * k, size - 6 * k, size - 6 * k, 36 * k, fill=d.vgrad(oy, oy + size, [(0, "#CFEFFF"), (0.62, "#CFEFFF"), (0.63, PAL["mint"]), (1, "#5FD7B8")]))
    d.path(sparkle_d(ox + 30 * k, oy + 30 * k, 13 * k, 3 * k), fill="#FFFFFF")
    d.path(sparkle_d(ox + 132 * k, oy + 28 * k, 9 * k, 2 * k), fill="#FFFFFF")
    d.open(transform="translate(%s %s) scale(%s)" % (f(ox), f(oy), f(k)))
    sprout_pot(d, 80, 140, s=0.56, sw=sw * 0.8)
    d.close()
    d.rect(ox + 3 * k, oy + 3 * k, size - 6 * k, size - 6 * k, 36 * k, sw=sw * k)
    if save:
        d.save("ads/ad_icon_2")


def ad_banner():
    d = Doc(320, 50)
    d.rect(2, 2, 316, 46, 12, fill=d.vgrad(0, 50, [(0, "#FFF1E6"), (1, "#FFE3D2")]))
    ad_icon_1(d, save=False, ox=5, oy=4, size=42, sw=4)
    # button shape on the right
    d.rect(228, 10, 66, 32, 16, fill="#E0921A")
    d.rect(228, 10, 66, 28, 14, fill=d.vgrad(10, 38, [(0, PAL["butter"]), (0.5, PAL["butter"]), (0.56, PAL["gold"]), (1, PAL["gold"])]))
    d.rect(228, 10, 66, 32, 16, sw=3)
    ad_tag(d, 298, 6, 16, 11, sw=2)
    d.rect(2, 2, 316, 46, 12, sw=3)
    d.save("ads/ad_banner")


def ad_large():
    d = Doc(300, 250)
    d.rect(3, 3, 294, 244, 20, fill=d.vgrad(0, 250, [(0, "#FFD9E6"), (1, "#FFC4B0")]))
    # illustration: bubble tea with pearls around
    for (px, py, pr) in [(44, 84, 9), (250, 52, 11), (236, 120, 7), (70, 136, 7)]:
        d.circle(px, py, pr, fill=mix(INK, PAL["berry"], 0.25), sw=3)
        d.circle(px - pr * 0.3, py - pr * 0.3, pr * 0.3, fill="#FFFFFF", op=0.6)
    d.path(sparkle_d(96, 36, 10, 2.5), fill="#FFFFFF")
    d.path(sparkle_d(206, 34, 12, 3), fill="#FFFFFF")
    s = 0.34
    d.open(transform="translate(150 52) scale(%s)" % f(s))
    bubble_tea(d, s=s, sw=4)
    d.close()
    # text area and button
    d.rect(20, 160, 260, 34, 17, fill="#FFFFFF", op=0.6)
    d.rect(70, 200, 160, 40, 20, fill="#E0921A")
    d.rect(70, 200, 160, 34, 17, fill=d.vgrad(200, 234, [(0, PAL["butter"]), (0.5, PAL["butter"]), (0.56, PAL["gold"]), (1, PAL["gold"])]))
    d.rect(86, 205, 80, 6, 3, fill="#FFFFFF", op=0.55)
    d.rect(70, 200, 160, 40, 20, sw=4)
    ad_tag(d, 14, 12, 40, 22, sw=3)
    d.rect(3, 3, 294, 244, 20, sw=4)
    d.save("ads/ad_large")


def big_button(d, cx, y, w, h, kind="gold"):
    face, edge, top = BUTTONS[kind]
    raised_body(d, cx - w / 2, y, w, h, h / 2 - 4, face, edge, top, depth=8, sw=6, gloss=False)
    d.rect(cx - w / 2 + 44, y + 16, w * 0.56, 16, 8, fill="#FFFFFF", op=0.55)
    d.circle(cx - w / 2 + 44 + w * 0.56 + 22, y + 24, 8, fill="#FFFFFF", op=0.55)


def plaque(d, x, y, w, h, fill="#FFFFFF"):
    d.rect(x, y + 10, w, h, 40, fill=INK, op=0.18)
    d.rect(x, y, w, h, 40, fill=fill, sw=6)
    d.rect(x + 30, y + 14, w * 0.4, 12, 6, fill=PAL["sky"], op=0.3)


def ad_fullscreen_1():
    """Made-up 'bubble-tea puzzle' game ad."""
    d = Doc(720, 1280)
    d.rect(0, 0, 720, 1280, fill=d.vgrad(0, 1280, [(0, "#FFE1EC"), (0.6, "#FFD0C0"), (1, "#FFB99E")]))
    # sunburst rays behind the cup (separate wedges, no overlaps)
    cx, cy = 360, 620
    for i in range(16):
        if i % 2:
            continue
        a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 22.5)
        d.path(poly_d([(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)), (cx + 900 * math.cos(a1), cy + 900 * math.sin(a1))]),
               fill="#FFFFFF", op=0.22)
    # title plaque (text by the engine)
    plaque(d, 80, 96, 560, 176)
    ad_tag(d, 24, 24, 64, 36, sw=4)
    # floating pearls and sparkles
    for (px, py, pr) in [(104, 380, 26), (620, 420, 22), (90, 760, 18), (640, 780, 28), (140, 560, 14), (590, 610, 14)]:
        d.circle(px, py + 8, pr, fill=INK, op=0.15)
        d.circle(px, py, pr, fill=mix(INK, PAL["berry"], 0.25), sw=5)
        d.circle(px - pr * 0.32, py - pr * 0.32, pr * 0.3, fill="#FFFFFF", op=0.6)
    for (px, py, r) in [(200, 330, 20), (540, 320, 16), (620, 540, 14), (110, 660, 16)]:
        d.path(sparkle_d(px, py, r, r * 0.22), fill="#FFFFFF")
    # the cup
    d.ellipse(360, 884, 180, 24, fill=INK, op=0.18)
    d.open(transform="translate(360 470) scale(1.3)")
    bubble_tea(d, s=1.3, sw=6)
    d.close()
    # a strip of puzzle tiles
    tiles = [PAL["pink"], PAL["mint"], PAL["butter"], PAL["lilac"], PAL["sky"]]
    tw, gap = 100, 14
    x0 = 360 - (5 * tw + 4 * gap) / 2
    d.rect(x0 - 18, 920 + 8, 5 * tw + 4 * gap + 36, tw + 36, 34, fill=INK, op=0.18)
    d.rect(x0 - 18, 920, 5 * tw + 4 * gap + 36, tw + 36, 34, fill="#FFFFFF", sw=6)
    for i, c in enumerate(tiles):
        tx = x0 + i * (tw + gap)
        d.rect(tx, 938, tw, tw, 24, fill=shade(c, 0.15))
        d.rect(tx, 938, tw, tw - 8, 24, fill=c)
        d.rect(tx, 938, tw, tw, 24, sw=5)
        mx, my = tx + tw / 2, 938 + tw / 2 - 4
        if i % 2 == 0:
            d.path(heart_d(mx, my, 22), fill="#FFFFFF", sw=4)
        else:
            d.path(round_star_d(mx, my + 2, 26, 12, k=0.15), fill="#FFFFFF", sw=4)
        d.rect(tx + 14, 946, 30, 8, 4, fill="#FFFFFF", op=0.5)
    # subtitle area, button
    d.rect(110, 1086, 500, 40, 20, fill="#FFFFFF", op=0.45)
    big_button(d, 360, 1140, 460, 120, "gold")
    d.save("ads/ad_fullscreen_1")


def cottage(d, x, y, s=1.0):
    """A cosy little cottage with its base centred at (x, y)."""
    d.rect(x - 90 * s, y - 120 * s, 180 * s, 120 * s, 14 * s, fill=PAL["cream"], sw=6)
    d.path(poly_d([(x - 118 * s, y - 112 * s), (x, y - 206 * s), (x + 118 * s, y - 112 * s)]), fill=PAL["coral"], sw=6)
    d.path("M%s %s L%s %s" % (f(x - 80 * s), f(y - 136 * s), f(x - 10 * s), f(y - 190 * s)), sw=6, stroke="#FFFFFF", op=0.45)
    d.rect(x - 26 * s, y - 76 * s, 52 * s, 76 * s, 24 * s, fill=PAL["peach"], sw=6)
    d.circle(x + 12 * s, y - 36 * s, 4 * s, fill=INK)
    d.rect(x - 76 * s, y - 92 * s, 38 * s, 38 * s, 10 * s, fill=PAL["sky"], sw=5)
    d.rect(x + 38 * s, y - 92 * s, 38 * s, 38 * s, 10 * s, fill=PAL["sky"], sw=5)
    d.path("M%s %s h12" % (f(x - 68 * s), f(y - 82 * s)), sw=4, stroke="#FFFFFF")
    d.path("M%s %s h12" % (f(x + 46 * s), f(y - 82 * s)), sw=4, stroke="#FFFFFF")


def watering_can(d, x, y, s=1.0):
    """A watering can standing on (x, y), spout to the right with three falling drops."""
    sp = "M%s %s L%s %s" % (f(x + 50 * s), f(y - 34 * s), f(x + 124 * s), f(y - 104 * s))
    d.path(sp, sw=22 * s + 12, stroke=INK)
    d.path(sp, sw=22 * s, stroke=PAL["sky"])
    d.open(transform="rotate(-44 %s %s)" % (f(x + 128 * s), f(y - 108 * s)))
    d.rect(x + 114 * s, y - 126 * s, 28 * s, 36 * s, 8 * s, fill=PAL["blue"], sw=6)
    d.close()
    hd = "M%s %s C%s %s %s %s %s %s" % (f(x - 54 * s), f(y - 70 * s), f(x - 110 * s), f(y - 80 * s), f(x - 110 * s), f(y - 10 * s), f(x - 54 * s), f(y - 20 * s))
    d.path(hd, sw=16 * s + 12, stroke=INK)
    d.path(hd, sw=16 * s, stroke=PAL["blue"])
    d.rect(x - 64 * s, y - 96 * s, 128 * s, 96 * s, 26 * s, fill=PAL["blue"], sw=6)
    d.rect(x - 64 * s, y - 96 * s, 128 * s, 48 * s, 24 * s, fill=PAL["sky"])
    d.rect(x - 64 * s, y - 96 * s, 128 * s, 96 * s, 26 * s, sw=6)
    d.rect(x - 40 * s, y - 112 * s, 80 * s, 22 * s, 11 * s, fill=PAL["sky"], sw=6)
    d.rect(x - 48 * s, y - 86 * s, 50 * s, 9 * s, 4.5 * s, fill="#FFFFFF", op=0.55)
    d.path(heart_d(x, y - 42 * s, 17 * s), fill=PAL["pink"], sw=4)
    for (dx, dy) in ((150, -80), (168, -44), (150, -10)):
        px, py = x + dx * s, y + dy * s
        d.path(drop_d(px, py, 9 * s), fill=PAL["sky"], sw=4)


def ad_fullscreen_2():
    """Made-up 'cosy garden' game ad."""
    d = Doc(720, 1280)
    d.rect(0, 0, 720, 1280, fill=d.vgrad(0, 900, [(0, "#BFE6FF"), (1, "#E6F6FF")]))
    # sun and clouds
    d.circle(580, 380, 74, fill=PAL["butter"], op=0.5)
    d.circle(580, 380, 56, fill=PAL["gold"], sw=6)
    d.circle(562, 362, 14, fill="#FFFFFF", op=0.6)

    def cloud(cx, cy, s):
        dd = "M%s %s a%s %s 0 0 1 %s %s a%s %s 0 0 1 %s %s a%s %s 0 0 1 %s %s Z" % (
            f(cx - 70 * s), f(cy + 20 * s), f(34 * s), f(34 * s), f(50 * s), f(-40 * s), f(44 * s), f(44 * s), f(74 * s), f(6 * s),
            f(30 * s), f(30 * s), f(16 * s), f(34 * s))
        d.path(dd, fill="#FFFFFF", sw=5)
    cloud(160, 380, 1.1)
    cloud(470, 520, 0.8)
    # hills
    d.path("M0 760 C160 640 320 660 430 740 C540 680 640 660 720 700 V1280 H0Z", fill="#A8EDD9", sw=6)
    d.path("M0 880 C180 800 420 800 720 860 V1280 H0Z", fill=PAL["mint"], sw=6)
    d.path("M0 1020 C200 970 500 980 720 1010 V1280 H0Z", fill="#5FD7B8", sw=6)
    cottage(d, 520, 780, 0.9)
    # flowers in the meadow
    for (x, yb, h, r, c) in [(80, 1000, 150, 42, PAL["pink"]), (190, 1010, 100, 32, PAL["butter"]), (610, 1010, 130, 40, PAL["lilac"]),
                             (690, 1020, 80, 26, PAL["coral"])]:
        stem_flower(d, x, yb, h, r, c)
    watering_can(d, 330, 1010, 1.25)
    # title plaque, AD tag, subtitle area, button
    plaque(d, 80, 96, 560, 176)
    ad_tag(d, 24, 24, 64, 36, sw=4)
    d.rect(110, 1086, 500, 40, 20, fill="#FFFFFF", op=0.45)
    big_button(d, 360, 1140, 460, 120, "mint")
    d.save("ads/ad_fullscreen_2")


def loading_bg():
    d = Doc(720, 1280)
    base, stripe = PAL["cream"], mix(PAL["cream"], PAL["pink"], 0.16)
    d.rect(0, 0, 720, 1280, fill=base)
    stripes_in_rect(d, 0, 0, 720, 1280, 70, 70, 420, stripe)
    # a calm grid of little cases and hearts, alternating
    lil = mix(PAL["cream"], PAL["lilac"], 0.45)
    lil_line = mix(PAL["cream"], PAL["violet"], 0.45)
    pk = mix(PAL["cream"], PAL["pink"], 0.55)
    pk_line = mix(PAL["cream"], PAL["berry"], 0.5)
    row = 0
    for y in range(60, 1300, 160):
        off = 90 if row % 2 else 0
        for i, x in enumerate(range(-30 + off, 760, 180)):
            if (i + row) % 2 == 0:
                d.open(transform="rotate(-14 %d %d)" % (x, y))
                d.rect(x - 22, y - 38, 44, 76, 12, fill=lil, sw=4, stroke=lil_line)
                d.rect(x - 14, y - 30, 16, 22, 7, fill=lil_line)
                d.close()
            else:
                d.path(heart_d(x, y, 20), fill=pk, sw=4, stroke=pk_line)
        row += 1
    d.save("ads/loading_bg")


def build():
    splash_bg()
    logo()
    privacy_card()
    ad_icon_1()
    ad_icon_2()
    ad_banner()
    ad_large()
    ad_fullscreen_1()
    ad_fullscreen_2()
    loading_bg()


if __name__ == "__main__":
    build()
